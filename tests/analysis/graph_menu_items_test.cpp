// Menu items 3 and 4 in the analysis program: the marks kept on the program
// state, and graphs drawn from the person's data file.
#include <gtest/gtest.h>

#include <string>

#include "analysis_harness.hpp"

namespace anl_test {
namespace {

TEST(GraphMenuItems, SelectionKeepsTheMarksForTheRun) {
  AnalysisRun run;
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());
  run.keys().type("N").press(NamedKey::F10).type("y").press(NamedKey::F10);
  EXPECT_EQ(run.menuItem(&analysis::Nm2Anl::selectGraphItems).kind, Outcome::Kind::Ended);
  const auto& chosen = run.anl().graphItemChosen;
  for (int k = 1; k <= 30; ++k) {
    EXPECT_EQ(chosen[static_cast<std::size_t>(k)], k == 15 || k == 24 ? "N" : "Y") << k;
  }
}

// Today is 15 March; the range today to today is graphed over March, whose
// first day is day 60 in 1990 and day 61 in 1992.
TEST(GraphMenuItems, GraphRunDrawsThePersonsDaysOverTheMonthOfTheRange) {
  struct Case {
    int year;
    const char* topLabel;  // day 60 (weight 300) counts only in 1990
  };
  for (const Case& c : {Case{1990, " 315 "}, Case{1992, " 168 "}}) {
    SCOPED_TRACE(c.year);
    platform::headless::Options options;
    options.wallClockStart = {c.year, 3, 15, 10, 0, 0};
    AnalysisRun run(options);
    run.installStandard();
    DataFile data = johnsData();  // RDA ideal weight 204, manual 104
    for (int d = 1; d <= 120; ++d) data.field(d, 3, 155);
    data.field(60, 3, 300);
    run.writeData("JOHN", data);
    ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
    ASSERT_TRUE(run.showsMainMenu());
    run.anl().graphItemChosen.fill("N");
    run.anl().graphItemChosen[3] = "Y";

    run.keys().type("x");
    EXPECT_EQ(run.menuItem(&analysis::Nm2Anl::graphRun).kind, Outcome::Kind::Ended);
    EXPECT_EQ(run.keys().keysLeft(), 0u);
    EXPECT_EQ(run.pc().currentScreenMode(), 2);
    EXPECT_EQ(run.text(24, 39, 14), "Current Weight");
    EXPECT_EQ(run.text(22, 12, 3), "MAR");
    EXPECT_EQ(run.text(22, 76, 3), "APR");
    EXPECT_EQ(run.text(2, 8, 5), c.topLabel);
    EXPECT_EQ(run.text(2, 42, 10), "John Smith");  // (92 - 9) / 2 = 41.5 -> 42
    EXPECT_EQ(run.text(23, 5, 25), "Press any key to continue");
    // The manual ideal weight lies below the scale, on the bottom edge.
    EXPECT_EQ(run.text(20, 14, 8), "REC 104 ");
  }
}

}  // namespace
}  // namespace anl_test
