#include "tests/support/expected_diary.hpp"

#include <cmath>

namespace test_support {
namespace {

constexpr std::int64_t kMilli = 1000;
constexpr std::int64_t kMinutesPerDayMilli = 1440 * kMilli;

}  // namespace

std::int64_t toEven(std::int64_t numerator, std::int64_t denominator) {
  std::int64_t quotient = numerator / denominator;
  const std::int64_t rest = numerator % denominator;
  const std::int64_t twice = 2 * (rest < 0 ? -rest : rest);
  if (twice > denominator || (twice == denominator && quotient % 2 != 0)) {
    quotient += numerator < 0 ? -1 : 1;
  }
  return quotient;
}

RecipeServing recipeServing(const std::vector<RecipePart>& parts, std::int64_t servingsMadeMilli) {
  formats::NutrientAmounts total;
  std::int64_t totalGramsMilli = 0;
  for (const RecipePart& part : parts) {
    const formats::food::Food& food = *part.food;
    for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
      total[field] += part.inGrams ? toEven(food.values[field] * part.amountMilli, food.gramsMilli)
                                   : toEven(food.values[field] * part.amountMilli, kMilli);
    }
    totalGramsMilli +=
        part.inGrams ? part.amountMilli : toEven(food.gramsMilli * part.amountMilli, kMilli);
  }
  RecipeServing serving;
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    serving.values[field] = toEven(total[field] * kMilli, servingsMadeMilli);
  }
  serving.gramsMilli = toEven(totalGramsMilli * kMilli, servingsMadeMilli);
  return serving;
}

void ExpectedDay::servings(const formats::food::Food& food, std::int64_t servingsMilli) {
  for (int field = formats::kCaloriesEatenField; field <= kDayItems; ++field) {
    milli_[static_cast<std::size_t>(field)] += toEven(food.values[field] * servingsMilli, kMilli);
  }
}

void ExpectedDay::grams(const formats::food::Food& food, std::int64_t gramsMilli) {
  for (int field = formats::kCaloriesEatenField; field <= kDayItems; ++field) {
    milli_[static_cast<std::size_t>(field)] +=
        toEven(food.values[field] * gramsMilli, food.gramsMilli);
  }
}

void ExpectedDay::activity(std::int64_t metMilli, std::int64_t minutes) {
  milli_[2] += calories(metMilli, minutes * kMilli);
  activeMinutesMilli_ += minutes * kMilli;
}

DayValues ExpectedDay::record() const {
  std::array<std::int64_t, kDayItems + 1> sums = milli_;
  sums[1] += needs_ * kMilli;
  sums[2] += calories(kRestMetMilli, kMinutesPerDayMilli - activeMinutesMilli_);
  sums[3] += weightMilli_;
  DayValues values{};
  for (std::size_t field = 1; field <= kDayItems; ++field) {
    values[field] = static_cast<long>(toEven(sums[field], kMilli));
  }
  return values;
}

// Resting calories per 24 hours x MET x the minutes' share of the day, in
// thousandths of a kilocalorie.
std::int64_t ExpectedDay::calories(std::int64_t metMilli, std::int64_t minutesMilli) const {
  return toEven(resting_ * metMilli * minutesMilli, kMinutesPerDayMilli);
}

DayValues averagesOf(const std::vector<DayValues>& days) {
  DayValues averages{};
  for (std::size_t field = 1; field <= kDayItems; ++field) {
    float sum = 0;
    for (const DayValues& day : days) sum += static_cast<float>(day[field]);
    averages[field] = std::lrint(sum / static_cast<float>(days.size()));
  }
  return averages;
}

}  // namespace test_support
