// The personnel file DIETPRS.PRS held whole, as the utilities read it
// before a change and write it back: the header (record 1) and one record
// per person (2 to recordCount), read through the record definitions of
// formats/personnel_file.hpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "formats/personnel_file.hpp"
#include "formats/record_file.hpp"

namespace utilities {

inline constexpr long kFirstPersonRecord = 2;
// The most a personnel file holds: the header and 100 persons.
inline constexpr std::size_t kPersonnelFileBytes =
    static_cast<std::size_t>(formats::personnel::kRecordLength) * formats::personnel::kMaxRecords;

// The two names of a person as the lists show them: "John Smith".
std::string fullNameOf(const formats::personnel::PersonRecord& person);

// A person chosen from the list: the record number and the record as it
// read then.
struct ChosenPerson {
  long record = 0;
  formats::personnel::PersonRecord person;
};

// Why a typed name cannot be kept (longer than its field of `width`, a
// control character); nullopt when it can.
std::optional<std::string> personNameProblem(std::string_view typed, std::size_t width);

class PersonnelImage {
 public:
  // A personnel file without persons.
  PersonnelImage();

  // The file's bytes as a personnel file, or why the programs would refuse
  // it (another version, a count that is not a number or beyond the file).
  static std::variant<PersonnelImage, std::string> decode(std::vector<std::uint8_t> bytes);

  long recordCount() const { return recordCount_; }
  int personCount() const { return static_cast<int>(recordCount_ - 1); }
  bool full() const { return recordCount_ >= formats::personnel::kMaxRecords; }

  // Person records 2 to recordCount; zero bytes read as blanks.
  formats::personnel::PersonRecord person(long record) const;
  void setPerson(long record, const formats::personnel::PersonRecord& person);
  // A new last record (the file is not full).
  long addPerson(const formats::personnel::PersonRecord& person);
  // The records after it move up by one.
  void removePerson(long record);
  // The record whose data file has this base name (any case), if any; the
  // record `except` is passed over.
  std::optional<long> recordOfDataFile(std::string_view baseName, long except = 0) const;

  // Records 1 to recordCount, the header with the count.
  std::vector<std::uint8_t> encode() const;

 private:
  explicit PersonnelImage(formats::RecordFile records, long recordCount, std::string version);
  formats::RecordFile records_;
  long recordCount_ = 1;
  std::string versionText_;
};

}  // namespace utilities
