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

}  // namespace analysis
