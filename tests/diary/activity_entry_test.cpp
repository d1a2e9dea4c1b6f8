// Item 4, the activities: found by part of the name or picked from the
// list, then the minutes; calories used by the method of the diary (the
// resting calories per hour times the MET times the hours, the hours no
// activity covers at 1.3 MET); the person's own activities.
#include <variant>

#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

namespace activities = formats::activities;

class ActivityEntry : public ::testing::Test {
 protected:
  void SetUp() override { run.installStandard(); }
  DiaryRun run;
};

TEST_F(ActivityEntry, FoundByPartOfItsNameThenMinutes) {
  script(run.keys(), {"4", "walk\r", "\r", "45\r"});
  run.run();
  EXPECT_EQ(run.message(), "Added 45 minutes of Walking, 3 mph: 197 calories used");
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 1u);
  const std::vector<journal::Entry> walked{journal::ActivityEntry{"Walking, 3 mph", 3500, 45000}};
  EXPECT_EQ(kept.days[0].entries, walked);
  // 75 x 3.5 x 0.75 = 196.875, and 75 x 1.3 x 23.25 = 2266.875 for the
  // rest: 2463.75 used.
  const person_data::FieldRecord day = run.dayRecord(kToday);
  EXPECT_EQ(day.field[2], 2464);
  EXPECT_EQ(day.field[1], kCalorieNeeds);
  EXPECT_EQ(day.field[4], 0);
}

TEST_F(ActivityEntry, TheListHoldsTheCompendiumsAndThePersonsOwn) {
  script(run.keys(), {"4", "\r"});
  run.run();
  EXPECT_EQ(run.row(3), "The activities");
  EXPECT_EQ(run.row(8), "  1   Walking, 3 mph  3.5 MET");
  EXPECT_EQ(run.row(10), "  3   Running, 6 mph (10 min/mile)  9.8 MET");
  EXPECT_EQ(run.row(11), "  4   An activity of your own") << "Mary's own is not John's";

  DiaryRun marys;
  test_support::Configuration config;
  config.defaultPerson = "MARY";
  marys.installStandard(config);
  script(marys.keys(), {"4", "\r"});
  marys.run();
  EXPECT_EQ(marys.row(11), "  4   Salsa dancing  5 MET  (your own)");
}

TEST_F(ActivityEntry, MinutesBeyondTheDayAreRefused) {
  script(run.keys(), {"4", "run\r", "\r", "1441\r"});
  run.run();
  EXPECT_EQ(run.message(), "Refused: a day has 1440 minutes");
  EXPECT_FALSE(std::filesystem::exists(run.directory() / "DIET" / "JOHN.JRN"));
}

TEST_F(ActivityEntry, ActivitiesOfMoreThanADayAreRefused) {
  script(run.keys(), {"4", "sleep\r", "\r", "1000\r", "run\r", "\r", "500\r"});
  run.run();
  EXPECT_EQ(run.message(), "Refused: the day's activities would add up to more than 24 hours");
  EXPECT_EQ(run.journalOf().days.at(0).entries.size(), 1u);
}

TEST_F(ActivityEntry, AnOwnActivityIsAddedToTheTableAndToTheDay) {
  script(run.keys(), {"4", "yoga\r"});
  run.run();
  EXPECT_EQ(run.row(3), "Activities that match \"yoga\": 0");
  EXPECT_EQ(run.row(8), "  1   An activity of your own: \"yoga\"");
  script(run.keys(), {"0.4\r"});
  run.call([&] { run.din().addOwnActivity("yoga"); });
  EXPECT_EQ(run.message(), "Refused: a MET value lies between 0.5 and 30");

  script(run.keys(), {"4", "yoga\r", "\r", "2.5\r", "30\r"});
  run.run();
  const activities::ActivityTable table = run.activityTable();
  ASSERT_EQ(table.activities.size(), standardActivities().activities.size() + 1);
  EXPECT_EQ(table.activities.back(), activities::ownActivity("yoga", 2500, "JOHN"));
  // 75 x 2.5 x 0.5 = 93.75 and 75 x 1.3 x 23.5 = 2291.25: 2385 used.
  EXPECT_EQ(run.dayRecord(kToday).field[2], 2385);

  // Next time it is in the list, as John's own.
  script(run.keys(), {"4", "yoga\r"});
  run.run();
  EXPECT_EQ(run.row(8), "  1   yoga  2.5 MET  (your own)");
}

TEST_F(ActivityEntry, AnOwnActivityNamedFromTheList) {
  script(run.keys(), {"4", "\r", "4\r", "Gardening, light\r", "3\r", "60\r"});
  run.run();
  EXPECT_EQ(run.activityTable().activities.back().name, "Gardening, light");
  EXPECT_EQ(std::get<journal::ActivityEntry>(run.journalOf().days.at(0).entries.at(0)).metMilli,
            3000);
}

}  // namespace
}  // namespace din_test
