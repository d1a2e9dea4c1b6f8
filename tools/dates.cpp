#include "tools/dates.hpp"

#include <chrono>

namespace tools {
namespace {

using std::chrono::sys_days;
using std::chrono::year_month_day;

year_month_day chronoDate(const CivilDate& date) {
  return year_month_day{std::chrono::year{date.year},
                        std::chrono::month{static_cast<unsigned>(date.month)},
                        std::chrono::day{static_cast<unsigned>(date.day)}};
}

CivilDate civilDate(const year_month_day& date) {
  return {static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day()))};
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

int digitsValue(std::string_view text) {
  int value = 0;
  for (const char c : text) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

int daysInYear(int year) {
  return std::chrono::year{year}.is_leap() ? 366 : 365;
}

std::optional<CivilDate> parseIsoDate(std::string_view text) {
  constexpr std::size_t kLength = 10, kFirstDash = 4, kSecondDash = 7;
  if (text.size() != kLength || text[kFirstDash] != '-' || text[kSecondDash] != '-') {
    return std::nullopt;
  }
  for (std::size_t i = 0; i < kLength; ++i) {
    if (i != kFirstDash && i != kSecondDash && !isDigit(text[i])) return std::nullopt;
  }
  const CivilDate date{digitsValue(text.substr(0, 4)), digitsValue(text.substr(5, 2)),
                       digitsValue(text.substr(8, 2))};
  if (!chronoDate(date).ok()) return std::nullopt;
  return date;
}

std::optional<CivilDate> parseUsDate(std::string_view text) {
  constexpr std::size_t kYearDigits = 4, kMaxPartDigits = 2;
  const auto firstSlash = text.find('/');
  const auto secondSlash =
      text.find('/', firstSlash == std::string_view::npos ? 0 : firstSlash + 1);
  if (firstSlash == std::string_view::npos || secondSlash == std::string_view::npos) {
    return std::nullopt;
  }
  const std::string_view month = text.substr(0, firstSlash);
  const std::string_view day = text.substr(firstSlash + 1, secondSlash - firstSlash - 1);
  const std::string_view year = text.substr(secondSlash + 1);
  const auto allDigits = [](std::string_view part, std::size_t minDigits, std::size_t maxDigits) {
    if (part.size() < minDigits || part.size() > maxDigits) {
      return false;
    }
    for (const char c : part) {
      if (!isDigit(c)) {
        return false;
      }
    }
    return true;
  };
  if (!allDigits(month, 1, kMaxPartDigits) || !allDigits(day, 1, kMaxPartDigits) ||
      !allDigits(year, kYearDigits, kYearDigits)) {
    return std::nullopt;
  }
  const CivilDate date{digitsValue(year), digitsValue(month), digitsValue(day)};
  if (!chronoDate(date).ok()) {
    return std::nullopt;
  }
  return date;
}

int dayNumberOf(const CivilDate& date) {
  const sys_days first{std::chrono::year{date.year} / std::chrono::January / 1};
  return static_cast<int>((sys_days{chronoDate(date)} - first).count()) + 1;
}

CivilDate dateOfDayNumber(int year, int day) {
  const sys_days first{std::chrono::year{year} / std::chrono::January / 1};
  return civilDate(year_month_day{first + std::chrono::days{day - 1}});
}

std::string isoText(const CivilDate& date) {
  std::string text = std::to_string(date.year);
  while (text.size() < 4) text.insert(text.begin(), '0');
  const auto twoDigits = [](int value) {
    return std::string(value < 10 ? "0" : "") + std::to_string(value);
  };
  return text + "-" + twoDigits(date.month) + "-" + twoDigits(date.day);
}

int weekdayOf(const CivilDate& date) {
  return static_cast<int>(std::chrono::weekday{sys_days{chronoDate(date)}}.c_encoding());
}

}  // namespace tools
