#include "tools/shipped_files.hpp"

#include <utility>

#include "tools/starter_foods.hpp"

namespace tools {

ShippedFiles planShippedFiles(const Installation& installation, const Configuration& config,
                              const platform::Settings& settings, std::ostream& notes,
                              std::vector<PlannedWrite>& writes) {
  ShippedFiles shipped;
  for (FoodFileWrite& food : starterFoodWrites(installation, config, settings, notes)) {
    // The starter files go only into a food directory without food files.
    requireWritable(food.path, Existing::Refuse);
    if (shipped.foodFiles++ == 0) shipped.foodDirectory = food.path.parent_path();
    writes.push_back({std::move(food.path), std::move(food.bytes)});
  }
  shipped.activityTable = planActivityTable(installation, config, settings);
  if (shipped.activityTable.bytes) {
    writes.push_back({shipped.activityTable.path, *shipped.activityTable.bytes});
  }
  return shipped;
}

}  // namespace tools
