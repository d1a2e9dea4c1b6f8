// The built-in calendar data: the lists that loadCalendarTables copies into
// the module's tables, also used by the pure calendar functions.
#pragma once

#include <array>
#include <string_view>

#include "common/calendar.hpp"

namespace common::calendar_data {

// Three blanks, then each month's abbreviation followed by a blank except
// the last: the abbreviation of month m starts at position 4m (counted from
// 1), that is at index 4m - 1.
inline constexpr std::string_view kMonthAbbrevText =
    "   JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC";
inline constexpr std::size_t kAbbrevLength = 3;

using common::kMonths;
using common::kWeekdays;

// February is loaded as 29; the date editor sets it for the year it edits.
inline constexpr std::array<int, kMonths> kMonthLengths{31, 29, 31, 30, 31, 30,
                                                        31, 31, 30, 31, 30, 31};
// Month names 1 to 13: January again after December.
inline constexpr std::array<std::string_view, kMonths + 1> kMonthNames{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC", "JAN"};
// Weekday names 1 (Sunday) to 7 (Saturday).
inline constexpr std::array<std::string_view, kWeekdays> kWeekdayNames{
    "SUNDAY", "MONDAY", "TUESDAY", "WEDNESDAY", "THURSDAY", "FRIDAY", "SATURDAY"};

// The abbreviation of month 1-12 out of kMonthAbbrevText.
constexpr std::string_view monthAbbrev(int month) {
  return kMonthAbbrevText.substr(static_cast<std::size_t>(4 * month - 1), kAbbrevLength);
}

}  // namespace common::calendar_data
