#include "tools/source_servings.hpp"

#include <array>

#include "nutrition/food_amounts.hpp"
#include "platform/cp437.hpp"
#include "tools/decimal_text.hpp"
#include "tools/food_text.hpp"

namespace tools {
namespace {

namespace food = formats::food;
constexpr std::int64_t kMilli = 1000;
constexpr std::int64_t kHundredGramsMilli = 100 * kMilli;
// Per 100 g in millionths times grams in thousandths, to thousandths.
constexpr std::int64_t kPer100ToServing = std::int64_t{100} * 1'000'000;
// A measure's amount within this many thousandths of a fraction is shown as it.
constexpr std::int64_t kFractionSlackMilli = 4;
constexpr std::array<int, 5> kDenominators{2, 3, 4, 6, 8};

// "1/3" for 333 (and 330), or nothing.
std::optional<std::string> fractionText(std::int64_t milli) {
  for (const int denominator : kDenominators) {
    for (int numerator = 1; numerator < denominator; ++numerator) {
      const std::int64_t exact = kMilli * numerator;  // times denominator
      const std::int64_t off = milli * denominator - exact;
      if ((off < 0 ? -off : off) <= kFractionSlackMilli * denominator) {
        return std::to_string(numerator) + "/" + std::to_string(denominator);
      }
    }
  }
  return std::nullopt;
}

std::string amountText(std::int64_t milli) {
  const std::int64_t whole = milli / kMilli;
  const std::int64_t part = milli % kMilli;
  if (part == 0) {
    return std::to_string(whole);
  }
  if (const auto fraction = fractionText(part)) {
    return whole == 0 ? *fraction : std::to_string(whole) + " " + *fraction;
  }
  return milliText(milli);
}

std::string fieldText(const std::string& utf8, std::size_t width) {
  std::string text = foodTextOfUtf8(utf8).value_or(platform::utf8ToCp437(utf8));
  if (text.size() > width) {
    text.resize(width);
  }
  return text;
}

}  // namespace

std::string servingText(const SourceMeasure& measure) {
  return amountText(measure.amountMilli) + " " + measure.name;
}

SourceMeasure hundredGrams() {
  return {100 * kMilli, "g", kHundredGramsMilli};
}

std::optional<food::Food> foodOfSource(const SourceFood& source, const SourceMeasure& measure,
                                       std::string& problem) {
  food::Food made;
  made.number = source.number;
  made.name = fieldText(source.name, food::kNameWidth);
  made.serving = fieldText(servingText(measure), food::kServingWidth);
  made.gramsMilli = measure.gramsMilli;
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    const std::int64_t value = nutrition::scaledExactly(
        source.per100Micro[static_cast<std::size_t>(field)], measure.gramsMilli, kPer100ToServing);
    if (value > food::kLargestMilli) {
      problem = "a serving of " + servingText(measure) + " holds more of value " +
                std::to_string(field) + " than a food file can keep";
      return std::nullopt;
    }
    made.values[field] = value;
  }
  if (made.gramsMilli > food::kLargestMilli) {
    problem = "the serving weighs more than a food file can keep";
    return std::nullopt;
  }
  return made;
}

}  // namespace tools
