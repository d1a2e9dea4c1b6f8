// The item tables: the labels of the requirement slots and nutrients, the
// titles of the first four graph items and the first row label of the
// reports.
#include <array>
#include <string_view>

#include "analysis/nm2_anl.hpp"

namespace analysis {
namespace {
constexpr std::array<std::string_view, formats::person_data::kItemCount> kItemLabels{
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
