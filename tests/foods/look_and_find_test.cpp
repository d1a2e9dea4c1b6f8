// Items 1 and 2: a food file's list and a food's values; a food found by
// part of its name in all files as the name is typed.
#include <gtest/gtest.h>

#include <ostream>

#include "tests/foods/foods_harness.hpp"

namespace fod_test {
namespace {

using Kind = Outcome::Kind;

TEST(LookAtFile, ListsEveryFileNumberWithItsTitleAndWhatIsWrong) {
  FoodsRun run;
  run.installStandardFoods();
  run.writeFoodBytes("FOOD05.FDT", "VERSION 2.3A");
  run.script({"1"});
  run.run();
  EXPECT_EQ(run.row(4), "Look at which food file?");
  EXPECT_EQ(run.row(8).substr(0, 34), "  1   Dairy and Egg Products (2)  ") << run.dump();
  EXPECT_EQ(run.row(9).substr(0, 34), "  2   Cereal Grains and Pasta (2) ");
  EXPECT_EQ(run.row(10).substr(0, 20), "  3   My Recipes (1)");
  EXPECT_EQ(run.row(11).substr(0, 15), "  4   (no file)");
  EXPECT_EQ(run.row(12).substr(0, 29), "  5   FOOD05.FDT is cut short");
  EXPECT_TRUE(run.hasColors(8, 2, 38, {3, 4})) << "the highlight on file 1";
  EXPECT_TRUE(run.hasColors(9, 2, 38, {4, 3}));
}

TEST(LookAtFile, AFoodOfAFileShowsItsValuesWithTheirLabels) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"1", "1\r", "2\r"});
  run.run();
  EXPECT_EQ(run.row(1), "FOOD01.FDT  Dairy and Egg Products  (food 1077)");
  EXPECT_EQ(run.row(3), "Name     Milk, whole, 3.25% milkfat");
  EXPECT_EQ(run.row(6), "Serving  1 cup");
  EXPECT_EQ(run.row(8), "Grams of one serving 244");
  EXPECT_EQ(run.row(10), "Calories -------------(Kcal 148.84      Potassium --------------(Mg 0");
  EXPECT_EQ(run.row(11).substr(0, 34), "Protein ----------------(G  7.69  ");
  EXPECT_EQ(run.row(16).substr(0, 33), "Cholesterol ------------(Mg 0    ");
  EXPECT_EQ(run.row(18).substr(0, 32), "Calcium ----------------(Mg 276 ");
  EXPECT_EQ(run.row(19), "Phosphorous ------------(Mg 0           VIT. D **---------------(IU 0");
  EXPECT_EQ(run.row(24), " PRESS ANY KEY");
}

TEST(LookAtFile, SmallValuesShowTheirThousandths) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"1", "1\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(3), "Name     Butter, salted");
  EXPECT_EQ(run.row(8), "Grams of one serving 14.2");
  EXPECT_EQ(run.row(13).substr(40), "VIT. B1 -Thiamine-------(Mg 0.001");
  EXPECT_EQ(run.row(16).substr(0, 32), "Cholesterol ------------(Mg 30.5");
}

TEST(LookAtFile, AKeyGoesBackToTheListEscapeToTheFilesAndThenTheMenu) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"1", "2\r", "1\r", "x"});
  run.run();
  EXPECT_EQ(run.row(4), "FOOD02.FDT  Cereal Grains and Pasta") << run.dump();
  EXPECT_EQ(run.row(8).substr(0, 10), "  1   Oats");

  FoodsRun back;
  back.installStandardFoods();
  back.script({"1", "2\r", NamedKey::Escape, NamedKey::Escape});
  back.run();
  EXPECT_TRUE(back.showsMenu()) << back.dump();
}

TEST(LookAtFile, ANumberWithoutAFileIsRefusedOnRow24) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"1", "7\r"});
  run.run();
  EXPECT_EQ(run.row(24), "There is no food file FOOD07.FDT");
  EXPECT_EQ(run.row(4), "Look at which food file?");
}

TEST(LookAtFile, TheFileIsReadAnewWhenItIsOpened) {
  FoodsRun run;
  run.installStandardFoods();
  // Another program adds a food while the list of files is shown.
  run.whenShown("Look at which food file?", [&] {
    food::FoodFile grains = grainsFile();
    grains.foods.push_back(plainFood(20'080, "Wheat flour, whole-grain", "1 cup", 120'000, {}));
    run.writeFoodFile(2, grains);
  });
  run.script({"1", "2\r"});
  run.run();
  EXPECT_EQ(run.row(10).substr(0, 30), "  3   Wheat flour, whole-grain") << run.dump();
}

// The search: what the list shows after the keys typed.
struct SearchCase {
  std::string name;
  std::vector<Key> keys;
  std::string count;
  std::vector<std::string> first;  // the first rows of the list, name part
};

// Test names and messages name the case, not its bytes.
void PrintTo(const SearchCase& c, std::ostream* out) {
  *out << c.name;
}

class Search : public ::testing::TestWithParam<SearchCase> {};

TEST_P(Search, TheMatchesFollowEachKey) {
  const SearchCase& c = GetParam();
  FoodsRun run;
  run.installStandardFoods();
  run.script({"2"});
  run.script(c.keys);
  run.run();
  EXPECT_EQ(run.row(3), "Find a food by part of its name");
  EXPECT_EQ(run.row(6), std::string(18, ' ') + c.count) << run.dump();
  for (std::size_t i = 0; i < c.first.size(); ++i) {
    EXPECT_EQ(run.row(8 + static_cast<int>(i)).substr(6, c.first[i].size()), c.first[i])
        << run.dump();
  }
  EXPECT_EQ(run.row(8 + static_cast<int>(c.first.size())).find_first_not_of(' '), std::string::npos)
      << "no more matches";
}

INSTANTIATE_TEST_SUITE_P(
    Foods, Search,
    ::testing::Values(
        SearchCase{
            "OneLetter", {"o"}, "4 foods", {"Oats", "Porridge", "Milk, whole", "Rice, white"}},
        SearchCase{"TwoLetters", {"oa"}, "1 food", {"Oats"}},
        SearchCase{"CapitalsAsSmall", {"OA"}, "1 food", {"Oats"}},
        SearchCase{"BackspaceWidensAgain",
                   {"oa", NamedKey::Backspace},
                   "4 foods",
                   {"Oats", "Porridge", "Milk, whole", "Rice, white"}},
        SearchCase{"TwoWords", {"milk who"}, "1 food", {"Milk, whole, 3.25% milkfat"}},
        SearchCase{"NothingMatches", {"xyz"}, "No food has that in its name", {}}),
    [](const auto& p) { return p.param.name; });

TEST(Search, EachMatchNamesItsFile) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"2", "o"});
  run.run();
  EXPECT_EQ(run.row(8), "  1   Oats" + std::string(62, ' ') + "FOOD02");
  EXPECT_TRUE(run.hasColors(8, 2, 78, {3, 4})) << "the first match is highlighted";
  EXPECT_TRUE(run.hasColors(9, 2, 78, {4, 3}));
}

TEST(Search, DownAndEnterTakeTheSecondMatchTabAndANumberTheFourth) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"2", "o", NamedKey::Down, NamedKey::Enter});
  run.run();
  EXPECT_EQ(run.row(3), "Name     Porridge") << run.dump();

  FoodsRun numbered;
  numbered.installStandardFoods();
  numbered.script({"2", "o", NamedKey::Tab, "4\r"});
  numbered.run();
  EXPECT_EQ(numbered.row(3), "Name     Rice, white, long-grain, cooked") << numbered.dump();
}

TEST(Search, ANumberNotInTheListIsRefusedAndTheTypingGoesOn) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"2", "o", NamedKey::Tab, "7\r", "a"});
  run.run();
  EXPECT_EQ(run.row(24), "No food of the list has that number");
  EXPECT_EQ(run.row(5), "Part of the name: oa");
  EXPECT_EQ(run.row(6), std::string(18, ' ') + "1 food");
}

TEST(Search, PgDnTurnsToTheNextFifteenMatchesAndDownMovesOnFromThere) {
  FoodsRun run;
  food::FoodFile many{"Many", {}};
  for (int i = 1; i <= 20; ++i) {
    many.foods.push_back(plainFood(i, "Food " + std::to_string(100 + i), "1 cup", 0, {}));
  }
  run.writeFoodFile(1, many);
  run.script({"2", "food", NamedKey::PgDn, NamedKey::Down});
  run.run();
  EXPECT_EQ(run.row(6), std::string(18, ' ') + "20 foods");
  EXPECT_EQ(run.row(8).substr(0, 14), "  16  Food 116") << run.dump();
  EXPECT_EQ(run.row(12).substr(0, 14), "  20  Food 120");
  EXPECT_EQ(run.row(13), "");
  EXPECT_TRUE(run.hasColors(9, 2, 78, {3, 4})) << "match 17 is highlighted";
}

TEST(Search, EscapeLeavesAndTheNextSearchStartsWithTheTextTyped) {
  FoodsRun run;
  run.installStandardFoods();
  run.script({"2", "ric", NamedKey::Enter, "x", NamedKey::Escape});
  run.run();
  EXPECT_TRUE(run.showsMenu()) << run.dump();

  run.script({"2"});
  run.run();
  EXPECT_EQ(run.row(5), "Part of the name: ric");
  EXPECT_EQ(run.row(8).substr(6, 5), "Rice,");
}

}  // namespace
}  // namespace fod_test
