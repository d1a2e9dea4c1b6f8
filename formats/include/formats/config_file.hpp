// NM2-FIG.CNF: four records of 68 bytes, texts padded with blanks.
//
//   record 1: bytes 0-57 the settings of the installation (below),
//             58-65 the default person's data file name
//   record 2: bytes 0-24 status text ("NOT CONFIGURED" until configured),
//             25-49 version text, 50-57 master password (stored form),
//             58-65 password protection switch ("Y" ...)
//   record 3: bytes 0-61 the food directory
//   record 4: bytes 0-61 the people directory
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formats/record_bytes.hpp"

namespace formats::config {

inline constexpr std::string_view kFileName = "NM2-FIG.CNF";
inline constexpr int kRecordLength = 68;
inline constexpr int kDefaultPersonRecord = 1;
inline constexpr int kStatusRecord = 2;
inline constexpr int kFoodDirRecord = 3;
inline constexpr int kPeopleDirRecord = 4;
inline constexpr std::string_view kNotConfigured = "NOT CONFIGURED";
inline constexpr std::string_view kConfigured = "CONFIGURED";
// Password protection as the status record keeps it.
inline constexpr std::string_view kProtectionOn = "Y";
inline constexpr std::string_view kProtectionOff = "N";

using Bytes = std::array<std::uint8_t, kRecordLength>;

enum class WeightUnit { Pounds, Kilograms };
enum class HeightUnit { Inches, Centimetres };
inline constexpr int kSunday = 1;  // first weekday numbers: 1 Sunday .. 7 Saturday
inline constexpr int kSaturday = 7;

// Record 1, bytes 0-57: what the sections need to know of the installation.
//   bytes 0-1  weight unit: "LB" or "KG"
//   bytes 2-3  height unit: "IN" or "CM"
//   byte  4    the day a week starts on: "1" (Sunday) .. "7" (Saturday)
//   bytes 5-57 blank
// Blank bytes (a configuration that predates them), and any value that is
// not one of these, read as pounds, inches and Sunday.
struct InstallationSettings {
  WeightUnit weight = WeightUnit::Pounds;
  HeightUnit height = HeightUnit::Inches;
  int firstWeekday = kSunday;
  static InstallationSettings decode(std::string_view leading);  // the 58 bytes
  std::string encode() const;                                    // 58 characters
  friend bool operator==(const InstallationSettings&, const InstallationSettings&) = default;
};

struct DefaultPersonRecord {
  std::string leading;        // bytes 0-57, the installation settings as stored
  std::string defaultPerson;  // bytes 58-65, as stored
  static DefaultPersonRecord decode(RecordView record);
  Bytes encode() const;
  InstallationSettings settings() const { return InstallationSettings::decode(leading); }
};

struct StatusRecord {
  std::string statusText;          // bytes 0-24
  std::string versionText;         // bytes 25-49
  std::string masterPassword;      // bytes 50-57, stored form
  std::string passwordProtection;  // bytes 58-65, as stored
  static StatusRecord decode(RecordView record);
  Bytes encode() const;
  // The status of an installation configured by our version, with the
  // master password in its stored form.
  static StatusRecord configured(std::string storedMasterPassword, bool protection);
};

// Records 3 and 4 viewed as one 62-byte text.
struct DirectoryRecord {
  std::string directory;  // bytes 0-61, as stored
  static DirectoryRecord decode(RecordView record);
  Bytes encode() const;
};

// The whole file, records 1 to 4, as a section reads it before changing it
// and writes it back. Bytes past the end of a short file read as blanks, as
// the configuration reader reads them; what follows record 4 is not kept.
inline constexpr int kRecordCount = kPeopleDirRecord;

struct ConfigurationFile {
  DefaultPersonRecord person;
  StatusRecord status;
  DirectoryRecord food;
  DirectoryRecord people;
  static ConfigurationFile decode(std::span<const std::uint8_t> bytes);
  std::vector<std::uint8_t> encode() const;  // 4 records of 68 bytes
};

}  // namespace formats::config
