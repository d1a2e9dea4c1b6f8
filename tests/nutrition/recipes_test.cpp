// Recipes computed from their ingredients, and kept up to date.
#include <gtest/gtest.h>

#include "food_fixture.hpp"
#include "nutrition/recipes.hpp"

namespace nutrition_test {
namespace {

using nutrition::RecipeFault;
using nutrition::RecipeProblem;

constexpr int kCalories = formats::kCaloriesEatenField;
constexpr int kProtein = formats::kFirstNutrientField;

// Bread 28 g a slice, 74 calories and 2.6 g protein; butter 14.2 g a
// tablespoon, 101.814 calories. Toast: 4 slices and 20 g of butter make 4.
nutrition::FoodCatalogue breakfast() {
  return catalogueOf({{plainFood(18064, "Bread", 28'000, 74'000, 2'600),
                       plainFood(1001, "Butter", 14'200, 101'814, 121)},
                      {recipeFood(100001, "Buttered toast", 4'000,
                                  {servings(18064, 4'000), grams(1001, 20'000)})}});
}

TEST(Recipes, OneServingIsTheIngredientsDividedByTheServings) {
  const auto catalogue = breakfast();
  const auto values = nutrition::computeRecipe(*catalogue.foodNumbered(100001), catalogue);
  ASSERT_TRUE(values.ok());
  // (4 * 74 + 20 * 7.17) / 4 = 109.85 calories
  EXPECT_EQ(values.perServing[kCalories], 109'850);
  // Each ingredient to the thousandth first: 20 g of butter hold 0.170 g of
  // protein, so (10.4 + 0.170) / 4 = 2.6425, to the even thousandth.
  EXPECT_EQ(values.perServing[kProtein], 2'642);
  EXPECT_EQ(values.gramsMilli, 33'000);  // (112 g + 20 g) / 4
}

TEST(Recipes, ARecipeFollowsItsIngredientsThroughOtherRecipes) {
  auto catalogue = breakfast();
  // A plate: two servings of toast and 50 g of bread, making 1.
  auto plates = *catalogue.file(2);
  plates.foods.push_back(
      recipeFood(100002, "Toast plate", 1'000, {servings(100001, 2'000), grams(18064, 50'000)}));
  catalogue.putFile(2, plates);

  // The bread changes; the toast must be recomputed before the plate.
  auto breads = *catalogue.file(1);
  breads.foods[0].values[kCalories] = 80'000;
  catalogue.putFile(1, breads);
  const auto update = nutrition::updateRecipes(catalogue);
  EXPECT_TRUE(update.faults.empty());
  EXPECT_EQ(update.changedFiles, std::vector<int>{2});
  const auto toast = catalogue.foodNumbered(100001)->values[kCalories];
  EXPECT_EQ(toast, 115'850);  // (4 * 80 + 143.4) / 4
  EXPECT_EQ(catalogue.foodNumbered(100002)->values[kCalories],
            2 * toast + 142'857);  // 50 g of bread at 80 per 28 g
  EXPECT_EQ(catalogue.foodNumbered(100001)->gramsMilli, 33'000);

  const auto again = nutrition::updateRecipes(catalogue);
  EXPECT_TRUE(again.changedFiles.empty());
}

TEST(Recipes, FaultsAreNamedAndTheRecipeKeepsItsValues) {
  auto catalogue =
      catalogueOf({{plainFood(1, "Soup base", 0, 50'000),
                    recipeFood(100001, "Soup", 2'000, {grams(1, 100'000), servings(77, 1'000)}),
                    recipeFood(100002, "Nothing", 0, {servings(1, 1'000)})}});
  auto soup = *catalogue.file(1);
  soup.foods[1].values[kCalories] = 12'345;
  catalogue.putFile(1, soup);

  const auto values = nutrition::computeRecipe(*catalogue.foodNumbered(100001), catalogue);
  EXPECT_EQ(values.faults, (std::vector<RecipeFault>{{RecipeProblem::NoServingWeight, 1},
                                                     {RecipeProblem::MissingIngredient, 77}}));
  const auto update = nutrition::updateRecipes(catalogue);
  EXPECT_EQ(update.faults.size(), 3u);
  EXPECT_TRUE(update.changedFiles.empty());
  EXPECT_EQ(catalogue.foodNumbered(100001)->values[kCalories], 12'345);
  EXPECT_EQ(nutrition::faultText(values.faults[1]), "food 77 is no longer there");
}

TEST(Recipes, ARecipeThatHoldsItselfIsRefusedAndLeftAlone) {
  auto catalogue = catalogueOf({{plainFood(1, "Flour", 100'000, 364'000),
                                 recipeFood(100001, "Dough", 1'000, {servings(100002, 1'000)}),
                                 recipeFood(100002, "Bread", 1'000, {servings(100001, 1'000)}),
                                 recipeFood(100003, "Roll", 1'000, {servings(1, 1'000)})}});
  EXPECT_FALSE(nutrition::wouldHoldItself(catalogue, 100003, 100001));
  EXPECT_TRUE(nutrition::wouldHoldItself(catalogue, 100001, 100002));
  EXPECT_TRUE(nutrition::wouldHoldItself(catalogue, 100003, 100003));
  EXPECT_FALSE(nutrition::wouldHoldItself(catalogue, 100003, 1));

  const auto update = nutrition::updateRecipes(catalogue);
  ASSERT_EQ(update.faults.size(), 2u);
  for (const auto& placed : update.faults) {
    EXPECT_EQ(placed.fault.problem, RecipeProblem::HoldsItself);
  }
  EXPECT_EQ(update.changedFiles, std::vector<int>{1});  // the roll
  EXPECT_EQ(catalogue.foodNumbered(100003)->values[kCalories], 364'000);
  EXPECT_EQ(catalogue.foodNumbered(100001)->values[kCalories], 0);
}

TEST(Recipes, AServingTooLargeForTheFileIsAFault) {
  auto catalogue = catalogueOf({{plainFood(1, "Oil", 218'000, 1'927'000'000),
                                 recipeFood(100001, "Vat", 1'000, {servings(1, 2'000)})}});
  const auto values = nutrition::computeRecipe(*catalogue.foodNumbered(100001), catalogue);
  EXPECT_EQ(values.faults, (std::vector<RecipeFault>{{RecipeProblem::DoesNotFit, 100001}}));
}

}  // namespace
}  // namespace nutrition_test
