// Calendar arithmetic of the date editor: the continuous day count, its
// inverse, weekdays and the first Sunday of a year. Pure functions.
#pragma once

#include <string>

namespace common {

inline constexpr int kMonths = 12;
inline constexpr int kWeekdays = 7;

struct CalendarDate {
  int month = 1;  // 1-12
  int day = 1;
  int year = 1987;  // four digits
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// 367(Y+1900) - INT(7(Y+1900+INT((M+9)/12))/4) + INT(275M/9) + D, with the
// four-digit year Y as the date editor uses it; 1 January 1987 is 1419758.
long dayCount(int month, int day, int year);
inline long dayCount(const CalendarDate& d) {
  return dayCount(d.month, d.day, d.year);
}

// The inverse of dayCount. Its two constants, 122.1 and 30.6001, are held
// in single precision (as float) as the date arithmetic has always used
// them; either precision gives back every date of 1901 to 2099.
CalendarDate dateOfDayCount(long count);

// 1 Sunday ... 7 Saturday; 1 January 1987 (Thursday) gives 5.
int weekdayIndex(long count);

// Day number (1-7) of the first Sunday of the year.
int firstSundayOf(int year);

// Day number of a date within its own year (1 January is 1).
int dayOfYear(const CalendarDate& date);

// " 5 JAN 1990": the day and the year in standard number form, the month
// abbreviation between them.
std::string dateText(const CalendarDate& date);

}  // namespace common
