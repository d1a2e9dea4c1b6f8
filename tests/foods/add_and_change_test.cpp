// Items 3 and 4: a food added with its values typed as on a label, values
// that do not fit refused where they are typed, a food changed (and the
// recipes that use it computed anew) or removed.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

// Item 3 into file 1: the name, serving and grams, then the calories and
// protein; F10 takes the food and Y writes it.
std::vector<Key> addPear() {
  return {"3", "1\r", "Pear\r", "1 medium\r", "178\r", "101\r", "0.64\r", NamedKey::F10, "y"};
}

TEST(AddFood, TheFoodTypedIsWrittenAtOnceWithANewNumber) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(addPear());
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Pear is added to FOOD01.FDT");
  const auto file = run.readFoodFile(1);
  ASSERT_TRUE(file);
  ASSERT_EQ(file->foods.size(), 3U);
  const food::Food& pear = file->foods.back();
  EXPECT_EQ(pear.number, kPorridge + 1) << "above every number in use";
  EXPECT_EQ(pear.name, "Pear");
  EXPECT_EQ(pear.serving, "1 medium");
  EXPECT_EQ(pear.gramsMilli, 178'000);
  EXPECT_EQ(pear.values[4], 101'000);
  EXPECT_EQ(pear.values[5], 640);
  EXPECT_EQ(pear.values[24], 0);
  EXPECT_FALSE(pear.isRecipe);
  EXPECT_EQ(run.readFoodFile(2), grainsFile()) << "the other files are not written";
}

TEST(AddFood, TheFormShowsEveryFieldUnderItsLabelAndMarksTheOneBeingTyped) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"3", "1\r", "Pear\r", "1 medium\r"});
  run.run();
  EXPECT_EQ(run.row(1), "ADD A FOOD TO FOOD01.FDT  Dairy and Egg Products");
  EXPECT_EQ(run.row(3), "Name     Pear");
  EXPECT_EQ(run.row(6), "Serving  1 medium");
  EXPECT_TRUE(run.hasColors(8, 22, 10, {4, 6})) << "the grams are being typed";
  EXPECT_EQ(run.row(10).substr(0, 29), "Calories -------------(Kcal 0");
  EXPECT_EQ(run.row(22), "Now: not known   Enter keeps it");
  EXPECT_EQ(run.row(23), "Enter: next   Up: back   F10: done   Esc: leave, nothing is written");
}

// A value that does not fit is refused where it is typed; the field takes
// the next entry.
struct RefusedCase {
  std::string name;
  std::string typed;
  std::string refusal;
};

// Test names and messages name the case, not its bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) {
  *out << c.name;
}

class RefusedValue : public ::testing::TestWithParam<RefusedCase> {};

constexpr const char* kNotANumber =
    "Not a number: at most two decimals, and a minus sign only in front";

TEST_P(RefusedValue, IsRefusedWhereItIsTypedAndTheFieldAsksAgain) {
  const RefusedCase& c = GetParam();
  FoodsRun run;
  run.installStandardFoods();
  const std::string typed = c.typed + "\r";
  run.script({"3", "1\r", "Pear\r", "1 medium\r", "178\r", typed.c_str()});
  run.run();
  EXPECT_EQ(run.row(24), c.refusal) << run.dump();
  EXPECT_TRUE(run.hasColors(10, 29, 10, {4, 6})) << "still on the calories";

  FoodsRun again;
  again.installStandardFoods();
  again.script(
      {"3", "1\r", "Pear\r", "1 medium\r", "178\r", typed.c_str(), "99\r", NamedKey::F10, "y"});
  again.run();
  const auto file = again.readFoodFile(1);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->foods.back().values[4], 99'000);
}

INSTANTIATE_TEST_SUITE_P(
    Foods, RefusedValue,
    ::testing::Values(RefusedCase{"BelowZero", "-5", "A value cannot be below 0"},
                      RefusedCase{"TooLarge", "3000000", "At most 2147483.64"},
                      RefusedCase{"JustTooLarge", "2147483.65", "At most 2147483.64"},
                      RefusedCase{"ThreeDecimals", "1.234", kNotANumber},
                      RefusedCase{"TwoPoints", "1.2.3", kNotANumber},
                      RefusedCase{"APointAlone", ".", kNotANumber},
                      RefusedCase{"AMinusInside", "1-2", kNotANumber}),
    [](const auto& p) { return p.param.name; });

TEST(AddFood, LettersAreNotTakenInANumberField) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"3", "1\r", "Pear\r", "1 medium\r", "1x7a8\r", NamedKey::F10, "y"});
  run.run();
  EXPECT_EQ(run.readFoodFile(1)->foods.back().gramsMilli, 178'000);
}

TEST(AddFood, UpGoesBackAFieldAndEnterAloneKeepsIt) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"3", "1\r", "Pear\r", "1 medium\r", NamedKey::Up, "1 large\r", "\r", "\r", "50\r",
              NamedKey::F10, "y"});
  run.run();
  const auto file = run.readFoodFile(1);
  ASSERT_TRUE(file);
  const food::Food& pear = file->foods.back();
  EXPECT_EQ(pear.serving, "1 large");
  EXPECT_EQ(pear.values[4], 0) << "Enter alone kept the calories at 0";
  EXPECT_EQ(pear.values[5], 50'000);
}

TEST(AddFood, AFoodNeedsANameAndAServing) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"3", "1\r", NamedKey::F10});
  run.run();
  EXPECT_EQ(run.row(24), "A food needs a name");
  EXPECT_TRUE(run.hasColors(3, 10, 70, {4, 6}));

  FoodsRun serving;
  serving.installStandardFoods();
  serving.script({"3", "1\r", "Pear", NamedKey::F10});
  serving.run();
  EXPECT_EQ(serving.row(24), "A food needs a serving, such as 1 cup, 1 slice or 100 g");
}

TEST(AddFood, EscapeLeavesTheFormWithNothingWritten) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.script({"3", "1\r", "Pear\r", "1 medium\r", "178", NamedKey::Escape});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Nothing was added");
  EXPECT_EQ(run.foodDirectoryBytes(), before);
}

TEST(AddFood, NoAtTheQuestionGoesBackToTheForm) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(
      {"3", "1\r", "Pear\r", "1 medium\r", NamedKey::F10, "n", "Nashi pear\r", NamedKey::F10, "y"});
  run.run();
  EXPECT_EQ(run.readFoodFile(1)->foods.back().name, "Nashi pear");
  EXPECT_EQ(run.readFoodFile(1)->foods.size(), 3U);
}

TEST(AddFood, ANumberWithoutAFileMakesANewFileWithTheTitleTyped) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"3", "6\r", "Snacks\r", "Pretzels\r", "1 oz\r", NamedKey::F10, "y"});
  run.run();
  EXPECT_EQ(run.row(24), "Pretzels is added to FOOD06.FDT") << run.dump();
  const auto file = run.readFoodFile(6);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->title, "Snacks");
  ASSERT_EQ(file->foods.size(), 1U);
  EXPECT_EQ(file->foods[0].name, "Pretzels");
}

TEST(AddFood, TheFirstFoodMakesAMissingFoodDirectory) {
  FoodsRun run;
  std::filesystem::remove(run.foodDirectory());
  run.script({"3", "1\r", "Drinks\r", "Tea\r", "1 cup\r", NamedKey::F10, "y"});
  run.run();
  const auto file = run.readFoodFile(1);
  ASSERT_TRUE(file) << run.dump();
  EXPECT_EQ(file->foods[0].name, "Tea");
}

TEST(AddFood, AFullFileAndADamagedOneAreRefused) {
  FoodsRun run;
  food::FoodFile full{"Full", {}};
  for (int i = 0; i < food::kMaxFoodsPerFile; ++i) {
    full.foods.push_back(plainFood(1 + i, "Food " + std::to_string(i), "1 cup", 0, {}));
  }
  run.writeFoodFile(1, full);
  run.writeFoodBytes("FOOD02.FDT", "VERSION 2.3A");
  run.script({"3", "2\r"});
  run.run();
  EXPECT_EQ(run.row(24).substr(0, 24), "FOOD02.FDT is cut short ") << run.dump();
  run.script({"3", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD01.FDT holds 99 foods, the most a food file holds") << run.dump();
  EXPECT_TRUE(run.showsMenu());
}

// Item 4 on whole milk: F (from a file), file 1, food 2.
std::vector<Key> pickMilk() {
  return {"4", "f", "1\r", "2\r"};
}

TEST(ChangeFood, TheFoodIsShownWithWhatCanBeDone) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(pickMilk());
  run.run();
  EXPECT_EQ(run.row(3), "Name     Milk, whole, 3.25% milkfat");
  EXPECT_EQ(run.row(24), "C change it, R remove it, ESC leaves");
}

TEST(ChangeFood, AChangedIngredientComputesTheRecipesThatUseItAnew) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(pickMilk());
  run.script({"c", "\r", "\r", "\r", "150\r", NamedKey::F10, "y"});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Milk, whole, 3.25% milkfat is changed");
  const auto milk = run.foodOnDisk(kMilk);
  ASSERT_TRUE(milk);
  EXPECT_EQ(milk->first, 1);
  EXPECT_EQ(milk->second.values[4], 150'000);
  EXPECT_EQ(milk->second.values[5], 7'690) << "the other values stay";
  // Porridge: one serving of oats and 244 g (one serving) of milk, for two.
  const auto porridge = run.foodOnDisk(kPorridge);
  ASSERT_TRUE(porridge);
  EXPECT_EQ(porridge->second.values[4], (307'000 + 150'000) / 2);
  EXPECT_EQ(porridge->second.values[5], kPorridgeProteinMilli);
}

TEST(ChangeFood, NothingChangedWritesNothing) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.script(pickMilk());
  run.script({"c", NamedKey::F10});
  run.run();
  EXPECT_EQ(run.row(24), "Nothing was changed");
  EXPECT_EQ(run.foodDirectoryBytes(), before);
}

TEST(ChangeFood, AFoodChangedByAnotherProgramMeanwhileIsNotOverwritten) {
  FoodsRun run;
  run.installStandardFoods();
  food::FoodFile changed = dairyFile();
  changed.foods[1].name = "Milk, whole, from the farm";
  run.whenShown("Write the changed", [&] { run.writeFoodFile(1, changed); });
  run.script(pickMilk());
  run.script({"c", "\r", "\r", "\r", "150\r", NamedKey::F10, "y"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD01.FDT was changed by another program meanwhile; nothing was written")
      << run.dump();
  EXPECT_EQ(run.readFoodFile(1), changed);
}

TEST(RemoveFood, AskedWarnedOfTheRecipeAndRemoved) {
  FoodsRun run;
  run.installStandardFoods();
  run.script(pickMilk());
  run.script({"r"});
  run.run();
  EXPECT_EQ(run.row(23), "It is an ingredient of the recipe Porridge, which keeps its values");
  EXPECT_EQ(run.row(24), "Remove Milk, whole, 3.25% milkfat from FOOD01.FDT? (Y/N)");
  run.script(pickMilk());
  run.script({"r", "y"});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24).substr(0, 52), "Milk, whole, 3.25% milkfat is removed from FOOD01.FD");
  EXPECT_FALSE(run.foodOnDisk(kMilk));
  EXPECT_EQ(run.readFoodFile(3), recipesFile()) << "the recipe keeps its values";
}

TEST(RemoveFood, NoKeepsIt) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string before = run.foodDirectoryBytes();
  run.script(pickMilk());
  run.script({"r", "n"});
  run.run();
  EXPECT_EQ(run.row(24), "Nothing was removed");
  EXPECT_EQ(run.foodDirectoryBytes(), before);
}

TEST(ChangeFood, ByItsNameAsWell) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"4", "n", "butter", NamedKey::Enter, "r", "y"});
  run.run();
  EXPECT_FALSE(run.foodOnDisk(kButter)) << run.dump();
  EXPECT_TRUE(run.foodOnDisk(kMilk));
}

}  // namespace
}  // namespace fod_test
