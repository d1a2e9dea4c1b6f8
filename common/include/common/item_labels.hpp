// The labels of the 24 items as the reports show them: slots 1-4 name the
// first four slots of the requirement records, 5-24 the nutrients with
// their unit at the end ("(G" grams, "(Mg" milligrams, "(IU" international
// units). The one table of them: NM2-ANL's item table is filled from it,
// and nm2-data's listing of computed requirements and the requirements
// section show the same texts.
#pragma once

#include <array>
#include <string_view>

#include "formats/person_data_file.hpp"

namespace common {

// One label for each field of a day record.
inline constexpr int kItemLabelCount = formats::person_data::kItemCount;

// kItemLabels[k - 1] is the label of item k.
inline constexpr std::array<std::string_view, kItemLabelCount> kItemLabels{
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

}  // namespace common
