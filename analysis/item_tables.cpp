// The item tables: the labels of the requirement slots and nutrients, the
// titles of the first four graph items and the first row label of the
// reports.
#include <array>
#include <string_view>

#include "analysis/nm2_anl.hpp"
#include "common/item_labels.hpp"

namespace analysis {
namespace {
constexpr const auto& kItemLabels = common::kItemLabels;

constexpr std::array<std::string_view, 4> kGraphTitles{
    "Differential of Cal In vs Cal Out",
    "Calories Used",
    "Current Weight",
    "Calories Eaten",
};
}  // namespace

void Nm2Anl::fillItemTables() {
  for (std::size_t k = 1; k <= kItemLabels.size(); ++k) itemLabel[k] = kItemLabels[k - 1];
  for (std::size_t k = 1; k <= kGraphTitles.size(); ++k) graphTitle[k] = kGraphTitles[k - 1];
  dailyCaloriesLabel = "Daily Calories";
}

}  // namespace analysis
