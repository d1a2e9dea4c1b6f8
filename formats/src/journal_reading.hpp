// The one pass over a journal's bytes that both readers make: the header
// and the count against the size, then the records after the header day by
// day, each day checked as it is finished. decodeJournal keeps every day
// it is handed; indexJournal keeps only where each day stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "formats/journal_file.hpp"

namespace formats::journal::reading {

// A day read whole and checked, and where its records stand: the day
// record's number (the header is record 1) and how many records it has.
using DayRead = std::function<void(Day& day, std::size_t firstRecord, std::size_t records)>;

// Reads and checks the whole file, handing each day to `read` as it is
// finished (the day may be taken); returns the journal's year. Throws
// DamagedFile naming the record and what is wrong with it.
std::optional<int> readDays(std::span<const std::uint8_t> bytes, const DayRead& read);

// The records of the day from `firstRecord` on, `records` of them, read
// and checked as readDays checks them. Throws DamagedFile.
Day readDay(std::span<const std::uint8_t> bytes, std::size_t firstRecord, std::size_t records,
            int year);

}  // namespace formats::journal::reading
