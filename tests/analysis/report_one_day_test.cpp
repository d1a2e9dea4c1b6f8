// Menu item 5, the one-day report: the date editor, the hardcopy question,
// the table on the screen row by row with its two pauses, the printed text,
// and the chosen day kept for the next run.
#include "report_fixture.hpp"

namespace anl_test::reports {
namespace {

using platform::NamedKey;

TEST(OneDayReport, AsksForTheDateFromTheDayShownLastThenForAHardcopy) {
  AnalysisRun run;
  startAtMenu(run);
  // Stops at the editor, which starts from day 5.
  ASSERT_EQ(oneDayReport(run, kDay, {}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), columns({{20, "Date to Display"}}));
  EXPECT_EQ(run.row(7), " 5  JAN  1990 Which is a FRIDAY");

  // Stops at the question.
  ASSERT_EQ(oneDayReport(run, kDay, {"\r"}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), "Hardcopy of one day output? ? <Y/N>");
  EXPECT_TRUE(colouredAs(run, 1, 1, 28, kFgWhite, kBgBlack));
  EXPECT_TRUE(colouredAs(run, 1, 29, 35, kFgGreen, kBgBlack));
  for (int r = 2; r <= 25; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
  // The question's line was ended.
  EXPECT_EQ(run.pc().cursorRow(), 2);
  EXPECT_EQ(run.pc().cursorColumn(), 1);
}

TEST(OneDayReport, ShowsTheDayOnTheScreenRowByRowUpToThePause) {
  AnalysisRun run;
  startAtMenu(run);
  ASSERT_EQ(oneDayReport(run, kDay, {"\r", "n"}).kind, Outcome::Kind::OutOfKeys);

  std::vector<std::string> expected = reportHeader();
  expected.push_back("Look at One Days Numerical Data of Vitamin and Calorie intake");
  expected.push_back(columns({{1, "John Smith"}, {51, " 5 JAN 1990"}}));
  expected.push_back(columns({{1, "ITEM"}, {40, "Today"}, {50, "Manual"}, {60, "RDA"}}));
  const std::vector<std::string> table = day5Table();
  for (std::size_t i = 0; i < kRowsBeforePause; ++i) expected.push_back(trimmed(table[i]));
  ASSERT_EQ(expected.size(), 22u);
  for (int r = 1; r <= 22; ++r) {
    EXPECT_EQ(run.row(r), expected[static_cast<std::size_t>(r - 1)]) << "row " << r;
    EXPECT_TRUE(colouredAs(run, r, 1, 80, kFgWhite, kBgBlack));
  }
  // The pause after Potassium, in green at column 13 of the next line.
  EXPECT_EQ(run.row(23), columns({{13, " PRESS ANY KEY"}}));
  EXPECT_TRUE(colouredAs(run, 23, 13, 26, kFgGreen, kBgBlack));
  EXPECT_EQ(run.row(24), "");
  EXPECT_EQ(run.backend().printJobs(), 0);
}

TEST(OneDayReport, ErasesThePausePromptUnderTheRestAndPausesAtTheEnd) {
  AnalysisRun run;
  startAtMenu(run);
  ASSERT_EQ(oneDayReport(run, kDay, {"\r", "\r", "q"}).kind, Outcome::Kind::OutOfKeys);

  // Eight rows after Sodium scrolled the screen by eight: the table runs
  // from row 1, Sodium stands where the first prompt was (row 23 - 8).
  const std::vector<std::string> table = day5Table();
  for (int r = 1; r <= 23; ++r) {
    EXPECT_EQ(run.row(r), trimmed(table[static_cast<std::size_t>(r - 1)])) << "row " << r;
    EXPECT_TRUE(colouredAs(run, r, 1, 80, kFgWhite, kBgBlack));
  }
  EXPECT_EQ(run.row(24), columns({{13, " PRESS ANY KEY"}}));
  EXPECT_TRUE(colouredAs(run, 24, 13, 26, kFgGreen, kBgBlack));

  // The last key returns to the menu.
  ASSERT_EQ(oneDayReport(run, kDay, {"\r", "\r", "q", "q"}).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.backend().keysLeft(), 0u);
}

TEST(OneDayReport, ADayWithoutEntriesShowsZerosBesideTheRequirements) {
  AnalysisRun run;
  startAtMenu(run);
  ASSERT_EQ(oneDayReport(run, kEmptyDay, {"\r", "n"}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(7), columns({{1, "John Smith"}, {51, " 6 JAN 1990"}}));
  EXPECT_EQ(run.row(9), trimmed(tableRow("Daily Calories", " 0 ", " 2400 ", " 2200 ")));
  EXPECT_EQ(run.row(11), trimmed(tableRow("Calories expended", " 0 ")));
  EXPECT_EQ(run.row(13), trimmed(tableRow("Fat --------------------(G", " 0 ", " 106 ", " 206 ")));
}

TEST(OneDayReport, TheChosenDayIsWhereTheNextReportStarts) {
  AnalysisRun run;
  startAtMenu(run);
  // Up on the day field: 6 JAN.
  ASSERT_EQ(oneDayReport(run, kDay, {NamedKey::Up, "\r", "n", "\r", "\r"}).kind,
            Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().lastOneDay, 6);

  script(run.keys(), {});
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::oneDayReport).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(7), " 6  JAN  1990 Which is a SATURDAY");
}

struct HardcopyAnswer {
  const char* name;
  std::vector<Key> keys;  // after the date editor's Enter
  bool printed;
};

class OneDayHardcopyAnswer : public ::testing::TestWithParam<HardcopyAnswer> {};

TEST_P(OneDayHardcopyAnswer, SendsTheReportToThePrinterOnlyForY) {
  const HardcopyAnswer& answer = GetParam();
  AnalysisRun run;
  startAtMenu(run);
  std::vector<Key> keys{"\r"};
  keys.insert(keys.end(), answer.keys.begin(), answer.keys.end());
  const Outcome outcome = oneDayReport(run, kDay, keys);
  if (answer.printed) {
    // Done without a pause; the report is on paper, not on the screen.
    EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
    EXPECT_EQ(run.backend().printJobs(), 1);
    EXPECT_EQ(linesOf(run.backend().printerText()).size(), 32u);
  } else {
    // Waiting at the pause after Potassium.
    EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
    EXPECT_EQ(run.backend().printJobs(), 0);
    EXPECT_EQ(run.row(23), columns({{13, " PRESS ANY KEY"}}));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, OneDayHardcopyAnswer,
    ::testing::Values(HardcopyAnswer{"UpperY", {"Y"}, true}, HardcopyAnswer{"LowerY", {"y"}, true},
                      HardcopyAnswer{"N", {"N"}, false}, HardcopyAnswer{"Enter", {"\r"}, false},
                      HardcopyAnswer{"OtherKeysIgnoredThenY", {"x", " ", "1", "y"}, true},
                      HardcopyAnswer{"OtherKeysIgnoredThenN", {"x", "n"}, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OneDayReport, PrintsTheWholeReportWithNoPauseAndNoPageControl) {
  AnalysisRun run;
  startAtMenu(run);
  // Nothing waits after the answer: the run ends at once.
  ASSERT_EQ(oneDayReport(run, kDay, {"\r", "y"}).kind, Outcome::Kind::Ended);

  std::string expected;
  for (const std::string& line : reportHeader()) expected += line + "\n";
  expected += "Look at One Days Numerical Data of Vitamin and Calorie intake\n";
  expected += columns({{1, "John Smith"}, {51, " 5 JAN 1990 "}}) + "\n";
  expected += columns({{1, "ITEM   "}, {40, "Today"}, {50, "Manual"}, {60, "RDA"}}) + "\n";
  expected += "\n";
  for (const std::string& line : day5Table()) expected += line + "\n";
  EXPECT_EQ(run.backend().printerText(), expected);
  EXPECT_EQ(run.backend().printJobs(), 1);

  // The screen was cleared for the report and stays empty.
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
}

struct NameCase {
  const char* name;
  std::string name1;
  std::string name2;
  std::vector<std::string> lines;  // the name line(s) as printed
};

class OneDayNameLine : public ::testing::TestWithParam<NameCase> {};

TEST_P(OneDayNameLine, PutsTheDateAtColumn51OrOnTheNextLine) {
  const NameCase& c = GetParam();
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("2", "VERSION 2.3A",
                                    {{c.name1, c.name2, std::string(kStoredBlanks), "JOHN"}}));
  run.writeData("JOHN", reportData());
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_EQ(oneDayReport(run, kDay, {"\r", "y"}).kind, Outcome::Kind::Ended);

  const std::vector<std::string> lines = linesOf(run.backend().printerText());
  ASSERT_GT(lines.size(), 6 + c.lines.size());
  for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(lines[6 + i], c.lines[i]);
  EXPECT_EQ(lines[6 + c.lines.size()].substr(0, 7), "ITEM   ");
}

const std::string k25A(25, 'A');
const std::string k24A(24, 'A');
const std::string k25B(25, 'B');

INSTANTIATE_TEST_SUITE_P(Names, OneDayNameLine,
                         ::testing::Values(
                             // 24 + 1 + 25 = 50 columns: the date follows at column 51.
                             NameCase{
                                 "FiftyColumns", k24A, k25B, {k24A + " " + k25B + " 5 JAN 1990 "}},
                             // 51 columns: past column 51, so the date goes to the next line.
                             NameCase{"FiftyOneColumns",
                                      k25A,
                                      k25B,
                                      {k25A + " " + k25B, std::string(50, ' ') + " 5 JAN 1990 "}}),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace anl_test::reports

namespace anl_test::reports {
namespace {

struct CtrlCCase {
  const char* name;
  bool range;
  std::vector<Key> keys;  // Ctrl-C is the last
};

class ReportCtrlC : public ::testing::TestWithParam<CtrlCCase> {};

TEST_P(ReportCtrlC, EndsTheProgramAtOnce) {
  const CtrlCCase& c = GetParam();
  AnalysisRun run;
  startAtMenu(run);
  analysis::Nm2Anl& anl = run.anl();
  anl.lastOneDay = kDay;
  anl.startDay = kDay;
  anl.stopDay = kDay;
  script(run.keys(), c.keys);
  bool returned = false;
  const Outcome outcome = run.call([&] {
    if (c.range) {
      anl.rangeReport();
    } else {
      anl.oneDayReport();
    }
    returned = true;
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_FALSE(returned);
  EXPECT_EQ(run.backend().printJobs(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, ReportCtrlC,
    ::testing::Values(CtrlCCase{"OneDayQuestion", false, {"\r", "\x03"}},
                      CtrlCCase{"OneDayFirstPause", false, {"\r", "n", "\x03"}},
                      CtrlCCase{"OneDayLastPause", false, {"\r", "n", " ", "\x03"}},
                      CtrlCCase{"RangeQuestion", true, {"\x03"}},
                      CtrlCCase{"RangeFirstPause", true, {"n", "\x03"}},
                      CtrlCCase{"RangeLastPause", true, {"n", " ", "\x03"}}),
    [](const auto& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace anl_test::reports
