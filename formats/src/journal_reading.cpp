#include "journal_reading.hpp"

#include <string>

#include "formats/file_damage.hpp"
#include "formats/version.hpp"
#include "journal_records.hpp"

namespace formats::journal::reading {
namespace {

constexpr int kFirstYear = 1000;
constexpr std::size_t kFirstDayRecord = 2;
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

struct CheckedHeader {
  std::optional<int> year;
  std::size_t count = 0;  // the records after the header
};

// The header, and its count against the file's size.
CheckedHeader checkHeader(std::span<const std::uint8_t> bytes) {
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
  CheckedHeader checked{parseYear(header.yearText), static_cast<std::size_t>(*count)};
  if (checked.count > 0 && !checked.year) {
    throw DamagedFile("the journal has days but no year", 1);
  }
  return checked;
}

// Reads records into one day at a time, checking each day as it is
// finished and handing it on. The day's entries keep their room from day
// to day, so that a pass that keeps no day allocates little.
class DayReader {
 public:
  DayReader(int year, const DayRead& done) : year_(year), done_(done) {}

  void read(RecordView record, std::size_t n) {
    try {
      if (records::kindOf(record) == records::kDayKind) {
        startDay(record, n);
      } else {
        addEntry(record);
      }
    } catch (const records::BadRecord& bad) {
      throw DamagedFile(bad.reason, static_cast<int>(n));
    }
  }

  void finish() {
    if (!open_) {
      return;
    }
    open_ = false;
    if (const auto problem = dayProblem(day_, year_)) {
      throw DamagedFile(std::string(describe(*problem)), static_cast<int>(dayRecord_));
    }
    done_(day_, dayRecord_, 1 + day_.entries.size());
  }

 private:
  void startDay(RecordView record, std::size_t n) {
    finish();
    const int number = records::dayNumberOf(record);
    if (started_ && number <= day_.number) {
      throw records::BadRecord{"day " + std::to_string(number) + " follows day " +
                               std::to_string(day_.number)};
    }
    day_.number = number;
    day_.header = records::decodeDayHeader(record);
    day_.entries.clear();  // also after the day was taken
    open_ = started_ = true;
    dayRecord_ = n;
  }

  void addEntry(RecordView record) {
    if (!open_) {
      throw records::BadRecord{"an entry stands before the first day record"};
    }
    const int number = records::dayNumberOf(record);
    if (number != day_.number) {
      throw records::BadRecord{"an entry of day " + std::to_string(number) + " stands in day " +
                               std::to_string(day_.number)};
    }
    Entry entry = records::decodeEntry(record);
    if (const auto problem = entryProblem(entry)) {
      throw records::BadRecord{std::string(describe(*problem))};
    }
    day_.entries.push_back(std::move(entry));
  }

  int year_;
  const DayRead& done_;
  Day day_;
  bool open_ = false;     // a day is being read
  bool started_ = false;  // a day record has been read
  std::size_t dayRecord_ = 0;
};

}  // namespace

std::optional<int> readDays(std::span<const std::uint8_t> bytes, const DayRead& read) {
  const CheckedHeader header = checkHeader(bytes);
  if (header.count == 0) {
    return header.year;
  }
  DayReader reader(*header.year, read);
  for (std::size_t n = kFirstDayRecord; n <= header.count + 1; ++n) {
    reader.read(recordAt(bytes, kRecordLength, n), n);
  }
  reader.finish();
  return header.year;
}

Day readDay(std::span<const std::uint8_t> bytes, std::size_t firstRecord, std::size_t records,
            int year) {
  if (firstRecord < kFirstDayRecord || records == 0 ||
      (firstRecord - 1 + records) * kRecordLength > bytes.size()) {
    throw DamagedFile("the day's records are not in the file", 0);
  }
  std::optional<Day> read;
  const DayRead keep = [&](Day& day, std::size_t, std::size_t) {
    if (read) {
      throw DamagedFile(
          "a second day stands among the records of day " + std::to_string(read->number),
          static_cast<int>(firstRecord));
    }
    read = std::move(day);
  };
  DayReader reader(year, keep);
  for (std::size_t n = firstRecord; n < firstRecord + records; ++n) {
    reader.read(recordAt(bytes, kRecordLength, n), n);
  }
  reader.finish();
  if (!read) {
    throw DamagedFile("the day's records are missing", static_cast<int>(firstRecord));
  }
  return std::move(*read);
}

}  // namespace formats::journal::reading
