// The catalogue of an installation's food files.
#include <gtest/gtest.h>

#include "food_fixture.hpp"
#include "nutrition/food_catalogue.hpp"

namespace nutrition_test {
namespace {

using nutrition::FoodPlace;

TEST(FoodCatalogue, TakesGoodFilesAndListsTheOthers) {
  nutrition::FoodCatalogue catalogue;
  const auto good = food::encodeFoodFile({"Breads", {plainFood(18064, "Bread, wheat")}});
  EXPECT_TRUE(catalogue.addFile(3, good));
  auto cut = good;
  cut.pop_back();
  EXPECT_FALSE(catalogue.addFile(4, cut));
  catalogue.skipFile(5, food::FileProblem::NotAFile, "a directory");

  EXPECT_EQ(catalogue.files().size(), 1u);
  EXPECT_EQ(catalogue.foodCount(), 1u);
  ASSERT_EQ(catalogue.skipped().size(), 2u);
  EXPECT_EQ(catalogue.skipped()[0].file, 4);
  EXPECT_EQ(catalogue.skipped()[0].problem, food::FileProblem::Short);
  EXPECT_EQ(catalogue.skipped()[1].problem, food::FileProblem::NotAFile);
  EXPECT_EQ(catalogue.placeOf(18064), (FoodPlace{3, 0}));

  // A file written anew under a skipped number is no longer skipped.
  catalogue.putFile(4, {"New", {}});
  EXPECT_EQ(catalogue.skipped().size(), 1u);
  EXPECT_THROW(catalogue.addFile(100, good), std::out_of_range);
}

TEST(FoodCatalogue, AFoodIsFoundByItsNumberAfterItMoves) {
  auto catalogue = catalogueOf({{plainFood(1, "Egg"), plainFood(2, "Milk")}, {}});
  EXPECT_EQ(catalogue.placeOf(2), (FoodPlace{1, 1}));

  auto first = *catalogue.file(1);
  auto second = *catalogue.file(2);
  second.foods.push_back(first.foods[1]);
  first.foods.erase(first.foods.begin() + 1);
  catalogue.putFile(1, first);
  catalogue.putFile(2, second);
  EXPECT_EQ(catalogue.placeOf(2), (FoodPlace{2, 0}));
  EXPECT_EQ(catalogue.foodNumbered(2)->name, "Milk");
  EXPECT_EQ(catalogue.food({1, 1}), nullptr);
}

TEST(FoodCatalogue, NewNumbersNeverReuseOneARecipeStillNames) {
  // Food 100007 was removed, but the stew still names it.
  auto catalogue = catalogueOf(
      {{plainFood(1001, "Butter"), recipeFood(100003, "Stew", 1'000, {servings(100007, 1'000)})}});
  EXPECT_EQ(catalogue.nextFoodNumber(), 100008);
  EXPECT_EQ(catalogueOf({{plainFood(1001, "Butter")}}).nextFoodNumber(),
            nutrition::kFirstOwnFoodNumber);
  EXPECT_EQ(catalogueOf({}).nextFoodNumber(), nutrition::kFirstOwnFoodNumber);
}

TEST(FoodCatalogue, ARepeatedNumberIsListedAndTheFirstAnswers) {
  const auto catalogue =
      catalogueOf({{plainFood(9, "Oats")}, {plainFood(9, "Oats, copy"), plainFood(9, "Again")}});
  EXPECT_EQ(catalogue.repeatedNumbers(), std::vector<std::int32_t>{9});
  EXPECT_EQ(catalogue.placeOf(9), (FoodPlace{1, 0}));
  EXPECT_EQ(catalogue.foodCount(), 3u);
}

}  // namespace
}  // namespace nutrition_test
