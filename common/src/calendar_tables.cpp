// loadCalendarTables: the month and weekday tables of the module.
#include "calendar_data.hpp"
#include "common/common_module.hpp"

namespace common {

void CommonModule::loadCalendarTables() {
  pc.cls();
  monthAbbrevText = calendar_data::kMonthAbbrevText;
  // Slots 0 and 13 of the month lengths stay 0: a month stepped past either
  // end reads a length of 0.
  monthLength.fill(0);
  for (int m = 1; m <= calendar_data::kMonths; ++m) {
    monthLength[m] = calendar_data::kMonthLengths[m - 1];
  }
  for (int m = 1; m <= calendar_data::kMonths + 1; ++m) {
    monthName[m] = calendar_data::kMonthNames[m - 1];
  }
  for (int d = 1; d <= calendar_data::kWeekdays; ++d) {
    weekdayName[d] = calendar_data::kWeekdayNames[d - 1];
  }
}

}  // namespace common
