// Item 3, the foods eaten: found by part of the name or picked from a food
// file, then the amount in servings or grams; each food is written to the
// journal and the day record at once, and bad amounts are refused where
// they are typed.
#include <variant>

#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

class FoodEntry : public ::testing::Test {
 protected:
  void SetUp() override { run.installStandard(); }

  const journal::FoodEntry& onlyFood() {
    kept_ = run.journalOf();
    EXPECT_EQ(kept_.days.size(), 1u);
    EXPECT_EQ(kept_.days.at(0).entries.size(), 1u);
    return std::get<journal::FoodEntry>(kept_.days.at(0).entries.at(0));
  }

  DiaryRun run;
  journal::Journal kept_;
};

TEST_F(FoodEntry, FoundByPartOfItsNameInServings) {
  script(run.keys(), foodInServings("oat", "1.5"));
  run.run();
  const journal::FoodEntry& food = onlyFood();
  EXPECT_EQ(food.name, "Oatmeal, cooked");
  EXPECT_EQ(food.foodNumber, kOatmeal);
  EXPECT_EQ(food.unit, journal::AmountUnit::Servings);
  EXPECT_EQ(food.amountMilli, 1500);
  EXPECT_EQ(kept_.year, kYear);
  EXPECT_EQ(kept_.days[0].number, kToday);
  EXPECT_EQ(kept_.days[0].header.restingCalories, kRestingCalories);

  // 1.5 x 166 = 249 calories, 1.5 x 5.94 = 8.91 g protein; the calorie
  // needs of the RDA; 24 hours of rest at 75 x 1.3 = 2340 used.
  const person_data::FieldRecord day = run.dayRecord(kToday);
  EXPECT_EQ(day.field[1], kCalorieNeeds);
  EXPECT_EQ(day.field[2], 2340);
  EXPECT_EQ(day.field[4], 249);
  EXPECT_EQ(day.field[5], 9);
  EXPECT_EQ(day.field[11], 42);  // 42.12 g carbohydrates
  EXPECT_EQ(run.dayRecord(kToday - 1).field[4], 0) << "only the day worked on";
}

TEST_F(FoodEntry, InGramsWhenTheServingsWeightIsKnown) {
  script(run.keys(), {"3", "milk\r", "\r", "g", "300\r"});
  run.run();
  EXPECT_EQ(run.message(), "Added 300 g of Milk, whole: 183 calories");
  EXPECT_EQ(onlyFood().unit, journal::AmountUnit::Grams);
  // 149 x 300 / 244 = 183.197 calories, 276 x 300 / 244 = 339.344 mg of
  // calcium, 124 x 300 / 244 = 152.459 IU of vitamin D.
  const person_data::FieldRecord day = run.dayRecord(kToday);
  EXPECT_EQ(day.field[4], 183);
  EXPECT_EQ(day.field[12], 339);
  EXPECT_EQ(day.field[24], 152);
}

TEST_F(FoodEntry, PickedFromAFoodFile) {
  // Enter alone lists the files; file 2, its first food, two servings.
  script(run.keys(), {"3", "\r", "2\r", "1\r", "\r", "2\r"});
  run.run();
  EXPECT_EQ(onlyFood().name, "Soy sauce");
  EXPECT_EQ(run.dayRecord(kToday).field[16], 1804);
}

TEST_F(FoodEntry, TheFileListIsTheFamilysFoodFileList) {
  script(run.keys(), {"3", "\r"});
  run.run();
  EXPECT_EQ(run.row(4), "Put In Foods Eaten");
  EXPECT_EQ(run.row(8).substr(0, 40), "  1   Breakfast (3)                     ");
  EXPECT_EQ(run.row(9).substr(0, 40), "  2   Soups and Sauces (2)              ");
  EXPECT_EQ(run.row(10).substr(0, 15), "  3   (no file)");
}

TEST_F(FoodEntry, AFileWithoutFoodsIsRefusedAndTheListAskedAgain) {
  DiaryRun refused;
  refused.installStandard();
  script(refused.keys(), {"3", "\r", "3\r"});
  refused.run();
  EXPECT_EQ(refused.row(24), "There is no food file FOOD03.FDT");
  script(run.keys(), {"3", "\r", "3\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(4), "Put In Foods Eaten: Breakfast");
}

TEST_F(FoodEntry, AFoodWithoutAServingsWeightIsTakenInServings) {
  script(run.keys(), {"3", "butter\r", "\r"});
  run.run();
  EXPECT_TRUE(run.screenShows(" Servings eaten:")) << run.dump();
  EXPECT_FALSE(run.screenShows("In servings or in grams?"));
  // The item again: the amount follows the choice at once.
  script(run.keys(), {"butter\r", "\r", "2\r"});
  run.call([&] { run.din().addFoods(); });
  EXPECT_EQ(run.dayRecord(kToday).field[4], 72);
}

TEST_F(FoodEntry, ARecipeIsKeptAsARecipe) {
  script(run.keys(), foodInServings("soup", "1"));
  run.run();
  EXPECT_TRUE(onlyFood().recipe);
  EXPECT_EQ(run.dayRecord(kToday).field[16], 870);
}

TEST_F(FoodEntry, SeveralFoodsInARow) {
  script(run.keys(), {"3", "oat\r", "\r", "\r", "1\r", "milk\r", "\r", "\r", "1\r"});
  run.run();
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 1u);
  EXPECT_EQ(kept.days[0].entries.size(), 2u);
  EXPECT_EQ(run.dayRecord(kToday).field[4], 315);  // 166 + 149
}

struct RefusedAmount {
  std::string name;
  std::vector<Key> keys;  // from the amount prompt on
  std::string message;
};

class RefusedAmounts : public ::testing::TestWithParam<RefusedAmount> {};

TEST_P(RefusedAmounts, AreRefusedWhereTypedAndNothingIsWritten) {
  DiaryRun run;
  run.installStandard();
  const std::string before = run.fileBytes("DIET/JOHN.PRS");
  script(run.keys(), {"3", "oat\r", "\r"});
  script(run.keys(), GetParam().keys);
  run.run();
  EXPECT_EQ(run.message(), GetParam().message);
  EXPECT_FALSE(std::filesystem::exists(run.directory() / "DIET" / "JOHN.JRN"));
  EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), before);
  EXPECT_TRUE(run.screenShows("eaten:")) << "the amount is asked again";
}

INSTANTIATE_TEST_SUITE_P(
    Diary, RefusedAmounts,
    ::testing::Values(
        RefusedAmount{"Zero", {"\r", "0\r"}, "Refused: the amount is zero"},
        RefusedAmount{"BelowZero", {"\r", "-1\r"}, "Refused: the amount is below zero"},
        RefusedAmount{
            "TooManyServings", {"\r", "1000\r"}, "Refused: the largest amount is 999.999 servings"},
        RefusedAmount{
            "TooManyGrams", {"g", "100000\r"}, "Refused: the largest amount is 99999.999 grams"},
        RefusedAmount{"ThreeDecimals",
                      {"\r", "1.125\r"},
                      "Refused: type a number, with at most two decimals"},
        RefusedAmount{
            "NoDigits", {"\r", "-.\r"}, "Refused: type a number, with at most two decimals"}),
    [](const auto& p) { return p.param.name; });

TEST_F(FoodEntry, ATotalThatDoesNotFitARecordIsRefused) {
  // 40 tablespoons hold 36,080 mg of sodium.
  script(run.keys(), {"3", "soy\r", "\r", "\r", "40\r"});
  run.run();
  EXPECT_EQ(run.message(), "Refused: the day's Sodium would not fit a record (above 32767)");
  EXPECT_FALSE(std::filesystem::exists(run.directory() / "DIET" / "JOHN.JRN"));
  // The amount is asked again: a smaller one goes in.
  EXPECT_TRUE(run.screenShows("In servings or in grams?"));
  script(run.keys(), {"soy\r", "\r", "\r", "4\r"});
  run.call([&] { run.din().addFoods(); });
  EXPECT_EQ(run.dayRecord(kToday).field[16], 3608);
}

TEST_F(FoodEntry, TheSearchStartsWithWhatWasTypedAndEscapeLeavesNothingWritten) {
  script(run.keys(), {"3", "zzz\r"});
  run.run();
  EXPECT_TRUE(run.screenShows("No food has that in its name")) << run.dump();
  // Enter takes nothing when nothing matches; what is typed next narrows
  // the matches of what was typed before.
  script(run.keys(), {"\r", NamedKey::Escape, "oat\r"});
  run.call([&] { run.din().addFoods(); });
  EXPECT_TRUE(run.screenShows("1 food")) << run.dump();
  script(run.keys(), {NamedKey::Escape, NamedKey::Escape});
  run.call([&] { run.din().addFoods(); });
  EXPECT_FALSE(std::filesystem::exists(run.directory() / "DIET" / "JOHN.JRN"));
}

TEST_F(FoodEntry, ADamagedFoodFileIsNamedAndLeftOut) {
  run.write("FOOD/FOOD03.FDT", "not a food file");
  script(run.keys(), {"3"});
  run.run();
  EXPECT_NE(run.message().find("FOOD03.FDT"), std::string::npos) << run.message();
  EXPECT_NE(run.message().find("it is left out"), std::string::npos) << run.message();
  EXPECT_EQ(run.fileBytes("FOOD/FOOD03.FDT"), "not a food file");
  script(run.keys(), {"oat\r", "\r", "\r", "1\r"});
  run.call([&] { run.din().addFoods(); });
  EXPECT_EQ(run.dayRecord(kToday).field[4], 166);
}

}  // namespace
}  // namespace din_test
