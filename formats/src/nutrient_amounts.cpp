#include "formats/nutrient_amounts.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace formats {
namespace {

void requireAmountField(int field) {
  if (field < kCaloriesEatenField || field > kLastNutrientField) {
    throw std::out_of_range("not a calorie or nutrient field");
  }
}

// std::nearbyint in the default rounding mode rounds halves to even.
std::int64_t roundedToEven(double value) {
  return static_cast<std::int64_t>(std::nearbyint(value));
}

}  // namespace

std::int64_t& NutrientAmounts::operator[](int field) {
  requireAmountField(field);
  return milli[static_cast<std::size_t>(field)];
}

std::int64_t NutrientAmounts::operator[](int field) const {
  requireAmountField(field);
  return milli[static_cast<std::size_t>(field)];
}

NutrientAmounts& NutrientAmounts::operator+=(const NutrientAmounts& other) {
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    (*this)[field] += other[field];
  }
  return *this;
}

NutrientAmounts& NutrientAmounts::operator-=(const NutrientAmounts& other) {
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    (*this)[field] -= other[field];
  }
  return *this;
}

NutrientAmounts NutrientAmounts::scaled(double factor) const {
  NutrientAmounts result;
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    result[field] = roundedToEven(static_cast<double>((*this)[field]) * factor);
  }
  return result;
}

RecordValue recordValueOfMilli(std::int64_t milli) {
  // Whole units, halves to even, computed on integers so that large sums
  // round exactly.
  std::int64_t whole = milli / kMilliPerUnit;
  const std::int64_t rest = milli % kMilliPerUnit;  // same sign as milli
  const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
  const std::int64_t step = milli < 0 ? -1 : 1;
  if (twice > kMilliPerUnit || (twice == kMilliPerUnit && whole % 2 != 0)) whole += step;
  constexpr std::int64_t kLowest = std::numeric_limits<std::int16_t>::min();
  constexpr std::int64_t kHighest = std::numeric_limits<std::int16_t>::max();
  if (whole < kLowest) return {static_cast<std::int16_t>(kLowest), true};
  if (whole > kHighest) return {static_cast<std::int16_t>(kHighest), true};
  return {static_cast<std::int16_t>(whole), false};
}

std::int64_t milliOf(double amount) {
  return roundedToEven(amount * static_cast<double>(kMilliPerUnit));
}

}  // namespace formats
