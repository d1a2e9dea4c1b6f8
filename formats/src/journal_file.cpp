// The journal as a whole file: the header, the count that must match the
// size, and the days in ascending order, each a day record and its entries.
#include "formats/journal_file.hpp"

#include <stdexcept>

#include "formats/file_damage.hpp"
#include "formats/version.hpp"
#include "journal_records.hpp"

namespace formats::journal {
namespace {

constexpr int kFirstYear = 1000, kLastYear = 9999;
constexpr int kFirstDayRecord = 2;
constexpr int kDecimalBase = 10;

// nullopt for a blank year; throws for anything but blanks or four digits.
std::optional<int> parseYear(std::string_view text) {
  if (trimRight(text).empty()) {
    return std::nullopt;
  }
  int year = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') {
      throw DamagedFile("the year " + quotedForMessage(text) + " is not four digits", 1);
    }
    year = year * kDecimalBase + (c - '0');
  }
  if (year < kFirstYear) {
    throw DamagedFile("the year " + quotedForMessage(text) + " is not a year", 1);
  }
  return year;
}

// Reads the records after the header into days, checking each day as it
// is finished.
class DayReader {
 public:
  explicit DayReader(Journal& journal) : journal_(journal) {}

  void read(RecordView record, int n) {
    try {
      if (records::kindOf(record) == records::kDayKind) {
        startDay(record, n);
      } else {
        addEntry(record);
      }
    } catch (const records::BadRecord& bad) {
      throw DamagedFile(bad.reason, n);
    }
  }

  void finish() {
    if (!open_) {
      return;
    }
    if (const auto problem = dayProblem(journal_.days.back(), *journal_.year)) {
      throw DamagedFile(std::string(describe(*problem)), dayRecord_);
    }
  }

 private:
  void startDay(RecordView record, int n) {
    finish();
    const int number = records::dayNumberOf(record);
    if (open_ && number <= journal_.days.back().number) {
      throw records::BadRecord{"day " + std::to_string(number) + " follows day " +
                               std::to_string(journal_.days.back().number)};
    }
    journal_.days.push_back({number, records::decodeDayHeader(record), {}});
    open_ = true;
    dayRecord_ = n;
  }

  void addEntry(RecordView record) {
    if (!open_) {
      throw records::BadRecord{"an entry stands before the first day record"};
    }
    Day& day = journal_.days.back();
    const int number = records::dayNumberOf(record);
    if (number != day.number) {
      throw records::BadRecord{"an entry of day " + std::to_string(number) + " stands in day " +
                               std::to_string(day.number)};
    }
    Entry entry = records::decodeEntry(record);
    if (const auto problem = entryProblem(entry)) {
      throw records::BadRecord{std::string(describe(*problem))};
    }
    day.entries.push_back(std::move(entry));
  }

  Journal& journal_;
  bool open_ = false;
  int dayRecord_ = 0;
};

void requireKeepable(const Journal& journal) {
  if (!journal.days.empty() && !journal.year) {
    throw std::invalid_argument("a journal with days needs a year");
  }
  if (journal.year && (*journal.year < kFirstYear || *journal.year > kLastYear)) {
    throw std::invalid_argument("the year is not four digits");
  }
  std::size_t records = 0;
  int previous = 0;
  for (const Day& day : journal.days) {
    if (day.number <= previous) {
      throw std::invalid_argument("the days are not in ascending order");
    }
    previous = day.number;
    if (const auto problem = dayProblem(day, *journal.year)) {
      throw std::invalid_argument("day " + std::to_string(day.number) + ": " +
                                  std::string(describe(*problem)));
    }
    for (const Entry& entry : day.entries) {
      if (const auto problem = entryProblem(entry)) {
        throw std::invalid_argument("day " + std::to_string(day.number) + ": " +
                                    std::string(describe(*problem)));
      }
    }
    records += 1 + day.entries.size();
  }
  if (records > kMaxRecords) {
    throw std::invalid_argument("the journal has too many records");
  }
}

// The records of a journal with these days, header included.
std::size_t recordsOf(const std::vector<Day>& days) {
  std::size_t records = 1;
  for (const Day& day : days) {
    records += 1 + day.entries.size();
  }
  return records;
}

void requireKeepableDay(const Day& day, int year) {
  if (day.entries.empty()) {
    if (day.number < 1 || day.number > daysInYear(year)) {
      throw std::invalid_argument("day " + std::to_string(day.number) + " is not a day of " +
                                  std::to_string(year));
    }
    return;
  }
  if (const auto problem = dayProblem(day, year)) {
    throw std::invalid_argument("day " + std::to_string(day.number) + ": " +
                                std::string(describe(*problem)));
  }
  for (const Entry& entry : day.entries) {
    if (const auto problem = entryProblem(entry)) {
      throw std::invalid_argument("day " + std::to_string(day.number) + ": " +
                                  std::string(describe(*problem)));
    }
  }
}

void appendRecords(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> from,
                   std::size_t first, std::size_t end) {
  bytes.insert(bytes.end(), from.begin() + static_cast<std::ptrdiff_t>(first * kRecordLength),
               from.begin() + static_cast<std::ptrdiff_t>(end * kRecordLength));
}

}  // namespace

Journal decodeJournal(std::span<const std::uint8_t> bytes) {
  requireWholeRecords(bytes, kRecordLength);
  const auto header = records::HeaderRecord::decode(recordAt(bytes, kRecordLength, 1));
  if (!versionMatches(header.versionText)) {
    throw DamagedFile("the version " + quotedForMessage(trimRight(header.versionText)) +
                          " is not " + std::string(kVersionText),
                      1);
  }
  const auto count = decimalCount(header.countText);
  if (!count) {
    throw DamagedFile(
        "the record count " + quotedForMessage(trimRight(header.countText)) + " is not a number",
        1);
  }
  const auto records = static_cast<long>(bytes.size() / kRecordLength) - 1;
  if (records < *count) {
    throw DamagedFile("the file is cut short: " + std::to_string(records) +
                          " records where its header counts " + std::to_string(*count),
                      0);
  }
  if (records > *count) {
    throw DamagedFile(
        "the file goes on past the " + std::to_string(*count) + " records its header counts", 0);
  }
  Journal journal;
  journal.year = parseYear(header.yearText);
  if (*count > 0 && !journal.year) {
    throw DamagedFile("the journal has days but no year", 1);
  }
  DayReader reader(journal);
  for (long n = kFirstDayRecord; n <= *count + 1; ++n) {
    reader.read(recordAt(bytes, kRecordLength, static_cast<std::size_t>(n)), static_cast<int>(n));
  }
  reader.finish();
  return journal;
}

std::vector<std::uint8_t> encodeJournal(const Journal& journal) {
  requireKeepable(journal);
  std::size_t records = 0;
  for (const Day& day : journal.days) {
    records += 1 + day.entries.size();
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve((records + 1) * kRecordLength);
  const std::string year = journal.year ? std::to_string(*journal.year) : std::string();
  appendRecord(
      bytes,
      records::HeaderRecord{std::string(kVersionText), year, std::to_string(records)}.encode());
  for (const Day& day : journal.days) {
    appendRecord(bytes, records::encodeDayHeader(day.number, day.header));
    for (const Entry& entry : day.entries) {
      appendRecord(bytes, records::encodeEntry(day.number, entry));
    }
  }
  return bytes;
}

std::vector<std::uint8_t> encodeJournalWithDay(std::span<const std::uint8_t> bytes,
                                               const Journal& journal, const Day& day, int year) {
  if (journal.year && *journal.year != year && !journal.days.empty()) {
    throw std::invalid_argument("the journal's days are of another year");
  }
  if (year < kFirstYear || year > kLastYear) {
    throw std::invalid_argument("the year is not four digits");
  }
  if (bytes.size() != recordsOf(journal.days) * kRecordLength) {
    throw std::invalid_argument("the bytes do not hold the journal's records");
  }
  requireKeepableDay(day, year);

  // The records before the day's place, and those of the day it replaces.
  std::size_t before = 1;
  auto place = journal.days.begin();
  for (; place != journal.days.end() && place->number < day.number; ++place) {
    before += 1 + place->entries.size();
  }
  const std::size_t replaced =
      place != journal.days.end() && place->number == day.number ? 1 + place->entries.size() : 0;
  const std::size_t added = day.entries.empty() ? 0 : 1 + day.entries.size();
  const std::size_t records = recordsOf(journal.days) - replaced + added;
  if (records - 1 > kMaxRecords) {
    throw std::invalid_argument("the journal has too many records");
  }

  std::vector<std::uint8_t> changed;
  changed.reserve(records * kRecordLength);
  appendRecord(changed, records::HeaderRecord{std::string(kVersionText), std::to_string(year),
                                              std::to_string(records - 1)}
                            .encode());
  appendRecords(changed, bytes, 1, before);
  if (!day.entries.empty()) {
    appendRecord(changed, records::encodeDayHeader(day.number, day.header));
    for (const Entry& entry : day.entries) {
      appendRecord(changed, records::encodeEntry(day.number, entry));
    }
  }
  appendRecords(changed, bytes, before + replaced, bytes.size() / kRecordLength);
  return changed;
}

}  // namespace formats::journal
