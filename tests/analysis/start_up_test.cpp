// The start-up of NM2-ANL: the configuration verdict, today as the range,
// the values the menu items start from.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

TEST(StartUp, WithoutAConfigurationFileWarnsAndStartsNumo) {
  AnalysisRun run;
  run.installNumo();
  run.keys().type(kGiveUp);  // at the disk prompt for NM2-FIG.CNF
  const Outcome outcome = run.run();
  EXPECT_EQ(outcome.kind, Outcome::Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_TRUE(run.screenShows(" Without a configuration file, nothing will work"));
}

TEST(StartUp, AConfigurationOfAnotherVersionIsReportedAfterTheSearch) {
  AnalysisRun run;
  run.installNumo();
  run.configure({.version = "VERSION 3.0A"});
  // The directories of an out-of-date configuration are not read: the
  // personnel file is looked for in the current directory.
  run.write("DIETPRS.PRS", personnelBytes("2", "VERSION 2.3A", {{"John", "Smith", "", "JOHN"}}));
  const WrittenText& written = run.recordWrittenText();
  const Outcome outcome = run.run();

  EXPECT_EQ(outcome.kind, Outcome::Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  const auto searched = written.text.find("Searching for default individual to work");
  const auto verdict = written.text.find(" Configuration file is non current version");
  const auto leaving = written.text.find("Returning to NUMO Central Menu");
  ASSERT_NE(searched, std::string::npos);
  ASSERT_NE(verdict, std::string::npos);
  ASSERT_NE(leaving, std::string::npos);
  EXPECT_LT(searched, verdict);
  EXPECT_LT(verdict, leaving);
  EXPECT_FALSE(written.contains(" no Configuration file"));
}

struct TodayCase {
  platform::CivilTime clock;
  int dayNumber;
  const char* text;
};

class Today : public ::testing::TestWithParam<TodayCase> {};

TEST_P(Today, IsTheRangeAndTheOneDayReportsStart) {
  platform::headless::Options options;
  options.wallClockStart = GetParam().clock;
  AnalysisRun run(options);
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  const analysis::Nm2Anl& anl = run.anl();
  EXPECT_EQ(anl.startDay, GetParam().dayNumber);
  EXPECT_EQ(anl.stopDay, GetParam().dayNumber);
  EXPECT_EQ(anl.lastOneDay, GetParam().dayNumber);
  EXPECT_EQ(anl.startDateText, GetParam().text);
  EXPECT_EQ(anl.stopDateText, GetParam().text);
  EXPECT_EQ(anl.startFirstSunday, 0);
  EXPECT_EQ(run.row(9).substr(50), std::string(GetParam().text) + " to " + GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Dates, Today,
                         ::testing::Values(TodayCase{{1990, 3, 15, 10, 20, 30}, 74, " 15 MAR 1990"},
                                           TodayCase{
                                               {1992, 12, 31, 23, 59, 0}, 366, " 31 DEC 1992"},
                                           TodayCase{{2000, 1, 1, 0, 0, 5}, 1, " 1 JAN 2000"}));

TEST(StartUp, BeginsInHighResolutionWithEveryGraphItemChosen) {
  AnalysisRun run;
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  const analysis::Nm2Anl& anl = run.anl();
  EXPECT_EQ(anl.screenResolution, 2);
  EXPECT_EQ(anl.graphWidth, 640);
  EXPECT_EQ(anl.graphHeight, 200);
  EXPECT_EQ(anl.cellHeight, 8);
  EXPECT_EQ(anl.itemCount, 24);
  for (int k = 1; k <= 30; ++k) EXPECT_EQ(anl.graphItemChosen[k], "Y") << "item " << k;
  EXPECT_EQ(run.common().versionText, "VERSION 2.3A");
  EXPECT_EQ(run.common().menuProgram, "NUMO.EXE");
  // The item tables are filled before the menu is first shown.
  EXPECT_EQ(anl.itemLabel[1], "Estimated Calorie needs");
  EXPECT_EQ(anl.itemLabel[24], "VIT. D **---------------(IU");
  EXPECT_EQ(anl.graphTitle[4], "Calories Eaten");
  EXPECT_EQ(anl.dailyCaloriesLabel, "Daily Calories");
}

}  // namespace
}  // namespace anl_test
