// A person's diary journal: the data file's base name with ".JRN", beside
// the data file. Records of 160 bytes:
//
//   record 1   the header: bytes 0-11 the version text, 12-15 the year of
//              the days as four digits (blank while the journal has no
//              day), 16-21 the number of records after the header as
//              decimal text, 22-159 blank
//   then, day by day in ascending order, a day record (kind "D") followed
//   by that day's entries in the order they were made. Every record starts
//   with bytes 0-1 the day number (16 bits) and byte 2 the kind letter:
//     D  the day: the resting calories and calorie needs it is computed with
//     F  a food, R a food that is a recipe, A an activity, W the day's
//     weight, T entered totals
//
// docs/file-formats.md gives every field. The whole file is read or it is
// refused: a short or over-long file, another version, a count that does
// not match the size, or any record that does not decode throws
// DamagedFile, and nothing of it is handed back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/journal_entries.hpp"

namespace formats::journal {

inline constexpr std::string_view kExtension = ".JRN";
inline constexpr std::size_t kRecordLength = 160;
inline constexpr std::size_t kMaxRecords = 999'999;          // what the header's count field holds
inline constexpr std::int32_t kMaxRestingCalories = 32'767;  // what an "RMR Calories" field holds

// Where a day's resting calories came from.
enum class RestingSource : char {
  Rda = 'R',     // "RMR Calories" of the RDA requirements (record 371)
  Manual = 'M',  // "RMR Calories" of the manual requirements (record 367)
  Weight = 'W',  // from the body weight, one kilocalorie per kilogram and hour
  None = 'N',    // nothing to compute them from: the day uses no calories
};

// What a day is computed with, fixed when the day is begun so that a later
// change of the requirements does not change a past day.
struct DayHeader {
  std::int32_t restingCalories = 0;  // kilocalories per 24 hours
  RestingSource source = RestingSource::None;
  std::int16_t calorieNeeds = 0;  // field 1 of the day record
  std::int64_t restMetMilli = 0;  // the MET of the hours no activity covers
  friend bool operator==(const DayHeader&, const DayHeader&) = default;
};

struct Day {
  int number = 0;  // 1-366, the day of the year
  DayHeader header;
  std::vector<Entry> entries;  // at least one in a journal
  friend bool operator==(const Day&, const Day&) = default;
};

struct Journal {
  std::optional<int> year;  // set once the journal holds a day
  std::vector<Day> days;    // ascending day numbers
  friend bool operator==(const Journal&, const Journal&) = default;
};

// The day of that number, or nullptr.
const Day* findDay(const Journal& journal, int number);

// Puts the day in its place, replacing a day of the same number; a day
// without entries takes that day out of the journal.
void putDay(Journal& journal, Day day);

// Why a day cannot be kept as it is (beyond the problems of its entries).
enum class DayProblem {
  NumberOutOfRange,  // not a day of the journal's year
  NoEntries,
  SecondWeight,
  SecondTotals,
  ActivitiesBeyondDay,  // the activities add up to more than 24 hours
  HeaderOutOfRange,     // resting calories outside 0 to 32767, a rest MET outside 0.5 to 30
};
std::optional<DayProblem> dayProblem(const Day& day, int year);
std::string_view describe(DayProblem problem);

int daysInYear(int year);

// Throws DamagedFile naming the record and what is wrong with it.
Journal decodeJournal(std::span<const std::uint8_t> bytes);

// Throws std::invalid_argument for a journal that would not read back: a
// day or entry with a problem, days out of order or twice, days without a
// year, more records than the count field holds.
std::vector<std::uint8_t> encodeJournal(const Journal& journal);

// The bytes of `journal` once `day` is put into it (putDay) and its year is
// `year`, from `bytes`, the bytes `journal` was decoded from or encoded to:
// only the day put in is encoded anew and the records of the other days
// are taken over as they are, so that a change of one day of a year's
// journal costs a copy of the file rather than its encoding. The result is
// what encodeJournal gives for the changed journal. Throws
// std::invalid_argument as encodeJournal does for the day, for a year other
// than the journal's, and for `bytes` that do not hold the journal's
// records.
std::vector<std::uint8_t> encodeJournalWithDay(std::span<const std::uint8_t> bytes,
                                               const Journal& journal, const Day& day, int year);

}  // namespace formats::journal
