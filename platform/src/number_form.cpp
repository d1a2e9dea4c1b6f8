#include "platform/number_form.hpp"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

namespace platform {

namespace {

constexpr int kSingleDigits = 7;
constexpr int kDoubleDigits = 16;
constexpr int kMinExponentDigits = 2;
constexpr double kSingleFixedLimit = 1e7;  // 8 integer digits need more than 7

// A value rounded to a number of significant digits: its digits without
// trailing zeros and the decimal exponent of the first digit
// (value = 0.d1d2... * 10^(exponent + 1)).
struct Rounded {
  std::string digits;
  int exponent = 0;
};

// Digits printed to find the exact decimal value of a float or a double
// (the exact expansion of the smallest double has 767 significant digits).
constexpr int kExactFloatDigits = 120;
constexpr int kExactDoubleDigits = 780;

// Rounds half away from zero, as BASIC does, on the exact decimal expansion:
// rounding the binary value straight to a few digits would send exact ties
// (12345665 to 7 digits) to the even neighbour instead.
Rounded roundToDigits(double magnitude, int significant) {
  const int precision = significant <= kSingleDigits ? kExactFloatDigits : kExactDoubleDigits;
  std::string buffer(static_cast<std::size_t>(precision) + 16, '\0');
  const int length = std::snprintf(buffer.data(), buffer.size(), "%.*e", precision, magnitude);
  buffer.resize(static_cast<std::size_t>(length));
  const std::size_t e = buffer.find('e');
  std::string all = buffer.substr(0, 1) + buffer.substr(2, e - 2);
  Rounded rounded;
  std::from_chars(buffer.data() + e + (buffer[e + 1] == '+' ? 2 : 1), buffer.data() + buffer.size(),
                  rounded.exponent);
  const auto kept = static_cast<std::size_t>(significant);
  rounded.digits = all.substr(0, kept);
  if (all[kept] >= '5') {
    std::size_t i = kept;
    while (i > 0 && rounded.digits[i - 1] == '9') rounded.digits[--i] = '0';
    if (i == 0) {
      rounded.digits.insert(0, "1");
      rounded.digits.pop_back();
      ++rounded.exponent;
    } else {
      ++rounded.digits[i - 1];
    }
  }
  while (rounded.digits.size() > 1 && rounded.digits.back() == '0') rounded.digits.pop_back();
  return rounded;
}

// Fixed form: integer digits, then a point and the fraction when there is
// one; a fraction below 1 has no leading zero (".5").
std::string fixedForm(const Rounded& r) {
  const int count = static_cast<int>(r.digits.size());
  if (r.exponent < 0) {
    return "." + std::string(static_cast<std::size_t>(-r.exponent - 1), '0') + r.digits;
  }
  const int integerDigits = r.exponent + 1;
  if (count <= integerDigits) {
    return r.digits + std::string(static_cast<std::size_t>(integerDigits - count), '0');
  }
  const auto split = static_cast<std::size_t>(integerDigits);
  return r.digits.substr(0, split) + "." + r.digits.substr(split);
}

// E form: "d.ddd" or "d", the exponent letter, a sign and at least two
// exponent digits.
std::string exponentForm(const Rounded& r, char letter) {
  std::string text = r.digits.substr(0, 1);
  if (r.digits.size() > 1) text += "." + r.digits.substr(1);
  text.push_back(letter);
  text.push_back(r.exponent < 0 ? '-' : '+');
  std::string exponent = std::to_string(std::abs(r.exponent));
  if (exponent.size() < kMinExponentDigits) exponent.insert(0, "0");
  return text + exponent;
}

// Digits that the fixed form of a rounded value writes.
int fixedDigitCount(const Rounded& r) {
  const int count = static_cast<int>(r.digits.size());
  if (r.exponent < 0) return -r.exponent - 1 + count;
  return std::max(count, r.exponent + 1);
}

std::string standardForm(double value, int significant, char letter) {
  if (value == 0) return " 0 ";
  const Rounded r = roundToDigits(std::fabs(value), significant);
  const std::string body =
      fixedDigitCount(r) <= significant ? fixedForm(r) : exponentForm(r, letter);
  return (value < 0 ? "-" : " ") + body + " ";
}

// BASIC has no infinities or NaN: an overflow yields the largest value.
double finiteOrLimit(double value, double limit) {
  if (std::isnan(value)) return 0;
  if (std::isinf(value)) return std::copysign(limit, value);
  return value;
}

long toLong(double whole) {
  constexpr auto kMin = static_cast<double>(std::numeric_limits<long>::min());
  // The largest double below 2^63; LONG_MAX itself rounds up to 2^63.
  constexpr double kMax = 9223372036854774784.0;
  if (std::isnan(whole)) return 0;
  if (whole <= kMin) return std::numeric_limits<long>::min();
  if (whole >= kMax) return std::numeric_limits<long>::max();
  return static_cast<long>(whole);
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Rough decimal magnitude of a number text (the power of ten of its first
// significant digit, plus one), to tell an overflow from an underflow.
long decimalMagnitude(std::string_view number) {
  long magnitude = 0;
  bool significant = false;
  bool fraction = false;
  std::size_t i = 0;
  for (; i < number.size() && number[i] != 'e'; ++i) {
    const char c = number[i];
    if (c == '.') {
      fraction = true;
    } else if (isDigit(c)) {
      if (c != '0') significant = true;
      if (!fraction && significant) ++magnitude;
      if (fraction && !significant) --magnitude;
    }
  }
  if (i < number.size()) {
    constexpr long kExponentCap = 1000000;  // far beyond any double
    long exponent = 0;
    const bool negative = i + 1 < number.size() && number[i + 1] == '-';
    for (++i; i < number.size(); ++i) {
      if (isDigit(number[i])) exponent = std::min(exponent * 10 + (number[i] - '0'), kExponentCap);
    }
    magnitude += negative ? -exponent : exponent;
  }
  return magnitude;
}

}  // namespace

std::string numberText(float value) {
  return standardForm(finiteOrLimit(value, FLT_MAX), kSingleDigits, 'E');
}

std::string numberText(double value) {
  const double finite = finiteOrLimit(value, DBL_MAX);
  const float single = static_cast<float>(finite);
  if (std::fabs(finite) < kSingleFixedLimit && std::fabs(single) < kSingleFixedLimit) {
    return numberText(single);
  }
  return standardForm(finite, kDoubleDigits, 'D');
}

std::string usingText(std::string_view field, double value) {
  const auto width = static_cast<std::size_t>(std::count(field.begin(), field.end(), '#'));
  const double whole = std::round(finiteOrLimit(value, FLT_MAX));
  char buffer[400];  // the largest double has 309 digits
  std::snprintf(buffer, sizeof buffer, "%.0f", whole == 0 ? 0.0 : whole);
  const std::string digits(buffer);
  if (digits.size() > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

long roundHalfEven(double value) {
  const double below = std::floor(value);
  const double fraction = value - below;
  double nearest = below;
  if (fraction > 0.5 || (fraction == 0.5 && std::fmod(below, 2.0) != 0)) nearest = below + 1;
  return toLong(nearest);
}

long basicInt(double value) {
  return toLong(std::floor(value));
}

double leadingNumber(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n')) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  std::size_t mantissaDigits = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && isDigit(text[i]); ++i) ++mantissaDigits;
  }
  if (mantissaDigits == 0) return 0;
  std::size_t end = i;
  // An exponent counts only when digits follow the letter (and its sign).
  if (i < text.size() && (text[i] == 'E' || text[i] == 'e' || text[i] == 'D' || text[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  // from_chars wants no '+' and knows only 'e'; too large a number gives
  // the largest double, too small a one 0.
  std::string number(text.substr(start, end - start));
  if (number.front() == '+') number.erase(0, 1);
  std::replace_if(
      number.begin(), number.end(), [](char c) { return c == 'D' || c == 'd'; }, 'e');
  double value = 0;
  const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
  if (result.ec == std::errc::result_out_of_range) {
    const bool negative = number.front() == '-';
    if (decimalMagnitude(number) <= 0) return 0;
    return negative ? -DBL_MAX : DBL_MAX;
  }
  return value;
}

}  // namespace platform
