// Menu item 2: the first and the last day of the analysis, each chosen with
// the date editor starting from the date now in force.
#include "analysis/nm2_anl.hpp"

namespace analysis {

void Nm2Anl::setAnalysisRange() {
  const common::EnteredDate start = common.editDate(startDay, "Date to start the analysis");
  startDay = start.dayNumber;
  startDateText = start.dateText;
  startFirstSunday = common.firstSunday;

  const common::EnteredDate stop = common.editDate(stopDay, "Last date to include in the analysis");
  stopDay = stop.dayNumber;
  stopDateText = stop.dateText;

  // Each date is numbered within its own year, so a range across the turn
  // of a year also shrinks to its start day.
  if (startDay > stopDay) {
    stopDay = startDay;
    stopDateText = startDateText;
  }
}

}  // namespace analysis
