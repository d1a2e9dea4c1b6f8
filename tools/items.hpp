// The 24 analysis items of a day record or a requirements record, with the
// short column names the data tool uses for them in CSV files.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "formats/person_data_file.hpp"

namespace tools {

struct ItemColumn {
  int field;                            // 1-24
  std::string_view name;                // the CSV column name
  std::string_view dayMeaning;          // what the field holds in a day record
  std::string_view requirementMeaning;  // ... and in the manual and RDA records
};

inline constexpr int kItemCount = formats::person_data::kItemCount;

inline constexpr std::array<ItemColumn, kItemCount> kItemColumns{{
    {1, "cal_need", "not shown by the programs (kept as imported)", "estimated calorie needs"},
    {2, "cal_used", "calories used", "RMR calories"},
    {3, "weight", "current weight", "current weight"},
    {4, "cal_eaten", "calories eaten", "ideal weight"},
    {5, "protein", "protein (g)", "protein (g)"},
    {6, "fat", "fat (g)", "fat (g)"},
    {7, "sat_fat", "saturated fat (g)", "saturated fat (g)"},
    {8, "mono_fat", "mono-unsaturated fat (g)", "mono-unsaturated fat (g)"},
    {9, "poly_fat", "poly-unsaturated fat (g)", "poly-unsaturated fat (g)"},
    {10, "cholesterol", "cholesterol", "cholesterol"},
    {11, "carbs", "carbohydrates (g)", "carbohydrates (g)"},
    {12, "calcium", "calcium (mg)", "calcium (mg)"},
    {13, "phosphorus", "phosphorus (mg)", "phosphorus (mg)"},
    {14, "iron", "iron (mg)", "iron (mg)"},
    {15, "potassium", "potassium (mg)", "potassium (mg)"},
    {16, "sodium", "sodium (mg)", "sodium (mg)"},
    {17, "vit_a", "vitamin A (IU)", "vitamin A (IU)"},
    {18, "vit_b1", "vitamin B1, thiamine (mg)", "vitamin B1 (mg)"},
    {19, "vit_b2", "vitamin B2, riboflavin (mg)", "vitamin B2 (mg)"},
    {20, "vit_b3", "vitamin B3, niacin (mg)", "vitamin B3 (mg)"},
    {21, "vit_c", "vitamin C, ascorbic acid (mg)", "vitamin C (mg)"},
    {22, "fiber", "fiber (g)", "fiber (g)"},
    {23, "magnesium", "magnesium (mg)", "magnesium (mg)"},
    {24, "vit_d", "vitamin D (IU)", "vitamin D (IU)"},
}};

// The field of a column name (any case), or nullopt.
std::optional<int> itemFieldOfName(std::string_view name);

}  // namespace tools
