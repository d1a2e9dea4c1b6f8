// An entry of the day: what it is, what it adds to each item of the day,
// and its change (the amount; for entered totals a value) or its removal,
// each written at once.
#include <variant>

#include "common/key_codes.hpp"
#include "diary/entry_refusals.hpp"
#include "diary/entry_texts.hpp"
#include "diary/item_names.hpp"
#include "diary/message_lines.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"
#include "nutrition/day_shares.hpp"
#include "nutrition/exact_division.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;
namespace key = common::key;

constexpr std::string_view kTitle = "An Entry of the Day";
constexpr int kNameRow = 4;
constexpr int kAmountRow = 5;
constexpr int kValuesHeadingRow = 7;
constexpr int kFirstValueRow = 8;
constexpr int kValueRows = 12;
constexpr int kLeftColumn = 2;
constexpr int kRightColumn = 42;
constexpr int kValueWidth = 36;
constexpr int kActionRow = 21;
constexpr int kPromptRow = 20;
constexpr int kValueDecimals = 2;

// What the entry is, beyond its name.
std::string descriptionOf(const journal::Entry& entry, formats::config::WeightUnit unit) {
  if (const auto* food = std::get_if<journal::FoodEntry>(&entry)) {
    std::string text = amountText(entry, unit);
    if (food->unit == journal::AmountUnit::Servings && food->servingGramsMilli > 0) {
      const std::int64_t gramsMilli = nutrition::dividedToEven(
          food->amountMilli * food->servingGramsMilli, formats::kMilliPerUnit);
      text += " (" + decimalText(gramsMilli, 1) + " g)";
    }
    return text + (food->recipe ? ", a recipe" : "");
  }
  if (const auto* activity = std::get_if<journal::ActivityEntry>(&entry)) {
    return amountText(entry, unit) + " at " + metText(activity->metMilli);
  }
  if (std::holds_alternative<journal::TotalsEntry>(entry)) {
    return "The day as it was entered before the diary kept it";
  }
  return amountText(entry, unit);
}

// "Protein (G)" or "Weight".
std::string valueLabel(int field) {
  const std::string unit = itemUnit(field);
  return unit.empty() ? itemName(field) : itemName(field) + " (" + unit + ")";
}

std::optional<std::string> wholeValueRefusal(std::int64_t milli) {
  if (milli % formats::kMilliPerUnit != 0 || milli < -32'768'000 || milli > 32'767'000) {
    return std::string("Refused: a whole number from -32768 to 32767");
  }
  return std::nullopt;
}

std::optional<std::string> itemNumberRefusal(std::int64_t milli) {
  if (milli % formats::kMilliPerUnit != 0 || milli < formats::kMilliPerUnit ||
      milli > formats::person_data::kItemCount * formats::kMilliPerUnit) {
    return std::string("Refused: an item from 1 to 24");
  }
  return std::nullopt;
}

}  // namespace

std::string Nm2Din::showEntry(const DayReading& reading, const ShownEntry& shown) {
  drawItemHeading(kTitle);
  pc.locate(kNameRow, 1);
  pc.print(" " + messageLines(entryName(shown.entry)).front());
  pc.locate(kAmountRow, 1);
  pc.print(" " + descriptionOf(shown.entry, weightUnit));

  // What the entry adds to the day, item by item, in two columns; entered
  // totals number their items, which is how one is changed.
  const bool totals = std::holds_alternative<journal::TotalsEntry>(shown.entry);
  pc.locate(kValuesHeadingRow, 1);
  pc.print(" What it adds to the day:");
  int shownValues = 0;
  for (const nutrition::Share& share : nutrition::dayShares(reading.day, reading.record)) {
    if (share.entry != shown.index) continue;
    for (int field = 1; field <= formats::person_data::kItemCount; ++field) {
      const auto& milli = share.milli[static_cast<std::size_t>(field)];
      if (!milli) continue;
      const int row = kFirstValueRow + shownValues % kValueRows;
      const int column = shownValues < kValueRows ? kLeftColumn : kRightColumn;
      const std::string label = (totals ? std::to_string(field) + " " : "") + valueLabel(field);
      const std::string value = decimalText(*milli, kValueDecimals);
      pc.locate(row, column);
      pc.print(label);
      pc.locate(row, column + kValueWidth - static_cast<int>(value.size()));
      pc.print(value);
      ++shownValues;
    }
  }

  pc.locate(kActionRow, 1);
  pc.print(totals ? " C changes a value, R removes the entry, Enter returns"
                  : " C changes the amount, R removes the entry, Enter returns");
  const std::string answer = askKey("CR");
  pc.locate(kActionRow, 1);
  pc.print(std::string(kMessageWidth, ' '));
  if (answer == "C") return changeEntry(shown);
  if (answer == "R") return removeEntry(shown);
  return {};
}

std::string Nm2Din::changeEntry(const ShownEntry& shown) {
  for (;;) {
    std::optional<journal::Entry> replacement;
    if (const auto* food = std::get_if<journal::FoodEntry>(&shown.entry)) {
      if (auto changed = askFoodAmount(*food, kPromptRow)) replacement = std::move(*changed);
    } else if (const auto* activity = std::get_if<journal::ActivityEntry>(&shown.entry)) {
      pc.locate(kPromptRow, 1);
      pc.print(" Minutes:");
      const auto minutes = askNumber(kPromptRow, pc.cursorColumn() + 1, [&](std::int64_t milli) {
        return entryRefusal(journal::ActivityEntry{activity->name, activity->metMilli, milli},
                            weightUnit);
      });
      if (minutes) {
        replacement = journal::ActivityEntry{activity->name, activity->metMilli, *minutes};
      }
    } else if (std::holds_alternative<journal::WeightEntry>(shown.entry)) {
      pc.locate(kPromptRow, 1);
      pc.print(" The day's weight (" + weightUnitText(weightUnit) + "):");
      const auto weight = askNumber(kPromptRow, pc.cursorColumn() + 1, [&](std::int64_t milli) {
        return entryRefusal(journal::WeightEntry{milli}, weightUnit);
      });
      if (weight) replacement = journal::WeightEntry{*weight};
    } else {
      journal::TotalsEntry values = std::get<journal::TotalsEntry>(shown.entry);
      pc.locate(kPromptRow, 1);
      pc.print(" Item to change (1-24):");
      const auto item = askNumber(kPromptRow, pc.cursorColumn() + 1, itemNumberRefusal);
      if (!item) return {};
      const auto field = static_cast<std::size_t>(*item / formats::kMilliPerUnit);
      pc.locate(kActionRow, 1);
      pc.print(" " + valueLabel(static_cast<int>(field)) + ":");
      const auto value = askNumber(kActionRow, pc.cursorColumn() + 1, wholeValueRefusal);
      if (value) {
        values.field[field] = static_cast<std::int16_t>(*value / formats::kMilliPerUnit);
        replacement = values;
      }
    }
    if (!replacement) return {};
    const ChangeOutcome outcome = changeDay(replacingEntry(shown, *replacement));
    if (outcome.result == ChangeResult::Refused) {
      showMessage(outcome.refusal);
      continue;
    }
    if (outcome.result != ChangeResult::Written) return {};
    return "Entry " + std::to_string(shown.index + 1) + " is changed";
  }
}

std::string Nm2Din::removeEntry(const ShownEntry& shown) {
  pc.locate(kPromptRow, 1);
  pc.print(" Remove this entry?  Y or N ");
  if (askKey("YN") != "Y") return {};
  const ChangeOutcome outcome = changeDay(removingEntry(shown));
  if (outcome.result == ChangeResult::Refused) return outcome.refusal;
  if (outcome.result != ChangeResult::Written) return {};
  return "Entry " + std::to_string(shown.index + 1) + " is removed";
}

}  // namespace diary
