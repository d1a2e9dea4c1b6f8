#include "formats/data_file_year.hpp"

#include <algorithm>

#include "formats/record_bytes.hpp"

namespace formats::person_data {
namespace {

constexpr std::string_view kNewYearHint = "start a new year with NUMO's Utilities, item 1";

bool isBlank(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\0'; });
}

std::string years() {
  return std::to_string(kFirstYear) + "-" + std::to_string(kLastYear);
}

}  // namespace

YearState yearState(const VersionRecord& version) {
  if (isBlank(version.yearText)) return YearState::Blank;
  return version.year() ? YearState::Year : YearState::Unreadable;
}

std::string YearRefusal::text() const {
  switch (reason) {
    case Reason::OtherYear:
      return "the data file holds " + fileYear + ", not " + std::to_string(dayYear) + ": " +
             std::string(kNewYearHint);
    case Reason::UnreadableYear: {
      std::string shown;
      for (const char c : fileYear) {
        shown += c >= ' ' && c < '\x7f' ? c : '?';
      }
      return "the data file's year reads \"" + shown + "\", not a year of " + years();
    }
    case Reason::YearOutOfRange:
      break;
  }
  return std::to_string(dayYear) + " is not a year of " + years() +
         ", the years of the programs' calendar";
}

std::optional<YearRefusal> claimYear(VersionRecord& version, std::optional<int> dayYear) {
  const std::string stored = trimRight(version.yearText);
  const YearState state = yearState(version);
  if (state == YearState::Unreadable) {
    return YearRefusal{YearRefusal::Reason::UnreadableYear, stored, dayYear.value_or(0)};
  }
  if (!dayYear) return std::nullopt;
  if (state == YearState::Year) {
    if (version.year() == dayYear) return std::nullopt;
    return YearRefusal{YearRefusal::Reason::OtherYear, stored, *dayYear};
  }
  if (*dayYear < kFirstYear || *dayYear > kLastYear) {
    return YearRefusal{YearRefusal::Reason::YearOutOfRange, stored, *dayYear};
  }
  version.setYear(*dayYear);
  return std::nullopt;
}

}  // namespace formats::person_data
