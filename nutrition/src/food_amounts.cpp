#include "nutrition/food_amounts.hpp"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace nutrition {
namespace {

constexpr std::int64_t kMilli = formats::kMilliPerUnit;

std::int64_t magnitude(std::int64_t value) {
  return value < 0 ? -value : value;
}

// a / b (b above 0) to the nearest whole number, halves to even.
std::int64_t dividedToEven(std::int64_t a, std::int64_t b) {
  std::int64_t quotient = a / b;
  const std::int64_t twiceRest = 2 * magnitude(a % b);
  if (twiceRest > b || (twiceRest == b && quotient % 2 != 0)) {
    quotient += a < 0 ? -1 : 1;
  }
  return quotient;
}

}  // namespace

std::int64_t scaledExactly(std::int64_t value, std::int64_t numerator, std::int64_t denominator) {
  if (denominator <= 0) {
    throw std::invalid_argument("a scale with a denominator below 1");
  }
  constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max() / 2;
  if (numerator == 0 || magnitude(value) <= kLargest / magnitude(numerator)) {
    return dividedToEven(value * numerator, denominator);
  }
  // Beyond 63 bits (no amount a person eats): the nearest in long double.
  const long double exact = static_cast<long double>(value) * static_cast<long double>(numerator) /
                            static_cast<long double>(denominator);
  return static_cast<std::int64_t>(std::nearbyintl(exact));
}

NutrientAmounts scaledExactly(const NutrientAmounts& values, std::int64_t numerator,
                              std::int64_t denominator) {
  NutrientAmounts result;
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    result[field] = scaledExactly(values[field], numerator, denominator);
  }
  return result;
}

std::optional<NutrientAmounts> valuesOf(const Food& food, Amount amount) {
  if (amount.unit == AmountUnit::Servings) {
    return scaledExactly(food.values, amount.milli, kMilli);
  }
  if (food.gramsMilli <= 0) {
    return std::nullopt;
  }
  return scaledExactly(food.values, amount.milli, food.gramsMilli);
}

std::optional<std::int64_t> gramsMilliOf(const Food& food, Amount amount) {
  if (amount.unit == AmountUnit::Grams) {
    return amount.milli;
  }
  if (food.gramsMilli <= 0) {
    return std::nullopt;
  }
  return scaledExactly(food.gramsMilli, amount.milli, kMilli);
}

}  // namespace nutrition
