// The foods of the USDA database as its two published forms give them
// (the SR Legacy CSV download, the release-24 XML archive): values per
// 100 g and the household measures with their weights, before they become
// foods of the food files.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/nutrient_amounts.hpp"

namespace tools {

// Values per 100 g are kept in millionths: the database gives some to four
// decimals (0.0050 mg of thiamine in 100 g of butter).
inline constexpr int kSourceDecimals = 6;

struct SourceMeasure {
  std::int64_t amountMilli = 0;  // 1000 for "1 cup", 500 for "0.5 cup"
  std::string name;              // "cup, chopped"
  std::int64_t gramsMilli = 0;   // the weight of the whole measure
};

struct SourceFood {
  std::int32_t number = 0;              // the NDB number (or the FDC id where the CSV lacks it)
  int group = 0;                        // the food group's code (tools/food_groups.hpp), 0 unknown
  std::string name;                     // UTF-8
  std::vector<SourceMeasure> measures;  // in the database's order
  // Per 100 g, field 4 (calories) .. 24, in millionths; slots 0-3 unused.
  std::array<std::int64_t, formats::kLastNutrientField + 1> per100Micro{};
  std::string origin;  // where it was read, for messages ("food.csv, line 12")
};

struct SourceDatabase {
  std::vector<SourceFood> foods;
  std::map<int, std::string> groupNames;  // as the source names them, by code
};

// The nutrients of the food files in the two source forms: the XML's
// nutrient names and the database's nutrient numbers (nutrient_nbr), both
// in the units of the food files (kcal, g, mg, IU; cholesterol in mg).
struct SourceNutrient {
  int field;
  std::string_view xmlName;
  int srNumber;
};

inline constexpr std::array<SourceNutrient, 21> kSourceNutrients{{
    {4, "Energy", 208},           {5, "Protein", 203},         {6, "Fat", 204},
    {7, "Saturated", 606},        {8, "Monounsaturated", 645}, {9, "Polyunsaturated", 646},
    {10, "Cholesterol", 601},     {11, "Carbs", 205},          {12, "Calcium", 301},
    {13, "Phosphorus", 305},      {14, "Iron", 303},           {15, "Potassium", 306},
    {16, "Sodium", 307},          {17, "Vitamin A", 318},      {18, "B1 (Thiamine)", 404},
    {19, "B2 (Riboflavin)", 405}, {20, "B3 (Niacin)", 406},    {21, "Vitamin C", 401},
    {22, "Fiber", 291},           {23, "Magnesium", 304},      {24, "Vitamin D", 324},
}};

std::optional<int> fieldOfXmlNutrient(std::string_view name);
std::optional<int> fieldOfSrNumber(int srNumber);

}  // namespace tools
