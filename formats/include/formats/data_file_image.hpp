// A person's data file held whole, as a program reads it before a change
// and writes it back: record n (from 1) of 60 bytes at byte 60 * (n - 1),
// the day records 1-366, the requirement records 367-371 and the version
// record 372. A record past the end of the file reads as zeros, and putting
// one there extends the file with zero records first. Every byte that is
// not put stays as it was read, so a change of some records leaves the
// others, and anything unknown, alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/person_data_file.hpp"
#include "formats/record_bytes.hpp"
#include "formats/record_file.hpp"

namespace formats::person_data {

// A whole data file: 372 records of 60 bytes.
inline constexpr std::size_t kDataFileBytes =
    static_cast<std::size_t>(kRecordLength) * static_cast<std::size_t>(kVersionRecord);

class DataFileImage {
 public:
  // A new data file: every day and requirement zero, the version record
  // with our version and a blank year.
  DataFileImage();
  // The bytes of a file as they were read, whatever they hold.
  explicit DataFileImage(std::vector<std::uint8_t> bytes);

  // Why the file cannot be taken as a data file of ours: a size that is
  // not whole records, more records than a data file has, another version.
  // Empty when it can.
  std::string problem() const;
  // Whether record 372 carries the version text the programs accept.
  bool holdsCurrentVersion() const;

  FieldRecord record(int n) const;
  void setRecord(int n, const FieldRecord& record);
  VersionRecord version() const;
  void setVersion(const VersionRecord& version);
  // Record n as bytes, for the records of another layout (368, the inputs
  // of the requirements).
  std::vector<std::uint8_t> recordBytes(int n) const;
  void putRecordBytes(int n, RecordView record);

  // The same file for a new year: every day record zero, the requirement
  // records as they are, the year set.
  DataFileImage forNewYear(int year) const;

  std::size_t sizeBytes() const { return records_.bytes().size(); }
  const std::vector<std::uint8_t>& bytes() const { return records_.bytes(); }

 private:
  RecordFile records_;
};

}  // namespace formats::person_data
