// A printer that cannot be opened or written: the failure reaches the
// common error trap, which shows the error number, waits for Enter and
// stops the program with the number and its meaning.
#include "report_fixture.hpp"

namespace anl_test::reports {
namespace {

struct PrinterFailure {
  const char* name;
  bool range;     // the range report, else the one-day report
  bool failOpen;  // else the write fails
  int error;
  const char* message;
};

class ReportPrinterFailure : public ::testing::TestWithParam<PrinterFailure> {};

Outcome runReport(AnalysisRun& run, const PrinterFailure& c, const std::vector<Key>& after) {
  std::vector<Key> keys{"y"};
  keys.insert(keys.end(), after.begin(), after.end());
  if (c.range) return rangeReport(run, kDay, kDay + 4, keys);
  keys.insert(keys.begin(), "\r");  // the date editor
  return oneDayReport(run, kDay, keys);
}

void failPrinter(AnalysisRun& run, const PrinterFailure& c) {
  if (c.failOpen) {
    run.backend().failPrinterOpen(c.error);
  } else {
    run.backend().failPrinterWrite(c.error);
  }
}

TEST_P(ReportPrinterFailure, ShowsTheErrorNumberAndStopsTheProgram) {
  const PrinterFailure& c = GetParam();
  {
    // The error screen: the number alone, waiting for a line.
    AnalysisRun run;
    startAtMenu(run);
    failPrinter(run, c);
    ASSERT_EQ(runReport(run, c, {}).kind, Outcome::Kind::OutOfKeys);
    EXPECT_EQ(run.row(1), " " + std::to_string(c.error));
    for (int r = 2; r <= 25; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
  }
  // Enter: the program stops, naming the error once more.
  AnalysisRun run;
  startAtMenu(run);
  failPrinter(run, c);
  const Outcome outcome = runReport(run, c, {"\r"});
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(run.row(1), " " + std::to_string(c.error));
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), c.message);
  EXPECT_EQ(run.backend().printJobs(), 0);
  EXPECT_EQ(run.backend().printerText(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ReportPrinterFailure,
    ::testing::Values(PrinterFailure{"OneDayOpen", false, true, 25, "Error 25: Device fault"},
                      PrinterFailure{"OneDayWrite", false, false, 57, "Error 57: Device I/O error"},
                      PrinterFailure{"RangeOpen", true, true, 25, "Error 25: Device fault"},
                      PrinterFailure{"RangeWrite", true, false, 57, "Error 57: Device I/O error"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ReportPrinterFailure, WithoutTheErrorTrapStopsAtOnce) {
  AnalysisRun run;
  startAtMenu(run);
  run.pc().onErrorOff();
  run.backend().failPrinterOpen(25);
  const Outcome outcome = rangeReport(run, kDay, kDay, {"y"});
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_TRUE(run.screenShows("Error 25: Device fault"));
  EXPECT_EQ(run.backend().keysLeft(), 0u);
}

}  // namespace
}  // namespace anl_test::reports
