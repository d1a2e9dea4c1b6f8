// Amounts of a food in servings and in grams.
#include <gtest/gtest.h>

#include "food_fixture.hpp"
#include "nutrition/food_amounts.hpp"

namespace nutrition_test {
namespace {

using nutrition::AmountUnit;

// Salted butter: 717 calories per 100 g; a tablespoon is 14.2 g.
const food::Food kButter = plainFood(1001, "Butter, salted", 14'200, 101'814, 121);

TEST(FoodAmounts, ServingsScaleTheValuesPerServing) {
  const auto two = nutrition::valuesOf(kButter, {2'000, AmountUnit::Servings});
  ASSERT_TRUE(two);
  EXPECT_EQ((*two)[formats::kCaloriesEatenField], 203'628);
  const auto half = nutrition::valuesOf(kButter, {500, AmountUnit::Servings});
  EXPECT_EQ((*half)[formats::kFirstNutrientField], 60);  // 60.5 thousandths, halves to even
  EXPECT_EQ(nutrition::gramsMilliOf(kButter, {2'000, AmountUnit::Servings}), 28'400);
}

TEST(FoodAmounts, GramsGoThroughTheServingsWeight) {
  const auto ten = nutrition::valuesOf(kButter, {10'000, AmountUnit::Grams});
  ASSERT_TRUE(ten);
  EXPECT_EQ((*ten)[formats::kCaloriesEatenField], 71'700);  // 10 g at 717 per 100 g
  EXPECT_EQ(nutrition::gramsMilliOf(kButter, {10'000, AmountUnit::Grams}), 10'000);
}

TEST(FoodAmounts, AFoodWithoutAServingWeightTakesNoGrams) {
  const food::Food soup = plainFood(5, "Soup", 0, 80'000);
  EXPECT_FALSE(nutrition::valuesOf(soup, {100'000, AmountUnit::Grams}));
  EXPECT_FALSE(nutrition::gramsMilliOf(soup, {1'000, AmountUnit::Servings}));
  EXPECT_TRUE(nutrition::valuesOf(soup, {1'000, AmountUnit::Servings}));
}

TEST(FoodAmounts, ScalingRoundsHalvesToEvenAndStaysExactForLargeValues) {
  struct Case {
    std::int64_t value, numerator, denominator, expected;
  };
  const Case cases[] = {
      {5, 1, 2, 2},
      {15, 1, 2, 8},
      {-5, 1, 2, -2},
      {7, 1, 3, 2},
      {2'147'483'647, 2'147'483'647, 2'147'483'647, 2'147'483'647},
      {1'000'000'007, 999'999'999, 1'000, 1'000'000'006'000'000},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nutrition::scaledExactly(c.value, c.numerator, c.denominator), c.expected)
        << c.value << " * " << c.numerator << " / " << c.denominator;
  }
}

}  // namespace
}  // namespace nutrition_test
