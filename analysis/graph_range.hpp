// The days a graph covers: the analysis range widened to whole calendar
// months.
#pragma once

#include <string_view>

namespace analysis {

struct GraphRange {
  int firstGraphDay = 1;  // day numbers
  int lastGraphDay = 1;
  int firstMonth = 1;  // 1-12
  int lastMonth = 1;

  int daySpan() const { return lastGraphDay - firstGraphDay; }
  int monthCount() const { return lastMonth - firstMonth + 1; }
};

// Days in month 1-12 of `year`; February has 29 days when the year is
// divisible by 4.
int daysInMonth(int month, int year);

// From the first day of the month of startDay to the last day of the month
// of stopDay (startDay <= stopDay, day numbers 1-366), with the month
// lengths of `year`. A day beyond the end of that year falls in December.
GraphRange widenToWholeMonths(int startDay, int stopDay, int year);

// The year a date text of the date entry ends with (" 15 MAR 1990" gives
// 1990; trailing blanks are passed over); 0 when it ends with no number.
int yearOfDateText(std::string_view dateText);

}  // namespace analysis
