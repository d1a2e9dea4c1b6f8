// Item 5, the day's weight, and item 2, the date: several days in one
// session, and the year rule (a day of another year than the data file's
// is refused, with the way to start a new year).
#include <variant>

#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

TEST(Weight, IsPutInAndReplaced) {
  DiaryRun run;
  run.installStandard();
  script(run.keys(), {"5", "181.5\r"});
  run.run();
  EXPECT_EQ(run.row(24), "The day's weight is 181.5 LB");
  // 181.5 goes to the even 182; a day of a weight alone is a day of rest.
  person_data::FieldRecord day = run.dayRecord(kToday);
  EXPECT_EQ(day.field[3], 182);
  EXPECT_EQ(day.field[2], 2340);

  script(run.keys(), {"5", "180\r"});
  run.run();
  const std::vector<journal::Entry> weight{journal::WeightEntry{180000}};
  EXPECT_EQ(run.journalOf().days.at(0).entries, weight);
  EXPECT_EQ(run.dayRecord(kToday).field[3], 180);
}

TEST(Weight, IsRefusedWhenZeroOrBeyondARecord) {
  DiaryRun run;
  run.installStandard();
  script(run.keys(), {"5", "0\r"});
  run.run();
  EXPECT_EQ(run.message(), "Refused: the amount is zero");
  script(run.keys(), {"5", "40000\r"});
  run.run();
  EXPECT_EQ(run.message(), "Refused: the largest amount is 32767 LB");
  EXPECT_FALSE(std::filesystem::exists(run.directory() / "DIET" / "JOHN.JRN"));
}

TEST(Weight, IsInTheInstallationsUnit) {
  DiaryRun run;
  test_support::Configuration config;
  config.note = "KGCM1";
  run.installStandard(config);
  script(run.keys(), {"5"});
  run.run();
  EXPECT_TRUE(run.screenShows(" The day's weight in kilograms:")) << run.dump();
}

TEST(Date, SeveralDaysInOneSession) {
  DiaryRun run;
  run.installStandard();
  // The day before today, a food; the day after, another.
  script(run.keys(), {"2", NamedKey::Down, "\r"});
  script(run.keys(), foodInServings("oat", "1"));
  script(run.keys(), {"2", NamedKey::Up, NamedKey::Up, "\r"});
  script(run.keys(), foodInServings("milk", "1"));
  run.run();
  EXPECT_EQ(run.row(9), "   2 -  Change the Date of the Day: now  16 MAR 1990");
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 2u);
  EXPECT_EQ(kept.days[0].number, kToday - 1);
  EXPECT_EQ(kept.days[1].number, kToday + 1);
  EXPECT_EQ(run.dayRecord(kToday - 1).field[4], 166);
  EXPECT_EQ(run.dayRecord(kToday).field[4], 0);
  EXPECT_EQ(run.dayRecord(kToday + 1).field[4], 149);
}

TEST(Date, OfAnotherYearThanTheDataFilesIsRefused) {
  DiaryRun run;
  run.installStandard();
  // The year field, one up: 1991.
  script(run.keys(), {"2", NamedKey::Right, NamedKey::Right, NamedKey::Up, "\r"});
  run.run();
  EXPECT_EQ(run.message(),
            "The data file holds 1990, not 1991: start a new year with NUMO's Utilities, item 1");
  script(run.keys(), {"x"});
  run.run();
  EXPECT_EQ(run.row(9), "   2 -  Change the Date of the Day: now  15 MAR 1990");
}

TEST(Date, TodayInAFileOfAnotherYearIsNamedAndNothingIsWritten) {
  DiaryRun run;
  run.installStandard();
  DataFile old = johnsData();
  old.version("VERSION 2.3A1989");
  run.writeData("JOHN", old);
  const std::string before = run.fileBytes("DIET/JOHN.PRS");
  script(run.keys(), {""});
  run.run();
  EXPECT_EQ(run.row(17),
            "The data file holds 1989, not 1990: start a new year with NUMO's Utilities,");
  EXPECT_EQ(run.row(18), "item 1");
  script(run.keys(), {"3"});
  run.run();
  EXPECT_NE(run.message().find("holds 1989, not 1990"), std::string::npos) << run.message();
  EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), before);
}

TEST(Date, AFileWithoutAYearTakesTheYearOfItsFirstDay) {
  DiaryRun run;
  run.installStandard();
  DataFile undated = johnsData();
  undated.version("VERSION 2.3A");
  run.writeData("JOHN", undated);
  script(run.keys(), {"5", "170\r"});
  run.run();
  const std::string data = run.fileBytes("DIET/JOHN.PRS");
  EXPECT_EQ(data.substr(std::size_t{371} * 60, 16), "VERSION 2.3A1990");
  EXPECT_EQ(run.journalOf().year, kYear);
}

}  // namespace
}  // namespace din_test
