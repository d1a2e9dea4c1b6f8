// A person's data file held whole, as the utilities read it before a
// change and write it back: the day records 1-366, the requirement records
// 367-371 and the version record 372, read through the record definitions
// of formats/person_data_file.hpp.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "formats/person_data_file.hpp"
#include "formats/record_file.hpp"

namespace utilities {

// A whole data file: 372 records of 60 bytes.
inline constexpr std::size_t kDataFileBytes =
    static_cast<std::size_t>(formats::person_data::kRecordLength) *
    formats::person_data::kVersionRecord;

class DataFileImage {
 public:
  // A new data file: every day and requirement zero, the version record
  // with our version and a blank year.
  DataFileImage();

  // The file's bytes as a data file, or why it cannot be changed (a size
  // that is not whole records, more records than a data file has, another
  // version).
  static std::variant<DataFileImage, std::string> decode(std::vector<std::uint8_t> bytes);

  formats::person_data::VersionRecord version() const;
  void setVersion(const formats::person_data::VersionRecord& version);
  formats::person_data::FieldRecord record(int n) const;
  void setRecord(int n, const formats::person_data::FieldRecord& record);

  // The same file for a new year: every day record zero, the requirement
  // records as they are, the year set.
  DataFileImage forNewYear(int year) const;

  // All 372 records.
  const std::vector<std::uint8_t>& bytes() const { return records_.bytes(); }

 private:
  explicit DataFileImage(formats::RecordFile records);
  formats::RecordFile records_;
};

}  // namespace utilities
