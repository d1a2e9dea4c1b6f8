// loadCalendarTables: the month and weekday tables of the module.
#include "calendar_data.hpp"
#include "common/common_module.hpp"

namespace common {

// The date editor reads month lengths by month and weekday names by the
// weekday index of the calendar arithmetic.
static_assert(decltype(CommonModule::monthLength)::size() == kMonths);
static_assert(decltype(CommonModule::weekdayName)::size() == kWeekdays);

void CommonModule::loadCalendarTables() {
  pc.cls();
  monthAbbrevText = calendar_data::kMonthAbbrevText;
  // Each table takes the whole list of its size.
  monthLength = decltype(monthLength)(calendar_data::kMonthLengths);
  monthName = decltype(monthName)(calendar_data::kMonthNames);
  weekdayName = decltype(weekdayName)(calendar_data::kWeekdayNames);
}

}  // namespace common
