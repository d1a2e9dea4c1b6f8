// The diary's menu: the family's frame, the person and the day, what the
// day holds, the items that need a person, the way back to NUMO.
#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

using Kind = Outcome::Kind;

class Menu : public ::testing::Test {
 protected:
  void SetUp() override { run.installStandard(); }
  DiaryRun run;
};

TEST_F(Menu, ShowsTheSectionThePersonAndToday) {
  run.keys().type("");
  EXPECT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_EQ(run.row(4), std::string(14, ' ') + "DIARY SECTION");
  EXPECT_EQ(run.row(6), " You are now working file on John Smith");
  EXPECT_EQ(run.row(7), "What do you want to do?");
  EXPECT_EQ(run.row(8), "   1 -  Work on a Different Person");
  EXPECT_EQ(run.row(9), "   2 -  Change the Date of the Day: now  15 MAR 1990");
  EXPECT_EQ(run.row(14), "   7 -  Return to Main Menu");
  EXPECT_TRUE(test_support::hasColors(run.screen(), 9, 4, 1, {2, 0})) << "hot-key digit in green";
  EXPECT_TRUE(test_support::hasColors(run.screen(), 8, 1, 3, {4, 6})) << "highlight on item 1";
  EXPECT_EQ(run.row(17), " Nothing is put in for this day yet.");
  EXPECT_EQ(run.row(20), "GREEN indicates a HOT KEY. No Return required");
}

TEST_F(Menu, TellsWhatTheDayHolds) {
  journal::Journal kept{
      kYear,
      {{kToday,
        {kRestingCalories, journal::RestingSource::Rda, kCalorieNeeds, 1300},
        {journal::FoodEntry{
             "Oatmeal, cooked", false, journal::AmountUnit::Servings, 1000, 234000, {}, kOatmeal},
         journal::ActivityEntry{"Walking, 3 mph", 3500, 45000}, journal::WeightEntry{181500}}}}};
  run.writeJournal("JOHN", kept);
  DataFile data = johnsData();
  data.field(kToday, 2, 2464).field(kToday, 4, 166);
  run.writeData("JOHN", data);
  run.run();
  EXPECT_EQ(run.row(17), " The day: 1 food, 1 activity, weight 181.5 LB");
  EXPECT_EQ(run.row(18), " 166 calories eaten, 2464 used");
}

TEST_F(Menu, ItemsOfTheDayAreRefusedWhileNobodyIsWorked) {
  run.write("DIET/JOHN.PRS", "");  // a file of no records: another version
  run.keys().type("3");
  run.run();
  EXPECT_EQ(run.row(6),
            " You are now working file on NO ONE SELECTED   Bad Version for selected name");
  EXPECT_EQ(run.row(24), "Nobody is being worked: choose the person with item 1");
}

TEST_F(Menu, ReturnsToNumoAndCtrlCEnds) {
  run.keys().type("7");
  const Outcome back = run.run();
  ASSERT_EQ(back.kind, Kind::Started);
  EXPECT_EQ(back.startedProgram, "NUMO");

  DiaryRun other;
  other.installStandard();
  other.keys().press(NamedKey::CtrlC);
  EXPECT_EQ(other.run().kind, Kind::Ended);
}

TEST(MenuPerson, IsTakenWithThePasswordWhenProtectionIsOn) {
  test_support::Configuration config;
  config.passwordProtection = "Y";
  DiaryRun run;
  run.installStandard(config);
  run.keys().type("secret\r");
  run.run();
  EXPECT_EQ(run.row(6), " You are now working file on John Smith");

  DiaryRun refused;
  refused.installStandard(config);
  refused.keys().type("wrong\r3");
  refused.run();
  EXPECT_EQ(refused.row(6), " You are now working file on NO ONE SELECTED");
  EXPECT_EQ(refused.row(24), "Nobody is being worked: choose the person with item 1");
}

TEST(MenuPerson, AMissingDataFileGivenUpInTheDiskPromptLeavesNobodyWorked) {
  DiaryRun run;
  run.installStandard();
  fs::remove(run.directory() / "DIET" / "JOHN.PRS");
  run.keys().type("x");  // gives up at the disk prompt
  run.run();
  EXPECT_EQ(run.row(6), " You are now working file on N0 ONE BEING WORKED");
  EXPECT_EQ(run.row(17), "") << "no day is shown";
}

TEST_F(Menu, AnotherPersonIsTakenFromTheList) {
  // The list, then Mary's entry (record 3) by its number.
  run.keys().type("1");
  run.keys().type("3\r");
  run.run();
  EXPECT_EQ(run.row(6), " You are now working file on Mary Jones");
  EXPECT_EQ(run.din().personnel.personFile, "MARY");
}

}  // namespace
}  // namespace din_test
