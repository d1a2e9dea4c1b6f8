// Menu item 2: the start and the last date of the analysis. The headless
// clock stands at 15 March 1990 (day 74); the date editor starts on the
// day field, Right moves to the month and then the year, Up adds one.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

struct RangeCase {
  const char* name;
  std::vector<Key> startKeys;  // in the first date editor, Enter included
  std::vector<Key> stopKeys;   // in the second
  int startDay;
  int stopDay;
  const char* startText;
  const char* stopText;
  int startFirstSunday;
  friend void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }
};

std::vector<Key> repeat(NamedKey key, int times, std::vector<Key> then) {
  std::vector<Key> keys(static_cast<std::size_t>(times), Key(key));
  keys.insert(keys.end(), then.begin(), then.end());
  return keys;
}

class AnalysisRange : public ::testing::TestWithParam<RangeCase> {};

TEST_P(AnalysisRange, KeepsBothDatesWithTheStopNeverBeforeTheStart) {
  const RangeCase& c = GetParam();
  AnalysisRun run;
  run.installStandard();
  run.keys().type("2");
  script(run.keys(), c.startKeys);
  script(run.keys(), c.stopKeys);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());
  const analysis::Nm2Anl& anl = run.anl();
  EXPECT_EQ(anl.startDay, c.startDay);
  EXPECT_EQ(anl.stopDay, c.stopDay);
  EXPECT_EQ(anl.startDateText, c.startText);
  EXPECT_EQ(anl.stopDateText, c.stopText);
  EXPECT_EQ(anl.startFirstSunday, c.startFirstSunday);
  EXPECT_EQ(anl.lastOneDay, 74);  // the one-day report's day is not the range's
  EXPECT_EQ(run.row(9).substr(50), std::string(c.startText) + " to " + c.stopText);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AnalysisRange,
    ::testing::Values(
        // 1 January 1990 was a Monday: the first Sunday is day 7.
        RangeCase{"EnterTwiceKeepsToday",
                  {NamedKey::Enter},
                  {NamedKey::Enter},
                  74,
                  74,
                  " 15 MAR 1990",
                  " 15 MAR 1990",
                  7},
        RangeCase{"ARealRange",
                  {NamedKey::Enter},
                  repeat(NamedKey::Up, 10, {NamedKey::Enter}),
                  74,
                  84,
                  " 15 MAR 1990",
                  " 25 MAR 1990",
                  7},
        // The stop editor starts from the old stop date, not the new start.
        RangeCase{"StopBeforeStartShrinksToTheStartDay",
                  repeat(NamedKey::Up, 5, {NamedKey::Enter}),
                  {NamedKey::Enter},
                  79,
                  79,
                  " 20 MAR 1990",
                  " 20 MAR 1990",
                  7},
        RangeCase{"StopEqualToStart", repeat(NamedKey::Up, 3, {NamedKey::Enter}),
                  repeat(NamedKey::Up, 3, {NamedKey::Enter}), 77, 77, " 18 MAR 1990",
                  " 18 MAR 1990", 7},
        // 20 December 1990 to 10 January 1991: day 354 to day 10 of its own
        // year, so the range becomes the start day alone.
        RangeCase{
            "AcrossTheNewYearShrinksToTheStartDay",
            {NamedKey::Right, NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Up,
             NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Left, NamedKey::Up,
             NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Up, NamedKey::Enter},
            {NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down,
             NamedKey::Right, NamedKey::Down, NamedKey::Down, NamedKey::Right, NamedKey::Up,
             NamedKey::Enter},
            354,
            354,
            " 20 DEC 1990",
            " 20 DEC 1990",
            7},
        // 1 January 1991 was a Tuesday: the first Sunday is day 6. The two
        // dates share day number 74, so nothing shrinks.
        RangeCase{"StartInTheNextYear",
                  {NamedKey::Right, NamedKey::Right, NamedKey::Up, NamedKey::Enter},
                  {NamedKey::Enter},
                  74,
                  74,
                  " 15 MAR 1991",
                  " 15 MAR 1990",
                  6}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AnalysisRangeDialogue, AsksForTheStartThenTheLastDate) {
  AnalysisRun run;
  run.installStandard();
  run.keys().type("2");
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(run.screenShows("Date to start the analysis"));

  run.keys().press(NamedKey::Enter);
  ASSERT_EQ(run.call([&] { run.anl().setAnalysisRange(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(run.screenShows("Last date to include in the analysis"));
}

}  // namespace
}  // namespace anl_test
