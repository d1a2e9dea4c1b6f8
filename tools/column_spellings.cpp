#include "tools/column_spellings.hpp"

#include <array>

namespace tools {
namespace {

constexpr bool kUnitNeeded = true;
constexpr bool kUnitOptional = false;

// Spellings from the export formats the trackers document (the daily
// summaries of Cronometer, MyFitnessPal and Lose It!, and the names food
// tables use), reduced to headerWords() form. A header without a unit is
// taken in the item's own unit where the trackers agree on it.
constexpr std::array kSpellings = std::to_array<ColumnSpelling>({
    {1, "eer", kUnitOptional},
    {1, "estimated energy requirement", kUnitOptional},
    {1, "calorie needs", kUnitOptional},
    {1, "estimated calorie needs", kUnitOptional},
    {1, "tdee", kUnitOptional},
    {2, "calories burned", kUnitOptional},
    {2, "energy burned", kUnitOptional},
    {2, "total calories burned", kUnitOptional},
    {2, "calories out", kUnitOptional},
    {2, "calories expended", kUnitOptional},
    {2, "energy expenditure", kUnitOptional},
    {2, "total energy expenditure", kUnitOptional},
    {3, "weight", kUnitOptional},
    {3, "body weight", kUnitOptional},
    {3, "bodyweight", kUnitOptional},
    {3, "current weight", kUnitOptional},
    {4, "energy", kUnitOptional},
    {4, "calories", kUnitOptional},
    {4, "food calories", kUnitOptional},
    {4, "food cals", kUnitOptional},
    {4, "calories consumed", kUnitOptional},
    {4, "energy consumed", kUnitOptional},
    {4, "calories eaten", kUnitOptional},
    {4, "calorie intake", kUnitOptional},
    {4, "energy intake", kUnitOptional},
    {4, "calories in", kUnitOptional},
    {5, "protein", kUnitOptional},
    {5, "proteins", kUnitOptional},
    {5, "total protein", kUnitOptional},
    {6, "fat", kUnitOptional},
    {6, "fats", kUnitOptional},
    {6, "total fat", kUnitOptional},
    {6, "fat total", kUnitOptional},
    {6, "total lipid fat", kUnitOptional},
    {7, "saturated", kUnitOptional},
    {7, "saturated fat", kUnitOptional},
    {7, "saturated fats", kUnitOptional},
    {7, "sat fat", kUnitOptional},
    {7, "fat saturated", kUnitOptional},
    {7, "saturated fatty acids", kUnitOptional},
    {8, "monounsaturated", kUnitOptional},
    {8, "monounsaturated fat", kUnitOptional},
    {8, "monounsaturated fats", kUnitOptional},
    {8, "mono unsaturated fat", kUnitOptional},
    {8, "mono fat", kUnitOptional},
    {8, "fat monounsaturated", kUnitOptional},
    {9, "polyunsaturated", kUnitOptional},
    {9, "polyunsaturated fat", kUnitOptional},
    {9, "polyunsaturated fats", kUnitOptional},
    {9, "poly unsaturated fat", kUnitOptional},
    {9, "poly fat", kUnitOptional},
    {9, "fat polyunsaturated", kUnitOptional},
    {10, "cholesterol", kUnitOptional},
    {11, "carbs", kUnitOptional},
    {11, "carbohydrates", kUnitOptional},
    {11, "carbohydrate", kUnitOptional},
    {11, "total carbs", kUnitOptional},
    {11, "total carbohydrates", kUnitOptional},
    {11, "total carbohydrate", kUnitOptional},
    {11, "carbohydrate by difference", kUnitOptional},
    {12, "calcium", kUnitNeeded},
    {13, "phosphorus", kUnitNeeded},
    {13, "phosphorous", kUnitNeeded},
    {14, "iron", kUnitNeeded},
    {15, "potassium", kUnitOptional},
    {16, "sodium", kUnitOptional},
    {17, "vitamin a", kUnitNeeded},
    {17, "vit a", kUnitNeeded},
    {17, "vitamin a rae", kUnitNeeded},
    {18, "vitamin b1", kUnitNeeded},
    {18, "vit b1", kUnitNeeded},
    {18, "b1", kUnitNeeded},
    {18, "b1 thiamine", kUnitNeeded},
    {18, "thiamin", kUnitNeeded},
    {18, "thiamine", kUnitNeeded},
    {18, "vitamin b1 thiamin", kUnitNeeded},
    {18, "vitamin b1 thiamine", kUnitNeeded},
    {19, "vitamin b2", kUnitNeeded},
    {19, "vit b2", kUnitNeeded},
    {19, "b2", kUnitNeeded},
    {19, "b2 riboflavin", kUnitNeeded},
    {19, "riboflavin", kUnitNeeded},
    {19, "vitamin b2 riboflavin", kUnitNeeded},
    {20, "vitamin b3", kUnitNeeded},
    {20, "vit b3", kUnitNeeded},
    {20, "b3", kUnitNeeded},
    {20, "b3 niacin", kUnitNeeded},
    {20, "niacin", kUnitNeeded},
    {20, "vitamin b3 niacin", kUnitNeeded},
    {21, "vitamin c", kUnitNeeded},
    {21, "vit c", kUnitNeeded},
    {21, "ascorbic acid", kUnitNeeded},
    {21, "vitamin c ascorbic acid", kUnitNeeded},
    {21, "vitamin c total ascorbic acid", kUnitNeeded},
    {22, "fiber", kUnitOptional},
    {22, "fibre", kUnitOptional},
    {22, "dietary fiber", kUnitOptional},
    {22, "dietary fibre", kUnitOptional},
    {22, "total fiber", kUnitOptional},
    {22, "fiber total dietary", kUnitOptional},
    {23, "magnesium", kUnitNeeded},
    {24, "vitamin d", kUnitNeeded},
    {24, "vit d", kUnitNeeded},
    {24, "vitamin d d2 d3", kUnitNeeded},
    {24, "vitamin d3", kUnitNeeded},
});

}  // namespace

std::optional<ColumnSpelling> spellingOf(std::string_view words) {
  for (const ColumnSpelling& spelling : kSpellings) {
    if (spelling.words == words) {
      return spelling;
    }
  }
  return std::nullopt;
}

}  // namespace tools
