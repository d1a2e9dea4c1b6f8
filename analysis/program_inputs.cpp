// What the graph run and the reports read of the program-wide values,
// handed to them explicitly.
#include "analysis/graph_range.hpp"
#include "analysis/graph_run.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/report_inputs.hpp"

namespace analysis {

GraphRunInputs Nm2Anl::graphRunInputs() {
  GraphRunInputs in;
  in.screenResolution = screenResolution;
  in.graphWidth = graphWidth;
  in.graphHeight = graphHeight;
  in.startDay = startDay;
  in.stopDay = stopDay;
  // The year of the range's last date sets the length of February.
  in.year = yearOfDateText(stopDateText);
  in.graphItemChosen = graphItemChosen;
  in.graphTitle = graphTitle;
  in.itemLabel = itemLabel;
  in.rdaValues = rdaValues;
  in.manualValues = manualValues;
  in.personName1 = personnel.personName1;
  in.personName2 = personnel.personName2;
  in.lastOneDay = lastOneDay;
  in.startFirstSunday = startFirstSunday;
  in.readDayRecord = [this](int day) { return readDayRecord(day); };
  return in;
}

ReportInputs Nm2Anl::reportInputs() {
  ReportInputs in;
  in.itemCount = itemCount;
  in.itemLabel = itemLabel;
  in.dailyCaloriesLabel = dailyCaloriesLabel;
  in.rdaValues = rdaValues;
  in.manualValues = manualValues;
  in.personName1 = personnel.personName1;
  in.personName2 = personnel.personName2;
  in.startDay = startDay;
  in.stopDay = stopDay;
  in.startDateText = startDateText;
  in.stopDateText = stopDateText;
  in.screenResolution = screenResolution;
  in.readDayRecord = [this](int day) { return readDayRecord(day); };
  return in;
}

}  // namespace analysis
