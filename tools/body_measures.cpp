#include "tools/body_measures.hpp"

#include <charconv>
#include <optional>

#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

// No body measure needs more digits than this before the point.
constexpr std::size_t kMostWholeDigits = 6;

struct NumberAndUnit {
  double number;
  std::string unit;  // in capitals
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// "71.5in" -> 71.5 and "IN"; nullopt when the number is not plain digits
// with at most one decimal point.
std::optional<NumberAndUnit> splitMeasure(std::string_view text) {
  std::size_t end = 0;
  std::size_t wholeDigits = 0;
  while (end < text.size() && isDigit(text[end])) {
    ++end;
    ++wholeDigits;
  }
  std::size_t decimals = 0;
  if (end < text.size() && text[end] == '.') {
    ++end;
    while (end < text.size() && isDigit(text[end])) {
      ++end;
      ++decimals;
    }
  }
  if (wholeDigits + decimals == 0 || wholeDigits > kMostWholeDigits) {
    return std::nullopt;
  }
  NumberAndUnit measure{0.0, toUpper(trimmed(text.substr(end)))};
  std::from_chars(text.data(), text.data() + end, measure.number);
  return measure;
}

[[noreturn]] void refuse(std::string_view optionName, std::string_view text,
                         std::string_view example) {
  throw UsageError(std::string(optionName) + " " + inQuotes(text) +
                   ": give a number and its unit, for example " + std::string(example));
}

}  // namespace

HeightValue heightValue(std::string_view text, std::string_view optionName) {
  constexpr std::string_view kExample = "180cm or 71in";
  const auto measure = splitMeasure(trimmed(text));
  if (!measure) {
    refuse(optionName, text, kExample);
  }
  if (measure->unit == "CM") {
    return {measure->number, nutrition::HeightUnit::Centimetres};
  }
  if (measure->unit == "IN") {
    return {nutrition::centimetresOfInches(measure->number), nutrition::HeightUnit::Inches};
  }
  refuse(optionName, text, kExample);
}

WeightValue weightValue(std::string_view text, std::string_view optionName) {
  constexpr std::string_view kExample = "80kg or 176lb";
  const auto measure = splitMeasure(trimmed(text));
  if (!measure) {
    refuse(optionName, text, kExample);
  }
  if (measure->unit == "KG") {
    return {measure->number, nutrition::WeightUnit::Kilograms};
  }
  if (measure->unit == "LB" || measure->unit == "LBS") {
    return {nutrition::kilogramsOfPounds(measure->number), nutrition::WeightUnit::Pounds};
  }
  refuse(optionName, text, kExample);
}

}  // namespace tools
