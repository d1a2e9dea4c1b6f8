// The day values, sums, averages and progress line of the reports.
#include "analysis/report_values.hpp"

#include "platform/number_form.hpp"

namespace analysis {
namespace {
constexpr int kItemCount = formats::person_data::kItemCount;
constexpr float kDaysPerHyphen = 10.0f;
}  // namespace

DayValues dayValuesOf(const formats::person_data::FieldRecord& day) {
  DayValues values{};
  for (int k = 1; k <= kItemCount; ++k) values[k] = static_cast<float>(day.field[k]);
  return values;
}

void addDay(DayValues& sums, const formats::person_data::FieldRecord& day) {
  for (int k = 1; k <= kItemCount; ++k) sums[k] += static_cast<float>(day.field[k]);
}

void averageOver(DayValues& sums, int days) {
  const auto count = static_cast<float>(days);
  for (int k = 1; k <= kItemCount; ++k) {
    sums[k] = static_cast<float>(platform::roundHalfEven(sums[k] / count));
  }
}

int progressHyphens(int startDay, int stopDay, int screenResolution) {
  const float length = static_cast<float>((stopDay - startDay) * screenResolution) / kDaysPerHyphen;
  return static_cast<int>(platform::roundHalfEven(length));
}

}  // namespace analysis
