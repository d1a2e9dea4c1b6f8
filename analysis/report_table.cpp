// The column headings and the rows of the report table: each item's value
// (the day's or the average) beside its Manual and RDA requirements.
#include <array>
#include <string>

#include "analysis/report_parts.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace analysis::report {
namespace {
namespace colour = common::colour;
constexpr int kValueColumn = 40;
constexpr int kManualColumn = 50;
constexpr int kRdaColumn = 60;

// The requirement slots that the first rows show beside their items, and
// the row that has none.
constexpr int kCalorieNeedsSlot = 1;
constexpr int kNoSlot = 0;
// The screen pauses after this row, half-way down the table.
constexpr int kPauseAfterItem = 15;  // Potassium

constexpr int kPromptWidth = 40;  // covers " PRESS ANY KEY" at column 13

std::string number(float value) {
  return platform::numberText(value);
}
std::string number(int value) {
  return platform::numberText(static_cast<float>(value));
}

// One row: the label, the value at column 40 and, for a requirement slot,
// the Manual and RDA values at 50 and 60.
void writeRow(const ReportInputs& in, platform::OutputChannel& out, std::string_view label,
              float value, int slot) {
  out.print(label);
  out.tab(kValueColumn);
  out.print(number(value));
  if (slot != kNoSlot) {
    out.tab(kManualColumn);
    out.print(number(in.manualValues[slot]));
    out.tab(kRdaColumn);
    out.print(number(in.rdaValues[slot]));
  }
  out.printLine();
}

// The pause in the middle of the table on the screen. The prompt stands on
// the line below the last row; afterwards the cursor goes back to the start
// of that line, which the next row overwrites.
void pauseInTable(common::CommonModule& common) {
  platform::Pc& pc = common.pc;
  pc.color(colour::kGreen, colour::kBlack);
  common.waitForKeyWithPrompt();
  pc.color(colour::kWhite, colour::kBlack);
  const int row = pc.cursorRow();
  pc.locate(row, 1);
  pc.print(std::string(kPromptWidth, ' '));
  pc.locate(row, 1);
}
}  // namespace

void writeColumnHeadings(platform::OutputChannel& out, std::string_view valueHeading) {
  out.print("ITEM   ");
  out.tab(kValueColumn);
  out.print(valueHeading);
  out.tab(kManualColumn);
  out.print("Manual");
  out.tab(kRdaColumn);
  out.printLine("RDA");
}

void writeReportTable(common::CommonModule& common, const ReportInputs& in,
                      platform::OutputChannel& out, bool hardcopy, const DayValues& values) {
  writeRow(in, out, in.dailyCaloriesLabel, values[kCaloriesEatenItem], kCalorieNeedsSlot);
  writeRow(in, out, "Weight", values[kWeightItem], kIdealWeightSlot);
  writeRow(in, out, "Calories expended", values[kCaloriesUsedItem], kNoSlot);
  for (int k = kFirstNutrientItem; k <= kLastGraphItem; ++k) {
    writeRow(in, out, in.itemLabel[k], values[k], k);
    if (k == kPauseAfterItem && !hardcopy) pauseInTable(common);
  }
}

}  // namespace analysis::report
