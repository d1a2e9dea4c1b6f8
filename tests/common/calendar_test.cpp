#include "common/calendar.hpp"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(DayCount, FirstOfJanuary1987IsTheReferenceThursday) {
  EXPECT_EQ(dayCount(1, 1, 1987), 1419758);
  EXPECT_EQ(weekdayIndex(1419758), 5);
}

TEST(DayCount, ConsecutiveDaysAcrossMonthAndYearEnds) {
  EXPECT_EQ(dayCount(3, 1, 1992) - dayCount(2, 28, 1992), 2);  // 29 February between
  EXPECT_EQ(dayCount(3, 1, 1991) - dayCount(2, 28, 1991), 1);
  EXPECT_EQ(dayCount(1, 1, 1991) - dayCount(12, 31, 1990), 1);
  EXPECT_EQ(dayCount(1, 1, 1991) - dayCount(1, 1, 1990), 365);
  EXPECT_EQ(dayCount(1, 1, 1993) - dayCount(1, 1, 1992), 366);
}

TEST(DateOfDayCount, GivesBackEveryDayOf1901To2099) {
  const int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  long expected = dayCount(1, 1, 1901);
  for (int year = 1901; year <= 2099; ++year) {
    for (int month = 1; month <= 12; ++month) {
      const int length = month == 2 && year % 4 == 0 ? 29 : lengths[month - 1];
      for (int day = 1; day <= length; ++day) {
        ASSERT_EQ(dayCount(month, day, year), expected) << day << "." << month << "." << year;
        ASSERT_EQ(dateOfDayCount(expected), (CalendarDate{month, day, year}))
            << day << "." << month << "." << year;
        ++expected;
      }
    }
  }
}

TEST(WeekdayIndex, KnownDates) {
  struct Case {
    CalendarDate date;
    int weekday;  // 1 Sunday ... 7 Saturday
  };
  const Case cases[] = {
      {{1, 1, 1990}, 2},    // Monday
      {{3, 15, 1990}, 5},   // Thursday
      {{2, 29, 1992}, 7},   // Saturday
      {{1, 1, 2000}, 7},    // Saturday
      {{12, 31, 2075}, 3},  // Tuesday
      {{12, 27, 1986}, 7},  // Saturday, before the reference day
      {{1, 1, 1980}, 3},    // Tuesday, a clock that was never set
  };
  for (const Case& c : cases) {
    EXPECT_EQ(weekdayIndex(dayCount(c.date)), c.weekday)
        << c.date.day << "." << c.date.month << "." << c.date.year;
  }
}

TEST(FirstSundayOf, DependsOnTheWeekdayOfNewYear) {
  EXPECT_EQ(firstSundayOf(1990), 7);  // 1 January a Monday
  EXPECT_EQ(firstSundayOf(1989), 1);  // a Sunday
  EXPECT_EQ(firstSundayOf(1987), 4);  // a Thursday
  EXPECT_EQ(firstSundayOf(2000), 2);  // a Saturday
  EXPECT_EQ(firstSundayOf(1991), 6);  // a Tuesday
}

TEST(DayOfYear, CountsFromFirstOfJanuary) {
  EXPECT_EQ(dayOfYear({1, 1, 1990}), 1);
  EXPECT_EQ(dayOfYear({3, 15, 1990}), 74);
  EXPECT_EQ(dayOfYear({12, 31, 1990}), 365);
  EXPECT_EQ(dayOfYear({12, 31, 1992}), 366);
  EXPECT_EQ(dayOfYear({3, 1, 1992}), 61);
}

TEST(DateText, DayMonthAbbreviationAndYear) {
  EXPECT_EQ(dateText({1, 5, 1990}), " 5 JAN 1990");
  EXPECT_EQ(dateText({3, 15, 1990}), " 15 MAR 1990");
  EXPECT_EQ(dateText({12, 31, 2075}), " 31 DEC 2075");
}

}  // namespace
}  // namespace common
