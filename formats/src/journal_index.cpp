// The journal kept as its bytes and where its days stand; a change of one
// day made in the bytes themselves.
#include "formats/journal_index.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "formats/version.hpp"
#include "journal_reading.hpp"
#include "journal_records.hpp"
#include "journal_rules.hpp"

namespace formats::journal {
namespace {

auto placeOf(const std::vector<DayRecords>& days, int number) {
  return std::lower_bound(days.begin(), days.end(), number,
                          [](const DayRecords& day, int n) { return day.number < n; });
}

std::ptrdiff_t offsetOf(std::size_t recordPosition) {
  return static_cast<std::ptrdiff_t>(recordPosition * kRecordLength);
}

// The records of the day as they go into the file; none for a day taken out.
std::vector<std::uint8_t> dayBytes(const Day& day) {
  std::vector<std::uint8_t> bytes;
  if (day.entries.empty()) {
    return bytes;
  }
  bytes.reserve((1 + day.entries.size()) * kRecordLength);
  appendRecord(bytes, records::encodeDayHeader(day.number, day.header));
  for (const Entry& entry : day.entries) {
    appendRecord(bytes, records::encodeEntry(day.number, entry));
  }
  return bytes;
}

// Replaces `replaced` records from position `at` (0 the header) by
// `records`, moving those after them.
void spliceRecords(std::vector<std::uint8_t>& bytes, std::size_t at, std::size_t replaced,
                   std::span<const std::uint8_t> records) {
  const std::size_t added = records.size() / kRecordLength;
  if (added > replaced) {
    const std::size_t oldSize = bytes.size();
    bytes.resize(oldSize + (added - replaced) * kRecordLength);
    const auto oldEnd = bytes.begin() + static_cast<std::ptrdiff_t>(oldSize);
    std::copy_backward(bytes.begin() + offsetOf(at + replaced), oldEnd, bytes.end());
  } else if (added < replaced) {
    const auto end = std::copy(bytes.begin() + offsetOf(at + replaced), bytes.end(),
                               bytes.begin() + offsetOf(at + added));
    bytes.erase(end, bytes.end());
  }
  std::copy(records.begin(), records.end(), bytes.begin() + offsetOf(at));
}

void requireFitsIndex(std::span<const std::uint8_t> bytes, const JournalIndex& index) {
  if (bytes.size() != (recordCount(index) + 1) * kRecordLength) {
    throw std::invalid_argument("the bytes do not hold the journal's records");
  }
}

}  // namespace

const DayRecords* findDay(const JournalIndex& index, int number) {
  const auto at = placeOf(index.days, number);
  return at != index.days.end() && at->number == number ? &*at : nullptr;
}

std::size_t recordCount(const JournalIndex& index) {
  return index.days.empty() ? 0 : index.days.back().first + index.days.back().records - 2;
}

JournalIndex indexJournal(std::span<const std::uint8_t> bytes) {
  JournalIndex index;
  index.year = reading::readDays(bytes, [&index](Day& day, std::size_t first, std::size_t records) {
    index.days.push_back({day.number, first, records});
  });
  return index;
}

JournalIndex indexOf(const Journal& journal) {
  JournalIndex index{journal.year, {}};
  index.days.reserve(journal.days.size());
  std::size_t first = 2;
  for (const Day& day : journal.days) {
    index.days.push_back({day.number, first, 1 + day.entries.size()});
    first += 1 + day.entries.size();
  }
  return index;
}

std::optional<Day> decodeDay(std::span<const std::uint8_t> bytes, const JournalIndex& index,
                             int number) {
  const DayRecords* day = findDay(index, number);
  if (day == nullptr) {
    return std::nullopt;
  }
  return reading::readDay(bytes, day->first, day->records, *index.year);
}

JournalIndex putDayInPlace(std::vector<std::uint8_t>& bytes, const JournalIndex& index,
                           const Day& day, int year) {
  if (index.year && *index.year != year && !index.days.empty()) {
    throw std::invalid_argument("the journal's days are of another year");
  }
  if (year < rules::kFirstYear || year > rules::kLastYear) {
    throw std::invalid_argument("the year is not four digits");
  }
  requireFitsIndex(bytes, index);
  rules::requireKeepableDay(day, year);

  const auto place = placeOf(index.days, day.number);
  const bool present = place != index.days.end() && place->number == day.number;
  const std::size_t at = place != index.days.end() ? place->first - 1 : recordCount(index) + 1;
  const std::size_t replaced = present ? place->records : 0;
  const std::size_t added = day.entries.empty() ? 0 : 1 + day.entries.size();
  const std::size_t records = recordCount(index) - replaced + added;
  if (records > kMaxRecords) {
    throw std::invalid_argument("the journal has too many records");
  }

  spliceRecords(bytes, at, replaced, dayBytes(day));
  const auto header = records::HeaderRecord{std::string(kVersionText), std::to_string(year),
                                            std::to_string(records)}
                          .encode();
  std::copy(header.begin(), header.end(), bytes.begin());

  JournalIndex changed{year, {index.days.begin(), place}};
  changed.days.reserve(index.days.size() + 1);
  if (added > 0) {
    changed.days.push_back({day.number, at + 1, added});
  }
  for (auto after = present ? place + 1 : place; after != index.days.end(); ++after) {
    changed.days.push_back({after->number, after->first + added - replaced, after->records});
  }
  return changed;
}

std::vector<std::uint8_t> encodeJournalWithDay(std::span<const std::uint8_t> bytes,
                                               const Journal& journal, const Day& day, int year) {
  const JournalIndex index = indexOf(journal);
  requireFitsIndex(bytes, index);
  std::vector<std::uint8_t> changed;
  changed.reserve(bytes.size() + (1 + day.entries.size()) * kRecordLength);
  changed.assign(bytes.begin(), bytes.end());
  putDayInPlace(changed, index, day, year);
  return changed;
}

}  // namespace formats::journal
