// The item tables: the labels of the requirement slots and the nutrients
// (common::kItemLabels), the titles of the first four graph items, and the
// first row label of the reports. The lists are what the filling routine
// puts into the program's tables, and what the tests and benchmarks title
// their items with.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/graph_items.hpp"
#include "common/item_labels.hpp"
#include "common/one_based.hpp"

namespace analysis {

// itemLabel, index 1-24; graphTitle, index 1-4.
using ItemLabels = common::OneBasedArray<std::string, kLastGraphItem>;
using GraphTitles = common::OneBasedArray<std::string, kLastTitledItem>;
// The manual or the RDA requirements of the person, index 1-24.
using RequirementValues = common::OneBasedArray<int, kLastGraphItem>;

inline constexpr std::array<std::string_view, kLastTitledItem> kGraphTitles{
    "Differential of Cal In vs Cal Out",
    "Calories Used",
    "Current Weight",
    "Calories Eaten",
};

inline constexpr std::string_view kDailyCaloriesLabel = "Daily Calories";

}  // namespace analysis
