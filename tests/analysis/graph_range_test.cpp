// Widening the analysis range to whole months.
#include "analysis/graph_range.hpp"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(GraphRange, WidensToTheFirstAndLastDayOfTheMonths) {
  struct Case {
    const char* what;
    int start, stop, year;
    int firstDay, lastDay, firstMonth, lastMonth;
  };
  const Case cases[] = {
      {"10 March to 20 April", 69, 110, 1990, 60, 120, 3, 4},
      {"10 March to 20 April, leap year", 70, 111, 1992, 61, 121, 3, 4},
      {"1 January alone", 1, 1, 1990, 1, 31, 1, 1},
      {"31 January alone", 31, 31, 1990, 1, 31, 1, 1},
      {"1 February alone", 32, 32, 1990, 32, 59, 2, 2},
      {"day 60 is 1 March", 60, 60, 1990, 60, 90, 3, 3},
      {"day 60 is 29 February", 60, 60, 1992, 32, 60, 2, 2},
      {"November and December", 320, 350, 1990, 305, 365, 11, 12},
      {"the whole year", 1, 365, 1990, 1, 365, 1, 12},
      {"the whole leap year", 1, 366, 1992, 1, 366, 1, 12},
      {"day 366 in a year of 365 days", 366, 366, 1990, 335, 365, 12, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const GraphRange r = widenToWholeMonths(c.start, c.stop, c.year);
    EXPECT_EQ(r.firstGraphDay, c.firstDay);
    EXPECT_EQ(r.lastGraphDay, c.lastDay);
    EXPECT_EQ(r.firstMonth, c.firstMonth);
    EXPECT_EQ(r.lastMonth, c.lastMonth);
  }
}

TEST(GraphRange, FebruaryFollowsTheYear) {
  EXPECT_EQ(daysInMonth(2, 1990), 28);
  EXPECT_EQ(daysInMonth(2, 1992), 29);
  EXPECT_EQ(daysInMonth(2, 2000), 29);
  EXPECT_EQ(daysInMonth(12, 1990), 31);
  EXPECT_EQ(daysInMonth(4, 1992), 30);
}

TEST(GraphRange, YearOfADateText) {
  EXPECT_EQ(yearOfDateText(" 15 MAR 1990"), 1990);
  EXPECT_EQ(yearOfDateText(" 5 JAN 1992"), 1992);
  EXPECT_EQ(yearOfDateText(" 29 FEB 2000  "), 2000);
  EXPECT_EQ(yearOfDateText(""), 0);
  EXPECT_EQ(yearOfDateText(" 29 FEB"), 0);
}

}  // namespace
}  // namespace analysis
