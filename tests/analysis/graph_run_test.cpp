// The graph run on the headless PC: the range it reads, the progress line,
// the paging between pages and the end of the run.
#include "analysis/graph_run.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/graph_range.hpp"
#include "inputs_fixture.hpp"

namespace analysis {
namespace {

using platform::headless::Outcome;

class GraphRunTest : public InputsFixture {
 protected:
  void medium() { screenResolution_ = 1; }
  Outcome run() {
    return InputsFixture::run([this] { runGraphs(common_, graphInputs()); });
  }
  int pixelsSet() const {
    int n = 0;
    for (std::uint8_t p : pc_.graphicsScreen().pixels()) n += p != 0;
    return n;
  }
};

TEST_F(GraphRunTest, NoItemChosenAsksAtOnceToContinue) {
  backend_.type("x");
  EXPECT_EQ(run().kind, Outcome::Kind::Ended);
  EXPECT_EQ(backend_.keysLeft(), 0u);
  EXPECT_EQ(pc_.currentScreenMode(), 2);
  EXPECT_EQ(text(23, 5, 25), "Press any key to continue");
  EXPECT_EQ(text(23, 1, 4), "    ");
  for (int r : {1, 2, 22, 24}) EXPECT_EQ(row(r), std::string(80, ' ')) << r;
  EXPECT_TRUE(daysRead_.empty());
  // Only the text cells of the prompt are drawn.
  const int promptCells = 25 - 4;  // the blanks between its words draw nothing
  EXPECT_GT(pixelsSet(), 0);
  EXPECT_LE(pixelsSet(), promptCells * 64);
}

TEST_F(GraphRunTest, EachChosenItemReadsTheWidenedRange) {
  struct Case {
    const char* what;
    int start, stop, year;
    int first, last;
  };
  for (const Case& c : {Case{"10 March to 20 April 1990", 69, 110, 1990, 60, 120},
                        Case{"10 March to 20 April 1992", 70, 111, 1992, 61, 121},
                        Case{"a day of February 1992", 45, 45, 1992, 32, 60}}) {
    SCOPED_TRACE(c.what);
    startDay_ = c.start;
    stopDay_ = c.stop;
    year_ = c.year;
    chosen_.fill("N");
    choose({2, 7});
    daysRead_.clear();
    backend_.type("xx");
    EXPECT_EQ(run().kind, Outcome::Kind::Ended);
    std::vector<int> expected;
    for (int pass = 0; pass < 2; ++pass) {
      for (int d = c.first; d <= c.last; ++d) expected.push_back(d);
    }
    EXPECT_EQ(daysRead_, expected);
  }
}

TEST_F(GraphRunTest, FirstPageComesWithoutPromptAndLaterOnesAfterIt) {
  choose({2, 5, 9});
  // Items 1 and 3-4 are skipped; item 2 is drawn at once, then the run
  // waits before item 5.
  EXPECT_EQ(run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(text(24, 1, 35), "Press any key for next (A to Abort)");
  EXPECT_EQ(text(24, 40, 13), "Calories Used");  // the page of item 2 is still shown
  EXPECT_EQ(daysRead_.size(), 2u * 61);          // item 5 was read before the prompt

  daysRead_.clear();
  backend_.type("n");
  EXPECT_EQ(run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(text(24, 1, 35), "Press any key for next (A to Abort)");
  // The title of item 5 stands at ((640 + 96) / 8 - 26) / 2 = 33; the
  // prompt covers its first three letters.
  EXPECT_EQ(text(24, 36, 23), "tein ----------------(G");
}

TEST_F(GraphRunTest, AbortWithAReturnsWithoutDrawingThePage) {
  for (const char* key : {"a", "A"}) {
    SCOPED_TRACE(key);
    chosen_.fill("N");
    choose({2, 5, 9});
    daysRead_.clear();
    backend_.type(key);
    EXPECT_EQ(run().kind, Outcome::Kind::Ended);
    EXPECT_EQ(backend_.keysLeft(), 0u);
    EXPECT_EQ(text(24, 40, 13), "Calories Used");
    EXPECT_EQ(row(23).find("Press any key to continue"), std::string::npos);
    EXPECT_EQ(daysRead_.size(), 2u * 61);  // item 9 is never read
  }
}

TEST_F(GraphRunTest, EndsWithPromptAtRow23) {
  choose({3, 24});
  backend_.type("xy");
  EXPECT_EQ(run().kind, Outcome::Kind::Ended);
  EXPECT_EQ(backend_.keysLeft(), 0u);
  EXPECT_EQ(text(23, 5, 25), "Press any key to continue");
  EXPECT_EQ(row(24).find("VIT. D **---------------(IU"), 31u);  // (92 - 27) / 2 = 32.5 -> 32
}

TEST_F(GraphRunTest, ProgressLineOfHyphensAndDots) {
  struct Case {
    const char* what;
    bool mediumResolution;
    int start, stop;
    std::string beforeReading;  // row 24 from column 1 when the first day is read
    std::string beforeLastDot;  // ... and when the last day is read
  };
  const Case cases[] = {
      // 60 days: 60 * 2 / 10 = 12 hyphens, a dot on days 60, 65, ... 120.
      {"high resolution", false, 69, 110, std::string(12, '-') + " ", std::string(12, '.') + " "},
      // 60 * 1 / 10 = 6 hyphens, a dot on days 60, 70, ... 120.
      {"medium resolution", true, 69, 110, std::string(6, '-') + " ", std::string(6, '.') + " "},
      // March to December: 305 / 10 = 30.5 -> 30 hyphens; 31 dots on days
      // 60 ... 360 before the last day.
      {"halves round to even", true, 69, 350, std::string(30, '-') + " ",
       std::string(31, '.') + " "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.mediumResolution) medium();
    startDay_ = c.start;
    stopDay_ = c.stop;
    chosen_.fill("N");
    choose({4});
    const GraphRange range = widenToWholeMonths(c.start, c.stop, year_);
    std::string atFirst;
    std::string atLast;
    onRead_ = [&](int d) {
      if (d == range.firstGraphDay) atFirst = row(24);
      if (d == range.lastGraphDay) atLast = row(24);
    };
    backend_.type("x");
    run();
    EXPECT_EQ(atFirst.substr(0, c.beforeReading.size()), c.beforeReading);
    EXPECT_EQ(atLast.substr(0, c.beforeLastDot.size()), c.beforeLastDot);
  }
}

TEST_F(GraphRunTest, LaterProgressLinesRunOverTheShownPage) {
  choose({2, 4});
  std::string atSecond;
  onRead_ = [&](int) {
    if (daysRead_.size() == 62) atSecond = row(24);  // item 4's first day
  };
  backend_.type("xx");
  run();
  EXPECT_EQ(atSecond.substr(0, 13), std::string(12, '-') + " ");
  EXPECT_EQ(atSecond.substr(39, 13), "Calories Used");
}

TEST_F(GraphRunTest, PagesShowTheItemsValuesAndReferences) {
  for (int d = 60; d <= 120; ++d) day(d).field[3] = 155;
  rda_[4] = 150;
  manual_[4] = 140;
  choose({3});
  backend_.type("x");
  run();
  EXPECT_EQ(text(24, 39, 14), "Current Weight");  // (92 - 14) / 2
  EXPECT_EQ(text(22, 12, 3), "MAR");
  EXPECT_EQ(text(22, 44, 3), "APR");
  EXPECT_EQ(text(22, 76, 3), "MAY");
  EXPECT_EQ(text(20, 8, 5), " 142 ");  // INT(150 * .95)
  EXPECT_EQ(text(14, 73, 8), "RDA 150 ");
  EXPECT_EQ(text(2, 42, 9), "ANN SMITH");
}

TEST_F(GraphRunTest, MediumResolutionRunsInMode1) {
  medium();
  choose({2});
  backend_.type("x");
  run();
  EXPECT_EQ(pc_.currentScreenMode(), 1);
  EXPECT_EQ(pc_.textScreen().columns(), 40);
  EXPECT_EQ(pc_.graphicsScreen().pixel(48, 20), 3);
  EXPECT_EQ(pc_.graphicsScreen().pixel(304, 160), 3);
}

}  // namespace
}  // namespace analysis
