// The three kinds of data file of an installation, read and built through
// the record definitions the programs read them with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "formats/record_file.hpp"
#include "tools/installation.hpp"

namespace tools {

inline constexpr int kConfigRecords = formats::config::kPeopleDirRecord;  // records 1-4

struct Configuration {
  formats::config::DefaultPersonRecord person;
  formats::config::StatusRecord status;
  formats::config::DirectoryRecord food;
  formats::config::DirectoryRecord people;

  // Trimmed as the programs trim them.
  std::string peopleDir() const;
  std::string foodDir() const;
  bool protectionOn() const;

  // As the programs read the records: zeros running to the end of a record
  // (a file cut short) are blanks.
  static Configuration decode(const formats::RecordFile& image);
  std::vector<std::uint8_t> encode() const;
};

// How much of each file the programs read: its records, never more.
inline constexpr std::size_t kConfigurationLimit_bytes =
    static_cast<std::size_t>(kConfigRecords) * formats::config::kRecordLength;
inline constexpr std::size_t kPersonnelLimit_bytes =
    static_cast<std::size_t>(formats::personnel::kMaxRecords) * formats::personnel::kRecordLength;
inline constexpr std::size_t kPersonDataLimit_bytes =
    static_cast<std::size_t>(formats::person_data::kVersionRecord) *
    formats::person_data::kRecordLength;

// The configuration in the installation directory; throws DataError when it
// is missing or of another version (the programs would read nothing else).
Configuration readConfiguration(const Installation& installation);

// DOS paths of the people files, joined as the programs join them.
std::string personnelDosPath(const Configuration& config);
std::string dataFileDosPath(const Configuration& config, std::string_view dataFile);

struct Personnel {
  formats::RecordFile image{formats::personnel::kRecordLength};
  long recordCount = 1;
  formats::personnel::HeaderRecord header() const;
  formats::personnel::PersonRecord person(long record) const;
};

// The personnel file; throws DataError when the programs would refuse it
// (another version, a record count that is not a number, below 1, above
// 101 or beyond the end of the file).
Personnel readPersonnel(const Installation& installation, const Configuration& config);

// The record of a person named by data file name (any case) or, failing
// that, by record number (2 to the record count). Throws DataError.
long findPerson(const Personnel& personnel, std::string_view which);

// A person's name as the programs show it: name1, a blank, name2.
std::string fullNameOf(const formats::personnel::PersonRecord& person);

// A new personnel file: the header alone.
formats::RecordFile emptyPersonnelImage();

// A new data file of `year`: 372 records, all zero but the version record
// with the year. Throws DataError for a year the programs' calendar lacks.
formats::RecordFile newPersonDataImage(int year);

// A person's data file; throws DataError when it is missing, its name is not
// a plain base name, its size is not whole records or its version is not ours.
// The image holds the first 372 records; a file with more is read (the
// reports read it so), but never written back, which would cut off the rest.
struct PersonData {
  std::filesystem::path path;
  formats::RecordFile image{formats::person_data::kRecordLength};
  bool overLong = false;  // more than 372 records on the disk

  formats::person_data::VersionRecord version() const;
};
PersonData readPersonData(const Installation& installation, const Configuration& config,
                          const formats::personnel::PersonRecord& person);

// The year rule of formats/data_file_year.hpp for a write into a data file
// of days of `dayYear` (nullopt: by day number, or no days): a blank year
// becomes `dayYear`. Throws DataError naming the file and both years.
void claimDataYear(formats::RecordFile& image, std::string_view dosPath,
                   std::optional<int> dayYear);

}  // namespace tools
