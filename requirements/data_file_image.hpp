// A person's data file held whole for a read-modify-write: record n (from
// 1) stands at byte 60 * (n - 1), a record past the end reads as zeros, and
// putting one there first extends the file with zero records. Every byte
// that is not put stays as it was read, so a write of the requirement
// records leaves the days, the version record and anything unknown alone.
#pragma once

#include <cstdint>
#include <vector>

#include "formats/person_data_file.hpp"
#include "formats/requirement_inputs_record.hpp"

namespace requirements {

class DataFileImage {
 public:
  explicit DataFileImage(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

  formats::person_data::Bytes record(int n) const;
  void put(int n, const formats::person_data::Bytes& record);
  // Whether record 372 carries the version text the programs accept.
  bool holdsCurrentVersion() const;

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<std::uint8_t> bytes_;
};

// The records of the data file that this section reads and writes.
struct PersonRequirements {
  formats::person_data::FieldRecord manual;              // record 367
  formats::person_data::RequirementInputsRecord inputs;  // record 368
  formats::person_data::FieldRecord rda;                 // record 371

  static PersonRequirements of(const DataFileImage& image);
};

// Whether any of fields 1-24, the items, is not 0: a record of zeros holds
// no requirements yet.
bool holdsItems(const formats::person_data::FieldRecord& record);

}  // namespace requirements
