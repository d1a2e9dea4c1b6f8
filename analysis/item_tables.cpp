// The filling routine of the item tables.
#include "analysis/item_tables.hpp"

#include "analysis/nm2_anl.hpp"

namespace analysis {

void Nm2Anl::fillItemTables() {
  itemLabel = ItemLabels(common::kItemLabels);
  graphTitle = GraphTitles(kGraphTitles);
  dailyCaloriesLabel = kDailyCaloriesLabel;
}

}  // namespace analysis
