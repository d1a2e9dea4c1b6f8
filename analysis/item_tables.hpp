// The item tables: the labels of the requirement slots and the nutrients,
// the titles of the first four graph items, and the first row label of the
// reports. The lists here are what the filling routine puts into the
// program's tables, and what the tests and benchmarks title their items with.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/graph_items.hpp"
#include "common/one_based.hpp"

namespace analysis {

// itemLabel, index 1-24; graphTitle, index 1-4.
using ItemLabels = common::OneBasedArray<std::string, kLastGraphItem>;
using GraphTitles = common::OneBasedArray<std::string, kLastTitledItem>;
// The manual or the RDA requirements of the person, index 1-24.
using RequirementValues = common::OneBasedArray<int, kLastGraphItem>;

inline constexpr std::array<std::string_view, kLastGraphItem> kItemLabels{
    "Estimated Calorie needs",
    "RMR Calories",
    "Current Weight",
    "Ideal Weight",
    "Protein ----------------(G",
    "Fat --------------------(G",
    "Fat saturated ----------(G",
    "Fat mono unsaturated ---(G",
    "Fat poly unsaturated ---(G",
    "Cholesterol ------------(G",
    "Carbohydrates ----------(G",
    "Calcium ----------------(Mg",
    "Phosphorous ------------(Mg",
    "Iron -------------------(Mg",
    "Potassium --------------(Mg",
    "Sodium -----------------(Mg",
    "VIT. A -----------------(IU",
    "VIT. B1 -Thiamine-------(Mg",
    "VIT. B2 --Riboflavin----(Mg",
    "VIT. B3 -Niacine--------(Mg",
    "VIT. C --Ascorbic Acid--(Mg",
    "Fiber **----------------(G",
    "Magnesium **------------(Mg",
    "VIT. D **---------------(IU",
};

inline constexpr std::array<std::string_view, kLastTitledItem> kGraphTitles{
    "Differential of Cal In vs Cal Out",
    "Calories Used",
    "Current Weight",
    "Calories Eaten",
};

inline constexpr std::string_view kDailyCaloriesLabel = "Daily Calories";

}  // namespace analysis
