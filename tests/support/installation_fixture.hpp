// The files of an installation for tests, built byte by byte: every field is
// placed at its byte offset here, not through the encoders of formats/, so
// that a reader and a writer that share a fault cannot hide it.
//
//   dir.write("NM2-FIG.CNF", configurationBytes({.defaultPerson = "MARY"}));
//   dir.write("DIET/DIETPRS.PRS", personnelBytes("2", kCurrentVersion,
//                                                {{"Mary", "Jones", "EEEEEEEE", "MARY"}}));
//   dir.write("DIET/MARY.PRS", DataFile().field(5, 4, 1800).bytes());
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace test_support {

// The version text of the files the programs accept.
inline constexpr std::string_view kCurrentVersion = "VERSION 2.3A";

// A text and the byte offset it stands at in its record.
struct TextAt {
  std::size_t offset;
  std::string_view text;
};

// A record of the configuration and personnel files: 68 blanks with the
// texts at their offsets. A text that runs past the end throws.
std::string record68(std::initializer_list<TextAt> texts);

// Stored password forms (each character code of the blank-padded capitals
// raised by 37), written out by hand.
inline constexpr std::string_view kStoredSecret = "xjhwjyEE";  // "SECRET"
inline constexpr std::string_view kStoredMaster = "rfxyjwEE";  // "MASTER"
inline constexpr std::string_view kStoredBlanks = "EEEEEEEE";  // eight blanks: no password

// The stored form of a typed password, worked out the same way: the first 8
// characters padded with blanks, a-z made capitals, each code raised by 37.
std::string storedPasswordOf(std::string_view typed);

// NM2-FIG.CNF: four records of 68 bytes.
struct Configuration {
  // Record 1: bytes 0-57 hold what the configuration section left there
  // (no program reads them), the default person's data file at 58.
  std::string note{};
  std::string defaultPerson = "JOHN";
  // Record 2: the status at 0, the version at 25, the master password in
  // its stored form at 50, the protection flag at 58.
  std::string status = "CONFIGURED";
  std::string version = std::string(kCurrentVersion);
  std::string masterPassword = std::string(kStoredMaster);
  std::string passwordProtection = "N";
  // Records 3 and 4: the directories, from byte 0.
  std::string foodDir = "C:\\FOOD\\";
  std::string peopleDir = "C:\\DIET\\";
};
std::string configurationBytes(const Configuration& config = {});

// One person of DIETPRS.PRS: name2 at 0, name1 at 25, the stored password at
// 50, the data file's base name at 58.
struct Person {
  std::string name1{};
  std::string name2{};
  std::string storedPassword{};
  std::string dataFile{};
};
std::string personRecord(const Person& person);
// The header record: the record count as text at 0, the version at 25.
std::string personnelHeader(std::string_view countText, std::string_view version = kCurrentVersion);
// The header, then one record a person.
std::string personnelBytes(std::string_view countText, std::string_view version,
                           const std::vector<Person>& persons);
// The standard persons of the sections' tests: John Smith (data file JOHN,
// with this stored password) and Mary Jones (data file MARY, no password).
std::string standardPersonnelBytes(std::string_view johnsStoredPassword = kStoredSecret);

// A person's data file: 60-byte records of thirty 2-byte little-endian
// fields, the days in records 1-366, the manual requirements in 367, the RDA
// in 371 and the version text in 372.
class DataFile {
 public:
  static constexpr std::size_t kRecordLength = 60;
  static constexpr int kRecords = 372;
  static constexpr int kManualRecord = 367;
  static constexpr int kRdaRecord = 371;
  static constexpr int kVersionRecord = 372;

  // All zeros; a file of all its records carries the current version.
  explicit DataFile(int records = kRecords);
  // Field k (1-30) of record n, given as its two bytes.
  DataFile& bytesOf(int record, int k, std::uint8_t low, std::uint8_t high);
  DataFile& field(int record, int k, int value);
  // The version record: the text from byte 0, the rest of it blank.
  DataFile& version(std::string_view text);
  const std::string& bytes() const { return bytes_; }

 private:
  static std::size_t offset(int record);
  std::string bytes_;
};

// An empty executable file standing for an installed program.
void installProgram(const std::filesystem::path& directory, std::string_view name);

}  // namespace test_support
