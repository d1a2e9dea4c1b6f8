#include "nutrition/day_record.hpp"

#include <array>

#include "formats/nutrient_amounts.hpp"
#include "nutrition/day_shares.hpp"

namespace nutrition {
namespace {

namespace person_data = formats::person_data;

constexpr std::int64_t kMinutesPerDayMilli = formats::journal::kMinutesPerDayMilli;

}  // namespace

DayResult computeDay(const formats::journal::Day& day, const person_data::FieldRecord& record) {
  std::array<std::int64_t, person_data::kItemCount + 1> sums{};
  std::int64_t activeMinutesMilli = 0;
  for (const Share& share : dayShares(day, record)) {
    if (share.kind == ShareKind::Activity) {
      activeMinutesMilli += share.minutesMilli;
    }
    for (int field = 1; field <= person_data::kItemCount; ++field) {
      const auto& value = share.milli[static_cast<std::size_t>(field)];
      if (value) {
        sums[static_cast<std::size_t>(field)] += *value;
      }
    }
  }
  DayResult result;
  result.record = record;
  for (int field = 1; field <= person_data::kItemCount; ++field) {
    const auto value = formats::recordValueOfMilli(sums[static_cast<std::size_t>(field)]);
    result.record.field[field] = value.value;
    if (value.clamped) {
      result.unfitFields.push_back(field);
    }
  }
  result.activitiesBeyondDay = activeMinutesMilli > kMinutesPerDayMilli;
  return result;
}

}  // namespace nutrition
