// A journal kept as its bytes: the whole file checked in one pass as
// decodeJournal checks it, keeping only where each day's records stand, so
// that a year of entries costs its file and a few kilobytes rather than
// every entry decoded. A day is decoded when it is asked for, and a change
// of a day rewrites its records in the bytes and moves the records after
// it, the other days' records staying as they were read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "formats/journal_file.hpp"

namespace formats::journal {

// Where a day's records stand in the file.
struct DayRecords {
  int number = 0;           // the day of the year
  std::size_t first = 0;    // the day record's number (the header is record 1)
  std::size_t records = 0;  // the day record and its entries
  friend bool operator==(const DayRecords&, const DayRecords&) = default;
};

// What a journal file holds, its entries left in the file.
struct JournalIndex {
  std::optional<int> year;       // set once the journal holds a day
  std::vector<DayRecords> days;  // ascending day numbers
  friend bool operator==(const JournalIndex&, const JournalIndex&) = default;
};

// The day of that number, or nullptr.
const DayRecords* findDay(const JournalIndex& index, int number);

// The records after the header.
std::size_t recordCount(const JournalIndex& index);

// Checks `bytes` as decodeJournal does, record by record, and gives where
// each day stands. Throws DamagedFile as decodeJournal does, for the same
// files and with the same record and reason.
JournalIndex indexJournal(std::span<const std::uint8_t> bytes);

// Where the days of `journal` stand in encodeJournal(journal).
JournalIndex indexOf(const Journal& journal);

// The day of that number decoded from `bytes`, which `index` was made of;
// nothing when the journal does not hold the day. Throws DamagedFile when
// the day's records do not decode.
std::optional<Day> decodeDay(std::span<const std::uint8_t> bytes, const JournalIndex& index,
                             int number);

// Puts `day` into the journal of `bytes` (indexed by `index`) as putDay
// puts it into a Journal, and sets its year: afterwards `bytes` are what
// encodeJournal gives for the changed journal, and the changed journal's
// index is returned. Only the day's own records are encoded; those after
// it are moved, so that `bytes` with room for the day's new records
// (reserve) are changed without a second copy of the file. `bytes` of a
// journal without a file yet are encodeJournal(Journal{}). Throws
// std::invalid_argument, leaving `bytes` as they were, as encodeJournal
// does for the day, for a year other than the journal's, and for bytes
// that do not hold the records of `index`.
JournalIndex putDayInPlace(std::vector<std::uint8_t>& bytes, const JournalIndex& index,
                           const Day& day, int year);

}  // namespace formats::journal
