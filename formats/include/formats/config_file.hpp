// NM2-FIG.CNF: four records of 68 bytes, texts padded with blanks.
//
//   record 1: bytes 58-65 the default person's data file name
//   record 2: bytes 0-24 status text ("NOT CONFIGURED" until configured),
//             25-49 version text, 50-57 master password (stored form),
//             58-65 password protection switch ("Y" ...)
//   record 3: bytes 0-61 the food directory
//   record 4: bytes 0-61 the people directory
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "formats/record_bytes.hpp"

namespace formats::config {

inline constexpr std::string_view kFileName = "NM2-FIG.CNF";
inline constexpr int kRecordLength = 68;
inline constexpr int kDefaultPersonRecord = 1;
inline constexpr int kStatusRecord = 2;
inline constexpr int kFoodDirRecord = 3;
inline constexpr int kPeopleDirRecord = 4;
inline constexpr std::string_view kNotConfigured = "NOT CONFIGURED";

using Bytes = std::array<std::uint8_t, kRecordLength>;

struct DefaultPersonRecord {
  std::string leading;        // bytes 0-57, written by the configuration program
  std::string defaultPerson;  // bytes 58-65, as stored
  static DefaultPersonRecord decode(RecordView record);
  Bytes encode() const;
};

struct StatusRecord {
  std::string statusText;          // bytes 0-24
  std::string versionText;         // bytes 25-49
  std::string masterPassword;      // bytes 50-57, stored form
  std::string passwordProtection;  // bytes 58-65, as stored
  static StatusRecord decode(RecordView record);
  Bytes encode() const;
};

// Records 3 and 4 viewed as one 62-byte text.
struct DirectoryRecord {
  std::string directory;  // bytes 0-61, as stored
  static DirectoryRecord decode(RecordView record);
  Bytes encode() const;
};

}  // namespace formats::config
