#include "diary/typed_number.hpp"

#include <array>
#include <cstdlib>

#include "nutrition/exact_division.hpp"

namespace diary {
namespace {

constexpr std::int64_t kMilliPerUnit = 1000;
constexpr int kMaxDecimals = 3;
// More digits than this before the point are no amount anybody types, and
// the thousandths stay far inside 64 bits.
constexpr std::size_t kMaxWholeDigits = 12;
constexpr std::array<std::int64_t, kMaxDecimals + 1> kStepOfDecimals{1000, 100, 10, 1};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<std::int64_t> milliOfTyped(std::string_view typed) {
  bool negative = false;
  if (!typed.empty() && typed.front() == '-') {
    negative = true;
    typed.remove_prefix(1);
  }
  const std::size_t point = typed.find('.');
  const std::string_view whole = typed.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view{} : typed.substr(point + 1);
  if (whole.empty() && fraction.empty()) return std::nullopt;
  if (whole.size() > kMaxWholeDigits || fraction.size() > kMaxDecimals) return std::nullopt;
  std::int64_t milli = 0;
  for (const char c : whole) {
    if (!isDigit(c)) return std::nullopt;
    milli = milli * 10 + (c - '0');
  }
  milli *= kMilliPerUnit;
  std::int64_t step = kMilliPerUnit;
  for (const char c : fraction) {
    if (!isDigit(c)) return std::nullopt;
    step /= 10;
    milli += step * (c - '0');
  }
  return negative ? -milli : milli;
}

std::string decimalText(std::int64_t milli, int decimals) {
  const int places = decimals < 0 ? 0 : (decimals > kMaxDecimals ? kMaxDecimals : decimals);
  const std::int64_t step = kStepOfDecimals[static_cast<std::size_t>(places)];
  const std::int64_t rounded = nutrition::dividedToEven(milli, step) * step;
  const std::int64_t magnitude = std::llabs(rounded);
  std::string text = (rounded < 0 ? "-" : "") + std::to_string(magnitude / kMilliPerUnit);
  std::string fraction = std::to_string(kMilliPerUnit + magnitude % kMilliPerUnit).substr(1);
  while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

std::int64_t wholeOfMilli(std::int64_t milli) {
  return nutrition::dividedToEven(milli, kMilliPerUnit);
}

}  // namespace diary
