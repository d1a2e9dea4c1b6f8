// The single records of the journal, field by field. The file-level rules
// (order, count, size) are journal_file.cpp's.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/journal_file.hpp"
#include "formats/record_bytes.hpp"

namespace formats::journal::records {

using Bytes = std::array<std::uint8_t, kRecordLength>;

// What a record that does not decode is thrown as; the file reader adds
// the record number.
struct BadRecord {
  std::string reason;
};

struct HeaderRecord {
  std::string versionText;  // bytes 0-11, as stored
  std::string yearText;     // bytes 12-15, as stored
  std::string countText;    // bytes 16-21, as stored
  static HeaderRecord decode(RecordView record);
  Bytes encode() const;
};

inline constexpr char kDayKind = 'D';

int dayNumberOf(RecordView record);
char kindOf(RecordView record);

// Both throw BadRecord.
DayHeader decodeDayHeader(RecordView record);
Entry decodeEntry(RecordView record);

Bytes encodeDayHeader(int number, const DayHeader& header);
Bytes encodeEntry(int number, const Entry& entry);

}  // namespace formats::journal::records
