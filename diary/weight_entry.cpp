// Menu item 5, the day's weight, in the installation's unit: it replaces
// the day's weight entry, or is added to the day.
#include <variant>

#include "diary/entry_refusals.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;

constexpr std::string_view kTitle = "Put In the Day's Weight";
constexpr int kNowRow = 4;
constexpr int kWeightRow = 6;
constexpr int kWeightField = 3;
constexpr int kAmountDecimals = 3;

std::optional<std::int64_t> weightEntered(const journal::Day& day) {
  for (const journal::Entry& entry : day.entries) {
    if (const auto* weight = std::get_if<journal::WeightEntry>(&entry)) return weight->weightMilli;
  }
  return std::nullopt;
}

}  // namespace

void Nm2Din::putInWeight() {
  const DayReading reading = readDay();
  if (!reading.problem.empty()) {
    showMessageAndWait(reading.problem);
    return;
  }
  const std::string unit = weightUnitText(weightUnit);
  drawItemHeading(kTitle);
  pc.locate(kNowRow, 1);
  if (const auto entered = weightEntered(reading.day)) {
    pc.print(" The day's weight is " + decimalText(*entered, kAmountDecimals) + " " + unit + ".");
  } else if (reading.record.field[kWeightField] != 0) {
    pc.print(" The day's record holds the weight " +
             std::to_string(reading.record.field[kWeightField]) + " " + unit + ".");
  } else {
    pc.print(" The day has no weight yet.");
  }
  pc.locate(kWeightRow, 1);
  pc.print(std::string(" The day's weight in ") +
           (weightUnit == formats::config::WeightUnit::Kilograms ? "kilograms" : "pounds") + ":");
  const int column = pc.cursorColumn() + 1;
  for (;;) {
    const auto weight = askNumber(kWeightRow, column, [&](std::int64_t milli) {
      return entryRefusal(journal::WeightEntry{milli}, weightUnit);
    });
    if (!weight) return;
    const ChangeOutcome outcome = changeDay(settingWeight(*weight));
    if (outcome.result == ChangeResult::Refused) {
      showMessage(outcome.refusal);
      continue;
    }
    if (outcome.result == ChangeResult::Written) {
      menu.setStatus("The day's weight is " + decimalText(*weight, kAmountDecimals) + " " + unit);
    }
    return;
  }
}

}  // namespace diary
