// The two reports on their explicit inputs: what they read of the person's
// days, and what they print of the inputs they are given.
#include "analysis/report_parts.hpp"
#include "inputs_fixture.hpp"
#include "report_fixture.hpp"

namespace analysis {
namespace {

using anl_test::reports::columns;
using anl_test::reports::linesOf;
using anl_test::reports::tableRow;
using platform::headless::Outcome;

class ReportOnInputs : public InputsFixture {};

TEST_F(ReportOnInputs, RangeReportReadsEachDayOnceAndPrintsItsInputs) {
  // Protein: 60 on the first day of the range, 100 on the other 41 days.
  day(startDay_).field[5] = 60;
  backend_.type("y");
  const Outcome outcome = run([this] { report::rangeReport(common_, reportInputs()); });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);

  std::vector<int> expected;
  for (int d = startDay_; d <= stopDay_; ++d) expected.push_back(d);
  EXPECT_EQ(daysRead_, expected);

  const std::vector<std::string> lines = linesOf(backend_.printerText());
  ASSERT_GE(lines.size(), 14U);
  EXPECT_EQ(lines[7], columns({{1, "ANN SMITH"}, {51, " 10 MAR 1990 to 20 APR 1990"}}));
  EXPECT_EQ(lines[10], tableRow("Daily Calories", " 100 ", " 101 ", " 201 "));
  EXPECT_EQ(lines[11], tableRow("Weight", " 100 ", " 104 ", " 204 "));
  EXPECT_EQ(lines[13], tableRow(common::kItemLabels[4], " 99 ", " 105 ", " 205 "));  // 4060 / 42
}

TEST_F(ReportOnInputs, OneDayReportPrintsTheDayItIsGiven) {
  day(74).field[4] = 2345;
  const common::EnteredDate shown{74, {3, 15, 1990}, " 15 MAR 1990"};
  backend_.type("y");
  run([&] { report::oneDayReport(common_, reportInputs(), shown); });
  EXPECT_EQ(daysRead_, std::vector<int>{74});
  const std::vector<std::string> lines = linesOf(backend_.printerText());
  ASSERT_GE(lines.size(), 10U);
  // The date is printed from its parts, each number in standard form.
  EXPECT_EQ(lines[6], columns({{1, "ANN SMITH"}, {51, " 15 MAR 1990 "}}));
  EXPECT_EQ(lines[9], tableRow("Daily Calories", " 2345 ", " 101 ", " 201 "));
}

}  // namespace
}  // namespace analysis
