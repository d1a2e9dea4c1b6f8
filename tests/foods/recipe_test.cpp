// Item 6: a recipe entered with ingredients from a file and by search, in
// servings and in grams, its values of one serving computed and shown as it
// changes; a recipe changed; what a recipe may not hold.
#include <gtest/gtest.h>

#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

// A new recipe in file 2: rice pudding of two cups of rice (from file 2)
// and 488 g of milk (found by name), making four servings.
std::vector<Key> riceRecipe() {
  return {"6",
          "n",
          "2\r",
          "Rice pudding\r",
          "1 cup\r",
          "s",
          "4\r",
          "a",
          "f",
          "2\r",
          "2\r",
          "s",
          "2\r",
          "a",
          "n",
          "milk",
          NamedKey::Enter,
          "g",
          "488\r"};
}

TEST(Recipe, TheEditorShowsTheIngredientsAndOneServingAsItStands) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(riceRecipe());
  run.run();
  EXPECT_EQ(run.row(1), "NEW RECIPE FOR FOOD02.FDT") << run.dump();
  EXPECT_EQ(run.row(2), "Rice pudding");
  EXPECT_EQ(run.row(3), "Serving: 1 cup   Makes 4 servings   One weighs 201 g");
  EXPECT_EQ(run.row(5), " No. Amount                   Ingredient");
  EXPECT_EQ(run.row(6), "  1  2 x 1 cup                Rice, white, long-grain, cooked");
  EXPECT_EQ(run.row(7), "  2  488 g                    Milk, whole, 3.25% milkfat");
  EXPECT_EQ(run.row(19), "One serving: 177.12 calories, 5.97 g protein,");
  EXPECT_EQ(run.row(20), "             0 g fat, 0 g carbohydrates");
  EXPECT_EQ(run.row(21), "A add  R remove  C change an amount  S servings  N name and serving");
}

TEST(Recipe, F10WritesItWithTheValuesOfOneServing) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(riceRecipe());
  run.script({NamedKey::F10});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Rice pudding is added to FOOD02.FDT");
  const auto grains = run.readFoodFile(2);
  ASSERT_TRUE(grains);
  ASSERT_EQ(grains->foods.size(), 3U);
  const food::Food& pudding = grains->foods.back();
  EXPECT_TRUE(pudding.isRecipe);
  EXPECT_EQ(pudding.number, kPorridge + 1);
  EXPECT_EQ(pudding.servingsMadeMilli, 4'000);
  EXPECT_EQ(pudding.ingredients,
            (std::vector<food::Ingredient>{{kRice, 2'000, food::AmountUnit::Servings},
                                           {kMilk, 488'000, food::AmountUnit::Grams}}));
  EXPECT_EQ(pudding.values[4], 177'120);
  EXPECT_EQ(pudding.values[5], 5'970);
  EXPECT_EQ(pudding.values[12], 138'000);  // 552 mg of calcium in the milk, for four
  EXPECT_EQ(pudding.gramsMilli, 201'000);
}

TEST(Recipe, OneServingShowsEveryValueHoweverManyItsDigits) {
  FoodsRun run;
  run.writeFoodFile(
      1, {"Own foods",
          {plainFood(
              5, "Everything bar", "1 bar", 0,
              {{4, 2'147'483'641}, {5, 2'147'483'642}, {6, 2'147'483'643}, {11, 2'147'483'644}})}});
  run.script({"6", "n", "1\r", "Bar\r", "1 bar\r", "a", "f", "1\r", "1\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(19), "One serving: 2147483.641 calories, 2147483.642 g protein,") << run.dump();
  EXPECT_EQ(run.row(20), "             2147483.643 g fat, 2147483.644 g carbohydrates");
}

// The food picked is named in the row it will take while its amount is
// asked, on the page of that row; leaving the amount leaves the row empty.
TEST(Recipe, TheIngredientPickedStandsInItsRowWhileItsAmountIsAsked) {
  FoodsRun run;
  run.installStandardFoods();
  std::vector<Key> keys = riceRecipe();
  keys.erase(keys.end() - 2, keys.end());  // up to the milk picked
  run.script(keys);
  run.run();
  EXPECT_EQ(run.row(24), "In Servings (1 cup) or in Grams?  ESC leaves") << run.dump();
  EXPECT_EQ(run.row(7), "  2  (its amount below)       Milk, whole, 3.25% milkfat");

  FoodsRun left;
  left.installStandardFoods();
  left.script(keys);
  left.script({NamedKey::Escape});
  left.run();
  EXPECT_EQ(left.row(7), "") << left.dump();

  FoodsRun paged;
  food::FoodFile file = grainsFile();
  food::Food mix = plainFood(kPorridge, "Mixed grains", "1 cup", 0, {});
  mix.isRecipe = true;
  mix.servingsMadeMilli = 1'000;
  for (int n = 0; n < 14; ++n) {
    mix.ingredients.push_back({kOats, 1'000, food::AmountUnit::Servings});
  }
  file.foods.push_back(mix);
  paged.writeFoodFile(2, file);
  paged.script({"6", "c", "f", "2\r", "3\r", "a", "f", "2\r", "1\r"});
  paged.run();
  EXPECT_EQ(paged.row(18), "     Page 2 of 2 (PgUp, PgDn)") << paged.dump();
  EXPECT_EQ(paged.row(8), " 15  (its amount below)       Oats");
}

TEST(Recipe, AnIngredientRemovedAndAnAmountChangedFollowAtOnce) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(riceRecipe());
  run.script({"r", "1\r", "c", "1\r", "s", "4\r"});
  run.run();
  EXPECT_EQ(run.row(6), "  1  4 x 1 cup                Milk, whole, 3.25% milkfat") << run.dump();
  EXPECT_EQ(run.row(7), "");
  EXPECT_EQ(run.row(19).substr(0, 28), "One serving: 148.84 calories");
}

TEST(Recipe, ChangingARecipeWritesItInItsPlaceAndTheValuesFollow) {
  FoodsRun run;
  run.installStandardFoods();
  // Two servings of oats in place of one.
  run.script({"6", "c", "f", "3\r", "1\r", "c", "1\r", "s", "2\r", NamedKey::F10});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Porridge is written");
  const auto recipes = run.readFoodFile(3);
  ASSERT_TRUE(recipes);
  ASSERT_EQ(recipes->foods.size(), 1U);
  EXPECT_EQ(recipes->foods[0].number, kPorridge);
  EXPECT_EQ(recipes->foods[0].ingredients[0].amountMilli, 2'000);
  EXPECT_EQ(recipes->foods[0].values[4], (2 * 307'000 + 148'840) / 2);
}

TEST(Recipe, ItemFourOnARecipeOpensTheEditor) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"4", "n", "porr", NamedKey::Enter, "c"});
  run.run();
  EXPECT_EQ(run.row(1), "RECIPE IN FOOD03.FDT") << run.dump();
  EXPECT_EQ(run.row(6), "  1  1 x 1 cup                Oats");
  EXPECT_EQ(run.row(7), "  2  244 g                    Milk, whole, 3.25% milkfat");
  EXPECT_EQ(run.row(19).substr(0, 28), "One serving: 227.92 calories");
}

TEST(Recipe, ARecipeCannotHoldItself) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"6", "c", "n", "porr", NamedKey::Enter, "a", "n", "porr", NamedKey::Enter});
  run.run();
  EXPECT_EQ(run.row(24), "Porridge holds this recipe: it cannot be in it") << run.dump();
}

TEST(Recipe, ARecipeThatUsesThisRecipeCannotBeInItEither) {
  FoodsRun run;
  food::FoodFile recipes = recipesFile();
  food::Food breakfast = plainFood(kPorridge + 1, "Big breakfast", "1 plate", 0, {});
  breakfast.isRecipe = true;
  breakfast.servingsMadeMilli = 1'000;
  breakfast.ingredients = {{kPorridge, 1'000, food::AmountUnit::Servings}};
  recipes.foods.push_back(breakfast);
  run.writeFoodFile(1, dairyFile());
  run.writeFoodFile(2, grainsFile());
  run.writeFoodFile(3, recipes);
  run.script({"6", "c", "n", "porr", NamedKey::Enter, "a", "n", "big", NamedKey::Enter});
  run.run();
  EXPECT_EQ(run.row(24), "Big breakfast holds this recipe: it cannot be in it") << run.dump();
}

TEST(Recipe, WithoutIngredientsOrServingsItIsNotWritten) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.script({"6", "n", "2\r", "Nothing\r", "1 cup\r", NamedKey::F10});
  run.run();
  EXPECT_EQ(run.row(24), "A recipe needs an ingredient: A adds one");

  FoodsRun zero;
  zero.installStandardFoods();
  zero.script({"6", "n", "2\r", "Soup\r", "1 cup\r", "s", "0\r"});
  zero.run();
  EXPECT_EQ(zero.row(23), "Type a number above 0") << zero.dump();
  EXPECT_EQ(zero.foodDirectoryBytes(), before);
}

// Row 24 holds the prompt and the field: a comma in an amount is answered
// on the row above it.
TEST(Recipe, ACommaInAnAmountSaysDecimalsAreWrittenWithAPoint) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"6", "n", "2\r", "Soup\r", "1 cup\r", "s", "1,"});
  run.run();
  EXPECT_EQ(run.row(23), "Decimals are written with a point: 1.5, not 1,5") << run.dump();
  EXPECT_EQ(run.row(24), "Servings the recipe makes: 1");
}

TEST(Recipe, AnIngredientWithoutAServingWeightIsTakenInServingsOnly) {
  FoodsRun run;
  run.writeFoodFile(1, {"Own foods", {plainFood(5, "Mystery stew", "1 bowl", 0, {{4, 300'000}})}});
  run.script({"6", "n", "1\r", "Stew for two\r", "1 bowl\r", "s", "2\r", "a", "f", "1\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), "Servings of it (1 bowl):") << run.dump();
}

TEST(Recipe, EscapeAfterAChangeAsksFirst) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.script(riceRecipe());
  run.script({NamedKey::Escape, "y"});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "The recipe was not written");
  EXPECT_EQ(run.foodDirectoryBytes(), before);
}

TEST(Recipe, MoreThanTwelveIngredientsTakePagesTurnedByPgDnAndPgUp) {
  FoodsRun run;
  food::FoodFile file = grainsFile();
  food::Food mix = plainFood(kPorridge, "Mixed grains", "1 cup", 0, {});
  mix.isRecipe = true;
  mix.servingsMadeMilli = 1'000;
  for (std::int64_t servings = 1; servings <= 14; ++servings) {
    mix.ingredients.push_back({kOats, servings * 1'000, food::AmountUnit::Servings});
  }
  file.foods.push_back(mix);
  run.writeFoodFile(2, file);
  run.script({"6", "c", "f", "2\r", "3\r"});
  run.run();
  EXPECT_EQ(run.row(18), "     Page 1 of 2 (PgUp, PgDn)") << run.dump();
  EXPECT_EQ(run.row(17).substr(0, 16), " 12  12 x 1 cup ");

  FoodsRun turned;
  turned.writeFoodFile(2, file);
  turned.script({"6", "c", "f", "2\r", "3\r", NamedKey::PgDn});
  turned.run();
  EXPECT_EQ(turned.row(6).substr(0, 16), " 13  13 x 1 cup ") << turned.dump();
  EXPECT_EQ(turned.row(7).substr(0, 16), " 14  14 x 1 cup ");
  EXPECT_EQ(turned.row(8), "");
  EXPECT_EQ(turned.row(18), "     Page 2 of 2 (PgUp, PgDn)");
  EXPECT_EQ(turned.row(19).substr(0, 30), "One serving: 32235 calories, 1");
}

TEST(Recipe, NotARecipeIsSentToItemFour) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"6", "c", "n", "oats", NamedKey::Enter});
  run.run();
  EXPECT_EQ(run.row(24), "Oats is not a recipe (item 4 changes its values)");
}

}  // namespace
}  // namespace fod_test
