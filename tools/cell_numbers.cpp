#include "tools/cell_numbers.hpp"

#include <cmath>

namespace tools {
namespace {

constexpr int kMaxSignificantDigits = 18;
constexpr long double kSnap = 1e-9L;
constexpr long double kHalf = 0.5L;
constexpr long double kTen = 10.0L;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<long double> parseDecimalNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  unsigned long long mantissa = 0;
  int significant = 0;
  int fractionDigits = 0;
  bool anyDigit = false;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
      continue;
    }
    if (!isDigit(c)) {
      return std::nullopt;
    }
    anyDigit = true;
    if (significant > 0 || c != '0') {
      ++significant;
    }
    if (significant > kMaxSignificantDigits) {
      return std::nullopt;
    }
    mantissa = mantissa * 10 + static_cast<unsigned>(c - '0');
    if (point) {
      ++fractionDigits;
    }
  }
  if (!anyDigit) {
    return std::nullopt;
  }
  const long double value =
      static_cast<long double>(mantissa) / std::pow(kTen, static_cast<long double>(fractionDigits));
  return negative ? -value : value;
}

RoundedNumber roundedHalfToEven(long double value) {
  const long double nearest = std::round(value);
  if (std::fabs(value - nearest) <= kSnap) {
    return {nearest, false};
  }
  const long double below = std::floor(value);
  if (std::fabs(value - below - kHalf) <= kSnap) {
    // A half: to the even one of its two neighbours.
    const bool belowIsEven = std::fmod(below, 2.0L) == 0.0L;
    return {belowIsEven ? below : below + 1, true};
  }
  return {nearest, true};
}

}  // namespace tools
