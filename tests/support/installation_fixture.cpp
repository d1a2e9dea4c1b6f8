#include "tests/support/installation_fixture.hpp"

#include <fstream>
#include <stdexcept>

namespace test_support {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kRecord68Length = 68;
constexpr std::size_t kPasswordLength = 8;
constexpr int kPasswordShift = 37;

}  // namespace

std::string record68(std::initializer_list<TextAt> texts) {
  std::string record(kRecord68Length, ' ');
  for (const TextAt& placed : texts) {
    if (placed.offset + placed.text.size() > record.size()) {
      throw std::length_error("a field runs past the end of its record");
    }
    record.replace(placed.offset, placed.text.size(), placed.text);
  }
  return record;
}

std::string storedPasswordOf(std::string_view typed) {
  std::string stored(typed.substr(0, kPasswordLength));
  stored.resize(kPasswordLength, ' ');
  for (char& c : stored) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    c = static_cast<char>(static_cast<unsigned char>(c) + kPasswordShift);
  }
  return stored;
}

std::string configurationBytes(const Configuration& config) {
  return record68({{0, config.note}, {58, config.defaultPerson}}) +
         record68({{0, config.status},
                   {25, config.version},
                   {50, config.masterPassword},
                   {58, config.passwordProtection}}) +
         record68({{0, config.foodDir}}) + record68({{0, config.peopleDir}});
}

std::string personRecord(const Person& person) {
  return record68(
      {{0, person.name2}, {25, person.name1}, {50, person.storedPassword}, {58, person.dataFile}});
}

std::string personnelHeader(std::string_view countText, std::string_view version) {
  return record68({{0, countText}, {25, version}});
}

std::string personnelBytes(std::string_view countText, std::string_view version,
                           const std::vector<Person>& persons) {
  std::string bytes = personnelHeader(countText, version);
  for (const Person& person : persons) bytes += personRecord(person);
  return bytes;
}

std::string standardPersonnelBytes(std::string_view johnsStoredPassword) {
  return personnelBytes("3", kCurrentVersion,
                        {{"John", "Smith", std::string(johnsStoredPassword), "JOHN"},
                         {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}});
}

DataFile::DataFile(int records) : bytes_(kRecordLength * static_cast<std::size_t>(records), '\0') {
  if (records >= kVersionRecord) version(kCurrentVersion);
}

DataFile& DataFile::bytesOf(int record, int k, std::uint8_t low, std::uint8_t high) {
  const std::size_t at = offset(record) + 2 * static_cast<std::size_t>(k - 1);
  bytes_.at(at) = static_cast<char>(low);
  bytes_.at(at + 1) = static_cast<char>(high);
  return *this;
}

DataFile& DataFile::field(int record, int k, int value) {
  const auto word = static_cast<std::uint16_t>(value);
  return bytesOf(record, k, static_cast<std::uint8_t>(word & 0xFF),
                 static_cast<std::uint8_t>(word >> 8));
}

DataFile& DataFile::version(std::string_view text) {
  bytes_.replace(offset(kVersionRecord), kRecordLength, std::string(kRecordLength, ' '));
  bytes_.replace(offset(kVersionRecord), text.size(), text);
  return *this;
}

std::size_t DataFile::offset(int record) {
  return kRecordLength * static_cast<std::size_t>(record - 1);
}

void installProgram(const fs::path& directory, std::string_view name) {
  const fs::path file = directory / name;
  const std::ofstream created(file);  // an empty file
  fs::permissions(file, fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace test_support
