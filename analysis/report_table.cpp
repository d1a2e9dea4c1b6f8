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

// Items of the day record and requirement slots that the first rows pair.
constexpr int kCaloriesExpendedItem = 2;
constexpr int kWeightItem = 3;
constexpr int kCaloriesEatenItem = 4;
constexpr int kCalorieNeedsSlot = 1;
constexpr int kIdealWeightSlot = 4;
constexpr int kFirstNutrientItem = 5;
constexpr int kLastNutrientItem = formats::person_data::kItemCount;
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
void writeRow(const Nm2Anl& anl, platform::OutputChannel& out, std::string_view label, float value,
              int slot) {
  out.print(label);
  out.tab(kValueColumn);
  out.print(number(value));
  if (slot != 0) {
    out.tab(kManualColumn);
    out.print(number(anl.manualValues[slot]));
    out.tab(kRdaColumn);
    out.print(number(anl.rdaValues[slot]));
  }
  out.printLine();
}

// The pause in the middle of the table on the screen. The prompt stands on
// the line below the last row; afterwards the cursor goes back to the start
// of that line, which the next row overwrites.
void pauseInTable(Nm2Anl& anl) {
  platform::Pc& pc = anl.pc;
  pc.color(colour::kGreen, colour::kBlack);
  anl.common.waitForKeyWithPrompt();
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

void writeReportTable(Nm2Anl& anl, platform::OutputChannel& out, bool hardcopy,
                      const DayValues& values) {
  writeRow(anl, out, anl.dailyCaloriesLabel, values[kCaloriesEatenItem], kCalorieNeedsSlot);
  writeRow(anl, out, "Weight", values[kWeightItem], kIdealWeightSlot);
  writeRow(anl, out, "Calories expended", values[kCaloriesExpendedItem], 0);
  for (int k = kFirstNutrientItem; k <= kLastNutrientItem; ++k) {
    writeRow(anl, out, anl.itemLabel[k], values[k], k);
    if (k == kPauseAfterItem && !hardcopy) pauseInTable(anl);
  }
}

}  // namespace analysis::report
