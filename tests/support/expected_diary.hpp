// The diary's arithmetic worked out again for the end-to-end tests, on
// whole numbers and by the method that docs/diary-method.md describes, from
// the food files' and the activity table's values only: what a recipe's
// serving holds and what a day record comes to. Nothing here calls the
// programs' computations, so a fault in them shows as a difference.
//
//   ExpectedDay day(1326, 1824);        // resting calories, calorie needs
//   day.servings(oatmeal, 1500);         // 1.5 servings
//   day.grams(milk, 250'000);            // 250 g
//   day.activity(3500, 45);              // 3.5 MET for 45 minutes
//   day.weightMilli(150'500);            // 150.5 in the installation's unit
//   const DayValues record = day.record();
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "formats/food_file.hpp"
#include "formats/nutrient_amounts.hpp"

namespace test_support {

inline constexpr int kDayItems = 24;
// The MET of the hours that no activity covers.
inline constexpr std::int64_t kRestMetMilli = 1300;

// numerator / denominator (denominator above 0) to the nearest whole
// number, halves to the even neighbour.
std::int64_t toEven(std::int64_t numerator, std::int64_t denominator);

// Fields 1-24 of a day record; index 0 unused.
using DayValues = std::array<long, kDayItems + 1>;

// One ingredient of a recipe: an amount of a food, in thousandths of its
// servings or of grams.
struct RecipePart {
  const formats::food::Food* food = nullptr;
  std::int64_t amountMilli = 0;
  bool inGrams = false;
};

// One serving of a recipe: each ingredient's values to the thousandth,
// added up, divided by the servings made (to the thousandth); its weight
// the same way.
struct RecipeServing {
  formats::NutrientAmounts values;
  std::int64_t gramsMilli = 0;
};
RecipeServing recipeServing(const std::vector<RecipePart>& parts, std::int64_t servingsMadeMilli);

// A day by the diary's method: each share to the thousandth, the sums to
// whole numbers, halves to even; the hours no activity covers at the rest
// MET.
class ExpectedDay {
 public:
  ExpectedDay(std::int64_t restingCalories, std::int64_t calorieNeeds)
      : resting_(restingCalories), needs_(calorieNeeds) {}

  void servings(const formats::food::Food& food, std::int64_t servingsMilli);
  void grams(const formats::food::Food& food, std::int64_t gramsMilli);
  void activity(std::int64_t metMilli, std::int64_t minutes);
  void weightMilli(std::int64_t milli) { weightMilli_ = milli; }

  DayValues record() const;

 private:
  std::int64_t calories(std::int64_t metMilli, std::int64_t minutesMilli) const;

  std::int64_t resting_;
  std::int64_t needs_;
  std::array<std::int64_t, kDayItems + 1> milli_{};
  std::int64_t activeMinutesMilli_ = 0;
  std::int64_t weightMilli_ = 0;
};

// The range report's averages: each field's sum over the days divided by
// their number in single precision, to the nearest, halves to even.
DayValues averagesOf(const std::vector<DayValues>& days);

}  // namespace test_support
