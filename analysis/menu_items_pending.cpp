// Interim definitions of the menu items whose routines are still being
// written: each returns to the menu at once. The files of the graph item
// selection, the graph run and the two reports replace this file.
#include "analysis/nm2_anl.hpp"

namespace analysis {

void Nm2Anl::selectGraphItems() {}
void Nm2Anl::graphRun() {}

}  // namespace analysis
