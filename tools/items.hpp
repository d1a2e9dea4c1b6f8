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
  std::string_view name;                // the CSV column name of the day records
  std::string_view dayMeaning;          // what the field holds in a day record
  std::string_view requirementName;     // the column name in requirement files
  std::string_view requirementMeaning;  // what it holds in the manual and RDA records
};

inline constexpr int kItemCount = formats::person_data::kItemCount;

inline constexpr std::array<ItemColumn, kItemCount> kItemColumns{{
    {1, "cal_need", "not shown by the programs (kept as imported)", "cal_need",
     "estimated calorie needs"},
    {2, "cal_used", "calories used", "rmr", "RMR calories"},
    {3, "weight", "current weight", "weight", "current weight"},
    {4, "cal_eaten", "calories eaten", "ideal_weight", "ideal weight"},
    {5, "protein", "protein (g)", "protein", "protein (g)"},
    {6, "fat", "fat (g)", "fat", "fat (g)"},
    {7, "sat_fat", "saturated fat (g)", "sat_fat", "saturated fat (g)"},
    {8, "mono_fat", "mono-unsaturated fat (g)", "mono_fat", "mono-unsaturated fat (g)"},
    {9, "poly_fat", "poly-unsaturated fat (g)", "poly_fat", "poly-unsaturated fat (g)"},
    {10, "cholesterol", "cholesterol (mg)", "cholesterol", "cholesterol (mg)"},
    {11, "carbs", "carbohydrates (g)", "carbs", "carbohydrates (g)"},
    {12, "calcium", "calcium (mg)", "calcium", "calcium (mg)"},
    {13, "phosphorus", "phosphorus (mg)", "phosphorus", "phosphorus (mg)"},
    {14, "iron", "iron (mg)", "iron", "iron (mg)"},
    {15, "potassium", "potassium (mg)", "potassium", "potassium (mg)"},
    {16, "sodium", "sodium (mg)", "sodium", "sodium (mg)"},
    {17, "vit_a", "vitamin A (IU)", "vit_a", "vitamin A (IU)"},
    {18, "vit_b1", "vitamin B1, thiamine (mg)", "vit_b1", "vitamin B1 (mg)"},
    {19, "vit_b2", "vitamin B2, riboflavin (mg)", "vit_b2", "vitamin B2 (mg)"},
    {20, "vit_b3", "vitamin B3, niacin (mg)", "vit_b3", "vitamin B3 (mg)"},
    {21, "vit_c", "vitamin C, ascorbic acid (mg)", "vit_c", "vitamin C (mg)"},
    {22, "fiber", "fiber (g)", "fiber", "fiber (g)"},
    {23, "magnesium", "magnesium (mg)", "magnesium", "magnesium (mg)"},
    {24, "vit_d", "vitamin D (IU)", "vit_d", "vitamin D (IU)"},
}};

// The field of a column name of the day records (any case), or nullopt.
std::optional<int> itemFieldOfName(std::string_view name);

// The field of a column name of the requirement records (any case): the
// requirement names, and the day records' names, which exports of earlier
// editions wrote (cal_used for the RMR, cal_eaten for the ideal weight).
std::optional<int> requirementFieldOfName(std::string_view name);

}  // namespace tools
