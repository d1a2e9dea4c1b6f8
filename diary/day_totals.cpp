// The day's totals beside the Manual and RDA requirements, with the part
// of each requirement the day reaches: the rows of the analysis' one-day
// table, plus the percentages.
#include <array>

#include "common/item_labels.hpp"
#include "common/text_colours.hpp"
#include "diary/nm2_din.hpp"
#include "formats/nutrient_amounts.hpp"
#include "nutrition/exact_division.hpp"

namespace diary {
namespace {

namespace colour = common::colour;
namespace person_data = formats::person_data;

constexpr int kTitleRow = 1;
constexpr int kPromptColumn = 62;
constexpr int kHeadingRow = 2;
constexpr int kFirstRow = 3;
constexpr int kTodayEnd = 35;
constexpr int kManualEnd = 45;
constexpr int kManualPercentEnd = 51;
constexpr int kRdaEnd = 61;
constexpr int kRdaPercentEnd = 67;
constexpr int kPercent = 100;

// A row of the table: its label, the day's field and the requirement
// slot beside it (0: none).
struct TotalsRow {
  std::string_view label;
  int dayField;
  int requirementSlot;
};

constexpr std::array<TotalsRow, 3> kFirstRows{{
    {"Daily Calories", 4, 1},
    {"Weight", 3, 4},
    {"Calories expended", 2, 0},
}};

void printEndingAt(platform::Pc& pc, int row, int endColumn, std::string_view text) {
  pc.locate(row, endColumn - static_cast<int>(text.size()) + 1);
  pc.print(text);
}

// "17%": the day's value as a part of the requirement; nothing beside a
// requirement of zero or below.
std::string percentText(int value, int requirement) {
  if (requirement <= 0) return {};
  return std::to_string(nutrition::dividedToEven(std::int64_t{value} * kPercent, requirement)) +
         "%";
}

void printTotalsRow(platform::Pc& pc, int row, const TotalsRow& totals,
                    const person_data::FieldRecord& day, const nutrition::Requirements& needs) {
  pc.locate(row, 1);
  pc.print(totals.label);
  const int value = day.field[totals.dayField];
  printEndingAt(pc, row, kTodayEnd, std::to_string(value));
  if (totals.requirementSlot == 0) return;
  const int manual = needs.manual.field[totals.requirementSlot];
  const int rda = needs.rda.field[totals.requirementSlot];
  printEndingAt(pc, row, kManualEnd, std::to_string(manual));
  printEndingAt(pc, row, kManualPercentEnd, percentText(value, manual));
  printEndingAt(pc, row, kRdaEnd, std::to_string(rda));
  printEndingAt(pc, row, kRdaPercentEnd, percentText(value, rda));
}

}  // namespace

void Nm2Din::drawDayTotals(const DayReading& reading) {
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  pc.locate(kTitleRow, 1);
  pc.print(personnel.personName1 + " " + personnel.personName2 + " -" + day.dateText);
  pc.locate(kTitleRow, kPromptColumn);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print(" PRESS ANY KEY");
  pc.color(colour::kWhite, colour::kBlue);
  pc.locate(kHeadingRow, 1);
  pc.print("ITEM");
  printEndingAt(pc, kHeadingRow, kTodayEnd, "Today");
  printEndingAt(pc, kHeadingRow, kManualEnd, "Manual");
  printEndingAt(pc, kHeadingRow, kManualPercentEnd, "%");
  printEndingAt(pc, kHeadingRow, kRdaEnd, "RDA");
  printEndingAt(pc, kHeadingRow, kRdaPercentEnd, "%");
  pc.color(colour::kWhite, colour::kBlack);

  const nutrition::Requirements& needs = *reading.requirements;
  int row = kFirstRow;
  for (const TotalsRow& totals : kFirstRows) {
    printTotalsRow(pc, row++, totals, reading.record, needs);
  }
  // The nutrients, on to the last row of the screen, which is reached by
  // locate only, so the screen never scrolls.
  for (int field = formats::kFirstNutrientField; field <= formats::kLastNutrientField; ++field) {
    const TotalsRow nutrient{common::kItemLabels[static_cast<std::size_t>(field - 1)], field,
                             field};
    printTotalsRow(pc, row++, nutrient, reading.record, needs);
  }
}

void Nm2Din::showDayTotals(const DayReading& reading) {
  drawDayTotals(reading);
  common.waitForKey();
}

}  // namespace diary
