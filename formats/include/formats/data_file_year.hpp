// The year of a person's data file. A data file holds the days of one year:
// day record d is day d of that year, and bytes 12-15 of the version record
// (record 372) name the year. Every writer of day records (the sections and
// nm2-data) keeps to one rule, built here:
//
// - a day of one year never goes into a file of another year; the refusal
//   names both years and says how to start a new year (NUMO's Utilities,
//   item 1, which archives the old year's file);
// - a file with a blank year (bytes 12-15 blank or zero, as in files that
//   predate the year) takes the year of its first write;
// - a file whose year bytes hold anything else is damaged: nothing is
//   written into it until it is mended;
// - the years are those of the programs' calendar, 1901 to 2099.
#pragma once

#include <optional>
#include <string>

#include "formats/person_data_file.hpp"

namespace formats::person_data {

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

enum class YearState {
  Blank,       // no year yet
  Year,        // a year of four digits
  Unreadable,  // anything else
};

YearState yearState(const VersionRecord& version);

// Why days may not be written into a file.
struct YearRefusal {
  enum class Reason { OtherYear, UnreadableYear, YearOutOfRange };
  Reason reason = Reason::OtherYear;
  std::string fileYear;  // the year bytes as stored (trailing blanks removed)
  int dayYear = 0;

  // The refusal in words, lower case, for a message that names the file:
  // "the data file holds 2026, not 2024: start a new year with NUMO's
  // Utilities, item 1".
  std::string text() const;
};

// Applies the rule for a write of days of `dayYear` (nullopt: days given
// by their numbers, or no days, which fit any readable year). A blank year
// becomes `dayYear`. Returns the refusal when the write may not go on.
std::optional<YearRefusal> claimYear(VersionRecord& version, std::optional<int> dayYear);

}  // namespace formats::person_data
