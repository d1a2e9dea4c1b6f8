// Files the diary cannot read whole: a journal damaged in any way, a
// journal of another year, a data file of the wrong size, a damaged
// activity table. Each is named, and neither it nor the day records are
// ever rewritten from it.
#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

std::string validJournal() {
  const journal::Journal kept{
      kYear,
      {{kToday,
        {kRestingCalories, journal::RestingSource::Rda, kCalorieNeeds, 1300},
        {journal::WeightEntry{180000}}}}};
  const auto bytes = journal::encodeJournal(kept);
  return {bytes.begin(), bytes.end()};
}

struct Damage {
  std::string name;
  std::string journal;
  std::string named;  // a part of the message
};

std::vector<Damage> damages() {
  const std::string valid = validJournal();
  std::string otherVersion = valid;
  otherVersion.replace(0, 12, "VERSION 1.0 ");
  std::string badKind = valid;
  badKind[2 * 160 + 2] = 'Z';  // the weight entry's kind letter
  return {
      {"CutShort", valid.substr(0, valid.size() - 10), "C:\\DIET\\JOHN.JRN is damaged ("},
      {"OverLong", valid + std::string(160, ' '), "C:\\DIET\\JOHN.JRN is damaged ("},
      {"OtherVersion", otherVersion, "C:\\DIET\\JOHN.JRN is damaged (record 1"},
      {"BadKind", badKind, "C:\\DIET\\JOHN.JRN is damaged (record 3"},
      {"Garbage", std::string(500, 'x'), "C:\\DIET\\JOHN.JRN is damaged ("},
  };
}

class DamagedJournal : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedJournal, IsNamedAndNothingIsRewritten) {
  DiaryRun run;
  run.installStandard();
  run.write("DIET/JOHN.JRN", GetParam().journal);
  const std::string data = run.fileBytes("DIET/JOHN.PRS");
  run.run();
  const std::string menuLines = run.row(17) + " " + run.row(18) + " " + run.row(19);
  EXPECT_NE(menuLines.find(GetParam().named), std::string::npos) << menuLines;
  EXPECT_NE(menuLines.find("left as they are"), std::string::npos) << menuLines;
  EXPECT_TRUE(test_support::hasColors(run.screen(), 17, 1, 10, {4, 0})) << "in red";

  for (const char* item : {"3", "4", "5"}) {
    script(run.keys(), {item});
    run.run();
    EXPECT_NE(run.message().find("is damaged"), std::string::npos) << item << ": " << run.message();
  }
  script(run.keys(), {"6"});
  run.run();
  EXPECT_NE(run.message().find("is damaged"), std::string::npos) << run.message();
  EXPECT_EQ(run.fileBytes("DIET/JOHN.JRN"), GetParam().journal);
  EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), data);
}

INSTANTIATE_TEST_SUITE_P(Diary, DamagedJournal, ::testing::ValuesIn(damages()),
                         [](const auto& p) { return p.param.name; });

TEST(DamagedFiles, AJournalOfAnotherYearIsLeftAsItIs) {
  DiaryRun run;
  run.installStandard();
  journal::Journal old{1989,
                       {{kToday,
                         {kRestingCalories, journal::RestingSource::Rda, kCalorieNeeds, 1300},
                         {journal::WeightEntry{170000}}}}};
  run.writeJournal("JOHN", old);
  const std::string before = run.fileBytes("DIET/JOHN.JRN");
  script(run.keys(), {"5"});
  run.run();
  EXPECT_EQ(run.message(),
            "C:\\DIET\\JOHN.JRN holds the days of 1989, the data file those of 1990; both are "
            "left as they are");
  EXPECT_EQ(run.fileBytes("DIET/JOHN.JRN"), before);
}

TEST(DamagedFiles, ADataFileOfAnotherSizeIsLeftAsItIs) {
  DiaryRun run;
  run.installStandard();
  const std::string longer = johnsData().bytes() + std::string(60, '\0');
  run.write("DIET/JOHN.PRS", longer);
  script(run.keys(), {"3"});
  run.run();
  EXPECT_EQ(run.message(),
            "C:\\DIET\\JOHN.PRS is not the size of a data file (22380 bytes); it is left as it is");
  EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), longer);
}

TEST(DamagedFiles, ADamagedActivityTableIsNamedAndNotExtended) {
  DiaryRun run;
  run.installStandard();
  run.write("DIET/ACTIVITY.TBL", "VERSION 2.3A");
  script(run.keys(), {"4"});
  run.run();
  EXPECT_NE(run.message().find("C:\\DIET\\ACTIVITY.TBL is damaged"), std::string::npos)
      << run.message();
  script(run.keys(), {"4", "yoga\r", "\r", "2\r"});
  run.run();
  EXPECT_NE(run.message().find("C:\\DIET\\ACTIVITY.TBL is damaged"), std::string::npos)
      << run.message();
  EXPECT_EQ(run.fileBytes("DIET/ACTIVITY.TBL"), "VERSION 2.3A");
}

TEST(DamagedFiles, WithoutAnActivityTableTheOwnActivitiesMakeOne) {
  DiaryRun run;
  run.installStandard();
  fs::remove(run.directory() / "DIET" / "ACTIVITY.TBL");
  script(run.keys(), {"4", "yoga\r", "\r", "2\r", "20\r"});
  run.run();
  EXPECT_EQ(run.activityTable().activities.size(), 1u);
  // 75 x 2 x 1/3 h = 50, and 75 x 1.3 x 23 2/3 h = 2307.5: 2357.5, to the
  // even 2358.
  EXPECT_EQ(run.dayRecord(kToday).field[2], 2358);
}

}  // namespace
}  // namespace din_test
