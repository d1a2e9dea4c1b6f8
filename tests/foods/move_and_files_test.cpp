// Items 5 and 7: foods moved and copied between files (a move writes both
// files together), food files named, given a new title and removed into
// the archive after two questions.
#include <gtest/gtest.h>

#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

std::vector<std::int32_t> numbersIn(const std::optional<food::FoodFile>& file) {
  std::vector<std::int32_t> numbers;
  if (file) {
    for (const food::Food& listed : file->foods) numbers.push_back(listed.number);
  }
  return numbers;
}

TEST(MoveFoods, AMovedFoodKeepsItsNumberAndLeavesItsFile) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"5", "m", "1\r", "2\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), "Butter, salted is moved to FOOD02.FDT") << run.dump();
  EXPECT_EQ(run.row(8).substr(0, 32), "  1   Milk, whole, 3.25% milkfat") << "the list again";
  EXPECT_EQ(numbersIn(run.readFoodFile(1)), std::vector<std::int32_t>{kMilk});
  EXPECT_EQ(numbersIn(run.readFoodFile(2)), (std::vector<std::int32_t>{kOats, kRice, kButter}));
  EXPECT_EQ(run.readFoodFile(2)->foods.back(), dairyFile().foods.front());
}

TEST(MoveFoods, SeveralOneAfterTheOtherUntilTheFileIsEmpty) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"5", "m", "1\r", "2\r", "2\r", "1\r"});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Butter, salted is moved to FOOD02.FDT");
  EXPECT_TRUE(numbersIn(run.readFoodFile(1)).empty());
  EXPECT_EQ(numbersIn(run.readFoodFile(2)),
            (std::vector<std::int32_t>{kOats, kRice, kMilk, kButter}));
  // The recipe still finds its milk by number.
  EXPECT_EQ(run.readFoodFile(3), recipesFile());
}

TEST(MoveFoods, ACopyIsAFoodOfItsOwnWithANewNumber) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"5", "c", "3\r", "2\r", "1\r", NamedKey::Escape});
  run.run();
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(24), "Porridge is copied to FOOD02.FDT");
  EXPECT_EQ(run.readFoodFile(3), recipesFile());
  const auto grains = run.readFoodFile(2);
  ASSERT_TRUE(grains);
  const food::Food& copy = grains->foods.back();
  EXPECT_EQ(copy.number, kPorridge + 1);
  EXPECT_TRUE(copy.isRecipe);
  EXPECT_EQ(copy.ingredients, recipesFile().foods[0].ingredients);
}

TEST(MoveFoods, IntoANewFileWithItsTitle) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"5", "m", "2\r", "9\r", "Breakfast\r", "1\r", NamedKey::Escape});
  run.run();
  const auto file = run.readFoodFile(9);
  ASSERT_TRUE(file) << run.dump();
  EXPECT_EQ(file->title, "Breakfast");
  EXPECT_EQ(numbersIn(file), std::vector<std::int32_t>{kOats});
}

TEST(MoveFoods, TheSameFileAndAFullOneAreRefused) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"5", "m", "1\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), "The foods are in FOOD01.FDT already") << run.dump();

  FoodsRun full;
  full.installStandardFoods();
  food::FoodFile filled{"Full", {}};
  for (int i = 0; i < food::kMaxFoodsPerFile; ++i) {
    filled.foods.push_back(plainFood(200'000 + i, "Food " + std::to_string(i), "1 cup", 0, {}));
  }
  full.writeFoodFile(4, filled);
  const std::string before = full.foodDirectoryBytes();
  full.script({"5", "m", "1\r", "4\r", "1\r"});
  full.run();
  ASSERT_TRUE(full.showsMenu()) << full.dump();
  EXPECT_EQ(full.row(24), "FOOD04.FDT holds 99 foods, the most a food file holds");
  EXPECT_EQ(full.foodDirectoryBytes(), before);
}

TEST(NameFile, ANumberWithoutAFileBecomesAnEmptyFileWithItsTitle) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"7", "5\r"});
  run.run();
  EXPECT_EQ(run.row(4), "FOOD05.FDT is a new food file");
  run.script({"7", "5\r", "Snacks\r"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD05.FDT is made: Snacks");
  EXPECT_EQ(run.readFoodFile(5), (food::FoodFile{"Snacks", {}}));
}

TEST(NameFile, ANewTitleKeepsTheFoods) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"7", "1\r", "t", "Milk and Butter\r"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD01.FDT is now titled Milk and Butter") << run.dump();
  food::FoodFile expected = dairyFile();
  expected.title = "Milk and Butter";
  EXPECT_EQ(run.readFoodFile(1), expected);
}

TEST(RemoveFile, AskedTwiceInBlinkingLettersThenKeptInTheArchive) {
  FoodsRun run;
  run.installStandardFoods();
  const std::string bytes = run.fileBytes(run.foodPath(2));
  run.script({"7", "2\r", "r", "y"});
  run.run();
  EXPECT_EQ(run.row(10), "Remove FOOD02.FDT with its 2 foods? (Y/N)");
  EXPECT_TRUE(run.hasColors(10, 1, 40, {27, 0}));
  EXPECT_EQ(run.row(12), "Are you sure? It goes into C:\\FOOD\\ARCHIVE\\ (Y/N)");
  EXPECT_TRUE(run.hasColors(12, 1, 49, {27, 0}));

  FoodsRun removed;
  removed.installStandardFoods();
  removed.script({"7", "2\r", "r", "y", "y"});
  removed.run();
  ASSERT_TRUE(removed.showsMenu()) << removed.dump();
  EXPECT_EQ(removed.row(24), "FOOD02.FDT is kept in C:\\FOOD\\ARCHIVE\\FOOD02.FDT");
  EXPECT_FALSE(std::filesystem::exists(removed.foodPath(2)));
  EXPECT_EQ(removed.fileBytes(removed.foodDirectory() / "ARCHIVE" / "FOOD02.FDT"), bytes);
  EXPECT_EQ(removed.row(17), "  2 food files with 3 foods in C:\\FOOD\\");
}

TEST(RemoveFile, NoAtEitherQuestionKeepsTheFile) {
  for (const std::vector<Key>& answers :
       {std::vector<Key>{"n"}, std::vector<Key>{"y", "n"}, std::vector<Key>{"\r"}}) {
    FoodsRun run;
    run.installStandardFoods();
    const std::string before = run.foodDirectoryBytes();
    run.script({"7", "2\r", "r"});
    run.script(answers);
    run.run();
    EXPECT_EQ(run.row(24), "Nothing was removed") << run.dump();
    EXPECT_EQ(run.foodDirectoryBytes(), before);
  }
}

TEST(RemoveFile, ASecondFileOfTheSameNameGetsANumberedNameInTheArchive) {
  FoodsRun run;
  run.installStandardFoods();
  run.writeFoodBytes("ARCHIVE/FOOD02.FDT", "an older FOOD02.FDT");
  run.script({"7", "2\r", "r", "y", "y"});
  run.run();
  EXPECT_EQ(run.row(24), "FOOD02.FDT is kept in C:\\FOOD\\ARCHIVE\\FOOD02.001") << run.dump();
  EXPECT_EQ(run.fileBytes(run.foodDirectory() / "ARCHIVE" / "FOOD02.FDT"), "an older FOOD02.FDT");
  EXPECT_TRUE(std::filesystem::exists(run.foodDirectory() / "ARCHIVE" / "FOOD02.001"));
}

TEST(RemoveFile, ADamagedFileCanOnlyGoIntoTheArchiveAsItIs) {
  FoodsRun run;
  run.installStandardFoods();
  run.writeFoodBytes("FOOD05.FDT", "VERSION 2.3A damaged");
  run.script({"7", "5\r"});
  run.run();
  EXPECT_EQ(run.row(4).substr(0, 24), "FOOD05.FDT is cut short ");
  EXPECT_EQ(run.row(6), "   R - remove it (it is kept in the archive)");

  FoodsRun removed;
  removed.installStandardFoods();
  removed.writeFoodBytes("FOOD05.FDT", "VERSION 2.3A damaged");
  removed.script({"7", "5\r", "r", "y", "y"});
  removed.run();
  EXPECT_EQ(removed.fileBytes(removed.foodDirectory() / "ARCHIVE" / "FOOD05.FDT"),
            "VERSION 2.3A damaged");
  EXPECT_FALSE(std::filesystem::exists(removed.foodPath(5)));
}

TEST(RemoveFile, RecipesElsewhereThatUseItsFoodsAreNamed) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"7", "1\r", "r"});
  run.run();
  EXPECT_EQ(run.row(8), "Recipes in other files use its foods 1 time; they keep their values");
}

}  // namespace
}  // namespace fod_test
