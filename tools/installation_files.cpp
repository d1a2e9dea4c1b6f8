#include "tools/installation_files.hpp"

#include <charconv>

#include "formats/data_file_year.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"
#include "tools/host_files.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace config = formats::config;
namespace personnel = formats::personnel;
namespace person_data = formats::person_data;

namespace {

template <typename Bytes>
void putRecord(formats::RecordFile& image, int n, const Bytes& bytes) {
  image.put(static_cast<std::size_t>(n), bytes);
}

std::vector<std::uint8_t> recordOf(const formats::RecordFile& image, long n) {
  return image.record(static_cast<std::size_t>(n));
}

std::vector<std::uint8_t> textRecordOf(const formats::RecordFile& image, long n) {
  std::vector<std::uint8_t> record = recordOf(image, n);
  formats::blankTrailingZeros(record);
  return record;
}

}  // namespace

std::string Configuration::peopleDir() const {
  return formats::trimBoth(people.directory);
}

std::string Configuration::foodDir() const {
  return formats::trimBoth(food.directory);
}

bool Configuration::protectionOn() const {
  const std::string value = formats::trimBoth(status.passwordProtection);
  return !value.empty() && value.front() == 'Y';
}

Configuration Configuration::decode(const formats::RecordFile& image) {
  return {config::DefaultPersonRecord::decode(textRecordOf(image, config::kDefaultPersonRecord)),
          config::StatusRecord::decode(textRecordOf(image, config::kStatusRecord)),
          config::DirectoryRecord::decode(textRecordOf(image, config::kFoodDirRecord)),
          config::DirectoryRecord::decode(textRecordOf(image, config::kPeopleDirRecord))};
}

std::vector<std::uint8_t> Configuration::encode() const {
  formats::RecordFile image(config::kRecordLength);
  putRecord(image, config::kDefaultPersonRecord, person.encode());
  putRecord(image, config::kStatusRecord, status.encode());
  putRecord(image, config::kFoodDirRecord, food.encode());
  putRecord(image, config::kPeopleDirRecord, people.encode());
  return image.bytes();
}

Configuration readConfiguration(const Installation& installation) {
  const auto found = installation.resolve(config::kFileName);
  if (!found.exists) {
    throw DataError("no " + std::string(config::kFileName) + " in " +
                    installation.directory().string() + " (nm2-data init writes one)");
  }
  Configuration configuration = Configuration::decode(formats::RecordFile(
      config::kRecordLength, readHostFile(found.path, kConfigurationLimit_bytes).bytes));
  if (!formats::versionMatches(configuration.status.versionText)) {
    throw DataError(found.path.string() + ": version " +
                    inQuotes(formats::trimRight(configuration.status.versionText)) + " is not " +
                    std::string(formats::kVersionText));
  }
  return configuration;
}

std::string personnelDosPath(const Configuration& configuration) {
  return configuration.peopleDir() + std::string(personnel::kFileName);
}

std::string dataFileDosPath(const Configuration& configuration, std::string_view dataFile) {
  return configuration.peopleDir() + formats::trimRight(dataFile) +
         std::string(person_data::kExtension);
}

personnel::HeaderRecord Personnel::header() const {
  return personnel::HeaderRecord::decode(recordOf(image, 1));
}

personnel::PersonRecord Personnel::person(long record) const {
  return personnel::PersonRecord::decode(recordOf(image, record));
}

Personnel readPersonnel(const Installation& installation, const Configuration& configuration) {
  const std::string dosPath = personnelDosPath(configuration);
  const auto found = installation.resolve(dosPath);
  if (!found.exists) throw DataError("the personnel file " + dosPath + " is missing");
  Personnel result;
  result.image = formats::RecordFile(personnel::kRecordLength,
                                     readHostFile(found.path, kPersonnelLimit_bytes).bytes);
  const auto header = result.header();
  if (!formats::versionMatches(header.versionText)) {
    throw DataError(dosPath + ": version " + inQuotes(formats::trimRight(header.versionText)) +
                    " is not " + std::string(formats::kVersionText));
  }
  const auto count = personnel::parseRecordCount(header.recordCountText);
  if (!count) {
    throw DataError(dosPath + ": the record count " +
                    inQuotes(formats::trimRight(header.recordCountText)) + " is not a number");
  }
  if (*count < 1 || *count > personnel::kMaxRecords) {
    throw DataError(dosPath + ": the record count " + std::to_string(*count) + " is outside 1 to " +
                    std::to_string(personnel::kMaxRecords));
  }
  if (static_cast<std::size_t>(*count) > result.image.wholeRecords()) {
    throw DataError(dosPath + ": the record count " + std::to_string(*count) + " goes beyond the " +
                    std::to_string(result.image.wholeRecords()) + " records of the file");
  }
  result.recordCount = *count;
  return result;
}

long findPerson(const Personnel& people, std::string_view which) {
  const std::string_view wanted = trimmed(which);
  for (long n = 2; n <= people.recordCount; ++n) {
    if (equalsIgnoringCase(formats::trimRight(people.person(n).dataFile), wanted)) return n;
  }
  long number = 0;
  const auto [end, error] = std::from_chars(wanted.data(), wanted.data() + wanted.size(), number);
  if (error == std::errc{} && end == wanted.data() + wanted.size() && !wanted.empty()) {
    if (number >= 2 && number <= people.recordCount) return number;
    throw DataError("there is no person record " + std::string(wanted) +
                    " (persons are records 2 to " + std::to_string(people.recordCount) + ")");
  }
  throw DataError("no person has the data file " + inQuotes(wanted));
}

std::string fullNameOf(const personnel::PersonRecord& person) {
  const std::string name1 = formats::trimRight(person.name1);
  const std::string name2 = formats::trimRight(person.name2);
  return name1 + (name1.empty() || name2.empty() ? "" : " ") + name2;
}

formats::RecordFile emptyPersonnelImage() {
  formats::RecordFile image(personnel::kRecordLength);
  putRecord(image, 1, personnel::HeaderRecord{"1", std::string(formats::kVersionText)}.encode());
  return image;
}

formats::RecordFile newPersonDataImage(int year) {
  formats::RecordFile image(person_data::kRecordLength);
  for (int n = 1; n < person_data::kVersionRecord; ++n) {
    putRecord(image, n, person_data::FieldRecord{}.encode());
  }
  person_data::VersionRecord version{std::string(formats::kVersionText)};
  if (const auto refusal = person_data::claimYear(version, year)) {
    throw DataError("a new data file: " + refusal->text());
  }
  putRecord(image, person_data::kVersionRecord, version.encode());
  return image;
}

person_data::VersionRecord PersonData::version() const {
  return person_data::VersionRecord::decode(image.record(person_data::kVersionRecord));
}

void claimDataYear(formats::RecordFile& image, std::string_view dosPath,
                   std::optional<int> dayYear) {
  auto version = person_data::VersionRecord::decode(image.record(person_data::kVersionRecord));
  const std::string yearBefore = version.yearText;
  if (const auto refusal = person_data::claimYear(version, dayYear)) {
    throw DataError(std::string(dosPath) + ": " + refusal->text() + " (nothing was written)");
  }
  // The record is written again only when it takes a year.
  if (version.yearText != yearBefore) {
    putRecord(image, person_data::kVersionRecord, version.encode());
  }
}

PersonData readPersonData(const Installation& installation, const Configuration& configuration,
                          const personnel::PersonRecord& person) {
  if (!personnel::isPlainBaseName(person.dataFile)) {
    throw DataError("the data file name " + inQuotes(formats::trimRight(person.dataFile)) +
                    " is not a plain DOS base name");
  }
  const std::string dosPath = dataFileDosPath(configuration, person.dataFile);
  const auto found = installation.resolve(dosPath);
  if (!found.exists) throw DataError("the data file " + dosPath + " is missing");
  const HostFile file = readHostFile(found.path, kPersonDataLimit_bytes);
  PersonData data{found.path, formats::RecordFile(person_data::kRecordLength, file.bytes),
                  file.size_bytes > kPersonDataLimit_bytes};
  if (file.size_bytes % person_data::kRecordLength != 0) {
    throw DataError(dosPath + ": its size is not a whole number of 60-byte records");
  }
  const auto version =
      person_data::VersionRecord::decode(data.image.record(person_data::kVersionRecord));
  if (!formats::versionMatches(version.versionText)) {
    throw DataError(dosPath + ": version " + inQuotes(formats::trimRight(version.versionText)) +
                    " is not " + std::string(formats::kVersionText));
  }
  return data;
}

}  // namespace tools
