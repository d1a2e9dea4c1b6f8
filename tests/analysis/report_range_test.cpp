// Menu item 6, the range-of-days averages report: the question, the
// patience lines and the progress line, the averages, the screen with its
// pauses and the printed text.
#include "report_fixture.hpp"

namespace anl_test::reports {
namespace {

TEST(RangeReport, AsksForAHardcopyWithoutEndingTheLine) {
  AnalysisRun run;
  startAtMenu(run);
  ASSERT_EQ(rangeReport(run, kDay, kDay, {}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), "Hardcopy of multi day output? <Y/N>");
  EXPECT_TRUE(colouredAs(run, 1, 1, 29, kFgWhite, kBgBlack));
  EXPECT_TRUE(colouredAs(run, 1, 30, 35, kFgGreen, kBgBlack));
  EXPECT_EQ(run.pc().cursorRow(), 1);
  EXPECT_EQ(run.pc().cursorColumn(), 36);
}

struct Progress {
  const char* name;
  int startDay;
  int stopDay;
  int resolution;
  const char* answer;
  std::string valuesLine;
  int hyphens;
  int dots;
};

class RangeReportProgress : public ::testing::TestWithParam<Progress> {};

TEST_P(RangeReportProgress, ShowsThePatienceLinesAndTheProgressLineOnTheScreen) {
  const Progress& c = GetParam();
  AnalysisRun run;
  startAtMenu(run);
  run.anl().screenResolution = c.resolution;
  ScreenRecord screen(run);
  ASSERT_NE(rangeReport(run, c.startDay, c.stopDay, {c.answer}).kind, Outcome::Kind::Started);

  // What stood on the screen when it was cleared after the reading, the
  // last clear of the run.
  ASSERT_FALSE(screen.beforeClear.empty());
  const ScreenRecord::BeforeClear& shown = screen.beforeClear.back();
  const ScreenRecord::Rows& rows = shown.rows;
  EXPECT_EQ(rows[1], "Hardcopy of multi day output? <Y/N>");
  for (int r : {2, 3, 4}) EXPECT_EQ(rows[r], "") << "row " << r;
  EXPECT_EQ(rows[5], "Please have patience.  I am reading and averaging");
  EXPECT_EQ(rows[6], c.valuesLine);
  EXPECT_EQ(shown.count(24, '-'), c.hyphens);
  EXPECT_EQ(shown.count(24, '.'), c.dots);
  // The dots start at column 1, over the hyphens.
  const int length = std::max(c.hyphens, c.dots);
  EXPECT_EQ(rows[24], std::string(static_cast<std::size_t>(c.dots), '.') +
                          std::string(static_cast<std::size_t>(length - c.dots), '-'));
}

constexpr int kHigh = 2, kMedium = 1;

INSTANTIATE_TEST_SUITE_P(
    Ranges, RangeReportProgress,
    ::testing::Values(
        Progress{"OneDay", 10, 10, kHigh, "n", " 24  different values", 0, 1},
        Progress{"SixDaysHigh", 1, 6, kHigh, "n", " 144  different values", 1, 1},
        Progress{"SixDaysMedium", 1, 6, kMedium, "n", " 144  different values", 0, 1},
        Progress{"FiftyOneDaysHigh", 1, 51, kHigh, "n", " 1224  different values", 10, 10},
        Progress{"FiftyOneDaysMediumIsHalf", 1, 51, kMedium, "n", " 1224  different values", 5, 10},
        Progress{"NoDotBeforeADayNumberDivisibleByFive", 11, 14, kHigh, "n",
                 " 96  different values", 1, 0},
        Progress{"AlsoForThePrinter", 1, 51, kMedium, "y", " 1224  different values", 5, 10}),
    [](const auto& param) { return std::string(param.param.name); });

// Each item's two day values and their average.
struct Average {
  int item;
  int first;
  int second;
  const char* shown;
};

TEST(RangeReport, RoundsTheAveragesToTheNearestWithHalvesToEven) {
  const std::vector<Average> averages{
      {5, 12, 13, " 12 "},              // 12.5
      {6, 13, 14, " 14 "},              // 13.5
      {7, -2, -3, "-2 "},               // -2.5
      {8, -3, -4, "-4 "},               // -3.5
      {9, 0, 1, " 0 "},                 // 0.5
      {10, 1, 2, " 2 "},                // 1.5
      {11, 0, -1, " 0 "},               // -0.5
      {12, 10, 13, " 12 "},             // 11.5
      {13, 32767, 32766, " 32766 "},    // 32766.5
      {14, -32768, -32767, "-32768 "},  // -32767.5
      {15, 100, 100, " 100 "},
  };
  DataFile data = reportData();
  for (const Average& a : averages) data.field(21, a.item, a.first).field(22, a.item, a.second);
  AnalysisRun run;
  startAtMenu(run, data);
  ASSERT_EQ(rangeReport(run, 21, 22, {"y"}).kind, Outcome::Kind::Ended);

  // The table follows the header (5), the range section with the headings
  // (5 on paper); item k >= 5 is table row k - 2.
  const std::vector<std::string> lines = linesOf(run.backend().printerText());
  for (const Average& a : averages) {
    const std::size_t at = 10 + static_cast<std::size_t>(a.item) - 2;
    ASSERT_LT(at, lines.size());
    const std::string& label = run.anl().itemLabel[static_cast<std::size_t>(a.item)];
    EXPECT_EQ(lines[at].substr(0, label.size()), label);
    EXPECT_EQ(lines[at].substr(39, std::string_view(a.shown).size()), a.shown) << "item " << a.item;
  }
}

TEST(RangeReport, AveragesAWholeLeapYearExactly) {
  // 1992: day 366 is 31 DEC.
  platform::headless::Options options;
  options.wallClockStart = {1992, 3, 15, 10, 20, 30};
  AnalysisRun run(options);
  DataFile data = reportData();
  for (int d = 1; d <= 366; ++d) {
    data.field(d, 4, 32767)                       // average 32767
        .field(d, 3, -32768)                      // average -32768
        .field(d, 2, d % 2 == 0 ? 32767 : 32766)  // sum 11992539, average 32766.5
        .field(d, 5, d == 366 ? -32767 : -32768)  // average -32767.997
        .field(d, 6, d <= 183 ? 1 : 0);           // average 0.5
  }
  startAtMenu(run, data);
  ASSERT_EQ(rangeReport(run, 1, 366, {"y"}, " 1 JAN 1992", " 31 DEC 1992").kind,
            Outcome::Kind::Ended);
  const std::vector<std::string> lines = linesOf(run.backend().printerText());
  ASSERT_GE(lines.size(), 15u);
  EXPECT_EQ(lines[7], columns({{1, "John Smith"}, {51, " 1 JAN 1992 to 31 DEC 1992"}}));
  EXPECT_EQ(lines[10], tableRow("Daily Calories", " 32767 ", " 2400 ", " 2200 "));
  EXPECT_EQ(lines[11], tableRow("Weight", "-32768 ", " 150 ", " 160 "));
  EXPECT_EQ(lines[12], tableRow("Calories expended", " 32766 "));
  EXPECT_EQ(lines[13], tableRow("Protein ----------------(G", "-32768 ", "-3 ", " 205 "));
  EXPECT_EQ(lines[14], tableRow("Fat --------------------(G", " 0 ", " 106 ", " 206 "));
}

TEST(RangeReport, OnTheScreenPausesAfterPotassiumAndAtTheEnd) {
  AnalysisRun run;
  startAtMenu(run);
  run.anl().startDateText = " 5 JAN 1990";
  run.anl().stopDateText = " 5 JAN 1990";
  ASSERT_EQ(rangeReport(run, kDay, kDay, {"\r"}).kind, Outcome::Kind::OutOfKeys);

  // A one-day range shows that day's values unchanged.
  std::vector<std::string> expected = reportHeader();
  expected.push_back("Daily average of Calories and Vitamins");
  expected.push_back("");
  expected.push_back(columns({{1, "John Smith"}, {51, " 5 JAN 1990 to 5 JAN 1990"}}));
  expected.push_back(columns({{1, "ITEM"}, {40, "Average"}, {50, "Manual"}, {60, "RDA"}}));
  const std::vector<std::string> table = day5Table();
  for (std::size_t i = 0; i < kRowsBeforePause; ++i) expected.push_back(trimmed(table[i]));
  ASSERT_EQ(expected.size(), 23u);
  for (int r = 1; r <= 23; ++r) {
    EXPECT_EQ(run.row(r), expected[static_cast<std::size_t>(r - 1)]) << "row " << r;
  }
  EXPECT_EQ(run.row(24), columns({{13, " PRESS ANY KEY"}}));
  EXPECT_TRUE(colouredAs(run, 24, 13, 26, kFgGreen, kBgBlack));

  // After the key the prompt is gone under the rest of the table; the
  // last pause stands below the last row.
  ASSERT_EQ(rangeReport(run, kDay, kDay, {"\r", " "}).kind, Outcome::Kind::OutOfKeys);
  for (int r = 1; r <= 23; ++r) {
    EXPECT_EQ(run.row(r), trimmed(table[static_cast<std::size_t>(r - 1)])) << "row " << r;
    EXPECT_TRUE(colouredAs(run, r, 1, 80, kFgWhite, kBgBlack));
  }
  EXPECT_EQ(run.row(24), columns({{13, " PRESS ANY KEY"}}));
  EXPECT_TRUE(colouredAs(run, 24, 13, 26, kFgGreen, kBgBlack));
  EXPECT_EQ(run.backend().printJobs(), 0);

  ASSERT_EQ(rangeReport(run, kDay, kDay, {"n", " ", " "}).kind, Outcome::Kind::Ended);
}

TEST(RangeReport, PrintsTheWholeReportWithTheEmptyLineBeforeTheHeadings) {
  AnalysisRun run;
  startAtMenu(run);
  ASSERT_EQ(rangeReport(run, kDay, kDay, {"Y"}, " 5 JAN 1990", " 5 JAN 1990").kind,
            Outcome::Kind::Ended);

  std::string expected;
  for (const std::string& line : reportHeader()) expected += line + "\n";
  expected += "Daily average of Calories and Vitamins\n";
  expected += "\n";
  expected += columns({{1, "John Smith"}, {51, " 5 JAN 1990 to 5 JAN 1990"}}) + "\n";
  expected += "\n";
  expected += columns({{1, "ITEM   "}, {40, "Average"}, {50, "Manual"}, {60, "RDA"}}) + "\n";
  for (const std::string& line : day5Table()) expected += line + "\n";
  EXPECT_EQ(run.backend().printerText(), expected);
  EXPECT_EQ(run.backend().printJobs(), 1);
  // The screen was cleared after the reading and stays empty.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
}

}  // namespace
}  // namespace anl_test::reports
