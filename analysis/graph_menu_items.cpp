// Menu items 3 and 4 of the analysis menu: choosing the items to graph, and
// drawing one graph page for each of them.
#include "analysis/graph_item_selection.hpp"
#include "analysis/graph_range.hpp"
#include "analysis/graph_run.hpp"
#include "analysis/nm2_anl.hpp"

namespace analysis {

void Nm2Anl::selectGraphItems() {
  runGraphItemSelection(common, graphItemChosen, graphTitle, itemLabel);
}

void Nm2Anl::graphRun() {
  runGraphs(common, graphRunInputs());
}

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

}  // namespace analysis
