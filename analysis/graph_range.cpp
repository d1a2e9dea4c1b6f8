// Widening the analysis range to whole months.
#include "analysis/graph_range.hpp"

#include <array>

#include "common/calendar.hpp"
#include "common/one_based.hpp"
#include "platform/number_form.hpp"

namespace analysis {
namespace {
using common::kMonths;
constexpr int kFebruary = 2;
constexpr int kLeapCycle_years = 4;
constexpr common::OneBasedArray<int, kMonths> kMonthLength(std::array{31, 28, 31, 30, 31, 30, 31,
                                                                      31, 30, 31, 30, 31});
}  // namespace

int daysInMonth(int month, int year) {
  if (month == kFebruary && year % kLeapCycle_years == 0) return kMonthLength[kFebruary] + 1;
  return kMonthLength[month];
}

GraphRange widenToWholeMonths(int startDay, int stopDay, int year) {
  GraphRange range;
  int daysBefore = 0;  // days of the year before the month
  for (int month = 1; month <= kMonths; ++month) {
    const int length = daysInMonth(month, year);
    if (daysBefore < startDay) {
      range.firstMonth = month;
      range.firstGraphDay = daysBefore + 1;
    }
    if (daysBefore < stopDay) {
      range.lastMonth = month;
      range.lastGraphDay = daysBefore + length;
    }
    daysBefore += length;
  }
  return range;
}

int yearOfDateText(std::string_view dateText) {
  const std::size_t end = dateText.find_last_not_of(' ');
  dateText = end == std::string_view::npos ? std::string_view{} : dateText.substr(0, end + 1);
  const std::size_t lastBlank = dateText.find_last_of(' ');
  const std::string_view year =
      lastBlank == std::string_view::npos ? dateText : dateText.substr(lastBlank + 1);
  return static_cast<int>(platform::leadingNumber(year));
}

}  // namespace analysis
