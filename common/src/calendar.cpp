// The calendar arithmetic: a continuous day count by a closed formula that
// treats every fourth year as a leap year (right for 1901 to 2099), its
// inverse, the weekday and the first Sunday of a year.
#include "common/calendar.hpp"

#include <cmath>

#include "calendar_data.hpp"

namespace common {
namespace {

constexpr long kYearOffset = 1900;
constexpr long kDaysPerYear = 367;
// The day count of 1 January 1987, a Thursday.
constexpr long kThursdayCount = 1419758;
constexpr int kThursdayOffset = 4;

// Two constants of the inverse are held in single precision, as the date
// arithmetic has always used them; the rest of it is done in double
// precision.
constexpr double kInverseShift = 32;
constexpr double kYearStart = static_cast<double>(122.1f);
constexpr double kDaysPerJulianYear = 365.25;
constexpr double kDaysPerMonthStep = static_cast<double>(30.6001f);

// Division rounding down, also for negative numerators.
long floorDiv(long numerator, long denominator) {
  long quotient = numerator / denominator;
  if ((numerator % denominator != 0) && ((numerator < 0) != (denominator < 0))) --quotient;
  return quotient;
}

std::string standardForm(long value) {
  return (value < 0 ? "" : " ") + std::to_string(value);
}

}  // namespace

long dayCount(int month, int day, int year) {
  const long y = year + kYearOffset;
  return kDaysPerYear * y - floorDiv(7 * (y + floorDiv(month + 9, 12)), 4) +
         floorDiv(275L * month, 9) + day;
}

CalendarDate dateOfDayCount(long count) {
  const double x = static_cast<double>(count) + kInverseShift;
  const double c = std::floor((x - kYearStart) / kDaysPerJulianYear);
  const double r = x - std::floor(kDaysPerJulianYear * c);
  const double e = std::floor(r / kDaysPerMonthStep);
  const double d = r - std::floor(kDaysPerMonthStep * e);
  int month = static_cast<int>(e) - 1;
  if (month > 12) month -= 12;
  const long century = static_cast<long>(c);
  const long year = month > 2 ? century - kYearOffset : century - (kYearOffset - 1);
  return {month, static_cast<int>(d), static_cast<int>(year)};
}

int weekdayIndex(long count) {
  // The remainder is taken rounding down, so that days before 1 January
  // 1987 also get their weekday.
  long remainder = (count - kThursdayCount + kThursdayOffset) % kWeekdays;
  if (remainder < 0) remainder += kWeekdays;
  return static_cast<int>(remainder) + 1;
}

int firstSundayOf(int year) {
  const int w = weekdayIndex(dayCount(1, 1, year));
  const int first = (9 - w) % kWeekdays;
  return first == 0 ? kWeekdays : first;
}

int dayOfYear(const CalendarDate& date) {
  return static_cast<int>(dayCount(date) - dayCount(1, 1, date.year) + 1);
}

std::string dateText(const CalendarDate& date) {
  const bool validMonth = date.month >= 1 && date.month <= calendar_data::kMonths;
  const std::string month =
      validMonth ? std::string(calendar_data::monthAbbrev(date.month)) : "???";
  return standardForm(date.day) + " " + month + standardForm(date.year);
}

}  // namespace common
