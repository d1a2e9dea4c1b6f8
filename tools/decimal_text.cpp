#include "tools/decimal_text.hpp"

namespace tools {
namespace {

constexpr std::int64_t kMilliPerUnit = 1000;
constexpr std::size_t kPlaces = 3;
constexpr std::size_t kMaxWholeDigits = 15;
constexpr int kDecimalBase = 10;

bool allDigits(std::string_view text) {
  for (const char c : text) {
    if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

std::int64_t valueOf(std::string_view digits) {
  std::int64_t value = 0;
  for (const char c : digits) {
    value = value * kDecimalBase + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::int64_t> parseMilli(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  const auto point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  std::string places =
      point == std::string_view::npos ? std::string() : std::string(text.substr(point + 1));
  if (whole.empty() || whole.size() > kMaxWholeDigits || !allDigits(whole)) {
    return std::nullopt;
  }
  if (point != std::string_view::npos && (places.empty() || places.size() > kPlaces)) {
    return std::nullopt;
  }
  if (!allDigits(places)) {
    return std::nullopt;
  }
  places.resize(kPlaces, '0');
  const std::int64_t milli = valueOf(whole) * kMilliPerUnit + valueOf(places);
  return negative ? -milli : milli;
}

std::string milliText(std::int64_t milli) {
  const bool negative = milli < 0;
  const std::uint64_t magnitude =
      negative ? 0 - static_cast<std::uint64_t>(milli) : static_cast<std::uint64_t>(milli);
  std::string text = std::to_string(magnitude / kMilliPerUnit);
  std::string places = std::to_string(magnitude % kMilliPerUnit);
  places.insert(0, kPlaces - places.size(), '0');
  while (!places.empty() && places.back() == '0') {
    places.pop_back();
  }
  if (!places.empty()) {
    text += "." + places;
  }
  return (negative ? "-" : "") + text;
}

}  // namespace tools
