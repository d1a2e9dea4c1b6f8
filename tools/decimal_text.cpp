#include "tools/decimal_text.hpp"

#include <charconv>
#include <limits>

namespace tools {
namespace {

constexpr int kLargestDigits = 18;
constexpr std::size_t kMilliPlaces = 3;
constexpr std::size_t kMaxWholeDigits = 15;
constexpr int kLargestExponent = 40;

struct DecimalParts {
  bool negative = false;
  std::string digits;  // without leading zeros
  int exponent = 0;    // value = digits * 10^exponent
};

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

std::optional<int> exponentOf(std::string_view text) {
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
  }
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc{} || end != text.data() + text.size() ||
      value > kLargestExponent || value < -kLargestExponent) {
    return std::nullopt;
  }
  return value;
}

std::optional<DecimalParts> partsOf(std::string_view text) {
  DecimalParts parts;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    parts.negative = text.front() == '-';
    text.remove_prefix(1);
  }
  bool anyDigit = false;
  bool point = false;
  std::size_t i = 0;
  for (; i < text.size() && (isDigit(text[i]) || (text[i] == '.' && !point)); ++i) {
    if (text[i] == '.') {
      point = true;
      continue;
    }
    anyDigit = true;
    if (point) {
      --parts.exponent;
    }
    if (!parts.digits.empty() || text[i] != '0') {
      parts.digits += text[i];
    }
  }
  if (!anyDigit) {
    return std::nullopt;
  }
  if (i < text.size()) {
    if (text[i] != 'e' && text[i] != 'E') {
      return std::nullopt;
    }
    const auto exponent = exponentOf(text.substr(i + 1));
    if (!exponent) {
      return std::nullopt;
    }
    parts.exponent += *exponent;
  }
  return parts;
}

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (!isDigit(c)) {
      return false;
    }
  }
  return true;
}

}  // namespace

std::optional<std::int64_t> parseMilli(std::string_view text) {
  std::string_view unsignedText = text;
  if (!unsignedText.empty() && (unsignedText.front() == '-' || unsignedText.front() == '+')) {
    unsignedText.remove_prefix(1);
  }
  const auto point = unsignedText.find('.');
  const std::string_view whole = unsignedText.substr(0, point);
  const std::string_view places =
      point == std::string_view::npos ? std::string_view{} : unsignedText.substr(point + 1);
  if (whole.empty() || whole.size() > kMaxWholeDigits || !allDigits(whole) || !allDigits(places)) {
    return std::nullopt;
  }
  if (point != std::string_view::npos && (places.empty() || places.size() > kMilliPlaces)) {
    return std::nullopt;
  }
  return parseScaledDecimal(text, static_cast<int>(kMilliPlaces));
}

std::optional<std::int64_t> parseScaledDecimal(std::string_view text, int decimals) {
  auto parts = partsOf(text);
  if (!parts) {
    return std::nullopt;
  }
  int shift = parts->exponent + decimals;  // value * 10^decimals = digits * 10^shift
  std::string& digits = parts->digits;
  bool roundUp = false;
  if (shift < 0) {
    // Digits beyond the last kept one decide the rounding.
    const auto dropped = static_cast<std::size_t>(-shift);
    const std::string kept =
        dropped >= digits.size() ? "" : digits.substr(0, digits.size() - dropped);
    const std::string rest = dropped >= digits.size()
                                 ? std::string(dropped - digits.size(), '0') + digits
                                 : digits.substr(digits.size() - dropped);
    const bool aboveHalf =
        rest[0] > '5' || (rest[0] == '5' && rest.find_first_not_of('0', 1) != std::string::npos);
    const bool half = rest[0] == '5' && !aboveHalf;
    const bool keptOdd = !kept.empty() && (kept.back() - '0') % 2 != 0;
    roundUp = aboveHalf || (half && keptOdd);
    digits = kept;
    shift = 0;
  }
  if (static_cast<int>(digits.size()) + shift > kLargestDigits) {
    return std::nullopt;
  }
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * 10 + (c - '0');
  }
  for (int i = 0; i < shift && value != 0; ++i) {
    value *= 10;
  }
  if (roundUp) {
    ++value;
  }
  return parts->negative ? -value : value;
}

std::string milliText(std::int64_t milli) {
  constexpr std::int64_t kPerUnit = 1000;
  const bool negative = milli < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(milli) : static_cast<std::uint64_t>(milli);
  std::string text = std::to_string(magnitude / kPerUnit);
  const std::uint64_t fraction = magnitude % kPerUnit;
  if (fraction != 0) {
    std::string digits = std::to_string(fraction + kPerUnit).substr(1);  // three digits
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return negative ? "-" + text : text;
}

}  // namespace tools
