#include "nutrition/day_header.hpp"

#include <algorithm>

#include "nutrition/exact_division.hpp"

namespace nutrition {
namespace {

namespace journal = formats::journal;

constexpr int kCalorieNeedsField = 1;
constexpr int kRmrField = 2;
constexpr int kCurrentWeightField = 3;
constexpr std::int64_t kMilliPerUnit = 1000;
constexpr std::int64_t kHoursPerDay = 24;
// The international pound, 0.45359237 kg, as a fraction.
constexpr std::int64_t kKilogramsPerPoundNumerator = 45'359'237;
constexpr std::int64_t kKilogramsPerPoundDenominator = 100'000'000;

std::int16_t firstAboveZero(std::int16_t first, std::int16_t second) {
  if (first > 0) {
    return first;
  }
  return second > 0 ? second : 0;
}

std::int64_t kilogramsMilli(std::int64_t weightMilli, formats::config::WeightUnit unit) {
  if (unit == formats::config::WeightUnit::Kilograms) {
    return weightMilli;
  }
  return dividedToEven(weightMilli * kKilogramsPerPoundNumerator, kKilogramsPerPoundDenominator);
}

// One kilocalorie per kilogram and hour, over a day.
std::int32_t restingCaloriesOfWeight(std::int64_t weightMilli, formats::config::WeightUnit unit) {
  const std::int64_t calories =
      dividedToEven(kHoursPerDay * kilogramsMilli(weightMilli, unit), kMilliPerUnit);
  return static_cast<std::int32_t>(std::min<std::int64_t>(calories, journal::kMaxRestingCalories));
}

}  // namespace

journal::DayHeader dayHeaderFor(const Requirements& requirements, formats::config::WeightUnit unit,
                                std::int64_t dayWeightMilli) {
  const auto& rda = requirements.rda.field;
  const auto& manual = requirements.manual.field;
  journal::DayHeader header;
  header.restMetMilli = kRestMetMilli;
  header.calorieNeeds = firstAboveZero(rda[kCalorieNeedsField], manual[kCalorieNeedsField]);
  if (rda[kRmrField] > 0) {
    header.restingCalories = rda[kRmrField];
    header.source = journal::RestingSource::Rda;
    return header;
  }
  if (manual[kRmrField] > 0) {
    header.restingCalories = manual[kRmrField];
    header.source = journal::RestingSource::Manual;
    return header;
  }
  const std::int64_t weightMilli =
      dayWeightMilli > 0
          ? dayWeightMilli
          : kMilliPerUnit * firstAboveZero(rda[kCurrentWeightField], manual[kCurrentWeightField]);
  if (weightMilli > 0) {
    header.restingCalories = restingCaloriesOfWeight(weightMilli, unit);
    header.source = journal::RestingSource::Weight;
  }
  return header;
}

}  // namespace nutrition
