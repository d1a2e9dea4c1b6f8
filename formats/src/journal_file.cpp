// The journal as a whole file: read through the one pass of
// journal_reading.cpp, written day by day in ascending order, each a day
// record and its entries.
#include "formats/journal_file.hpp"

#include <stdexcept>

#include "formats/version.hpp"
#include "journal_reading.hpp"
#include "journal_records.hpp"
#include "journal_rules.hpp"

namespace formats::journal {
namespace {

using rules::kFirstYear;
using rules::kLastYear;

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
    rules::requireValidDay(day, *journal.year);
    records += 1 + day.entries.size();
  }
  if (records > kMaxRecords) {
    throw std::invalid_argument("the journal has too many records");
  }
}

}  // namespace

namespace rules {

void requireValidDay(const Day& day, int year) {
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

void requireKeepableDay(const Day& day, int year) {
  if (day.entries.empty()) {
    if (day.number < 1 || day.number > daysInYear(year)) {
      throw std::invalid_argument("day " + std::to_string(day.number) + " is not a day of " +
                                  std::to_string(year));
    }
    return;
  }
  requireValidDay(day, year);
}

}  // namespace rules

Journal decodeJournal(std::span<const std::uint8_t> bytes) {
  Journal journal;
  journal.year = reading::readDays(bytes, [&journal](Day& day, std::size_t, std::size_t) {
    journal.days.push_back(std::move(day));
  });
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

}  // namespace formats::journal
