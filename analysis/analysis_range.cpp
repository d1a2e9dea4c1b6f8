// Menu item 2: the first and the last day of the analysis, each chosen with
// the date editor starting from the date now in force.
#include <array>

#include "analysis/nm2_anl.hpp"

namespace analysis {
namespace {
// Passed to the date editor as its conversion day; editing ignores it.
constexpr int kEditorConvertDay = 1;
}  // namespace

void Nm2Anl::setAnalysisRange() {
  std::array<int, 4> dateParts{};
  std::string dateText;

  int day = startDay;
  common.dateEntry(day, dateParts, "Date to start the analysis", dateText, kEditorConvertDay);
  startDay = day;
  startDateText = dateText;
  startFirstSunday = common.firstSunday;

  day = stopDay;
  common.dateEntry(day, dateParts, "Last date to include in the analysis", dateText,
                   kEditorConvertDay);
  stopDay = day;
  stopDateText = dateText;

  // Each date is numbered within its own year, so a range across the turn
  // of a year also shrinks to its start day.
  if (startDay > stopDay) {
    stopDay = startDay;
    stopDateText = startDateText;
  }
}

}  // namespace analysis
