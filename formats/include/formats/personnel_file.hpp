// DIETPRS.PRS: records of 68 bytes. Record 1 is the header, records 2 to
// recordCount one person each.
//
//   header: bytes 0-24 recordCount as decimal text, 25-49 version text
//   person: bytes 0-24 name2, 25-49 name1, 50-57 stored password,
//           58-65 data file base name
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/record_bytes.hpp"

namespace formats::personnel {

inline constexpr std::string_view kFileName = "DIETPRS.PRS";
// Its base name, which no person's data file may take.
inline constexpr std::string_view kPersonnelBaseName = "DIETPRS";
inline constexpr int kRecordLength = 68;
inline constexpr int kMaxRecords = 101;  // the header and 100 persons

using Bytes = std::array<std::uint8_t, kRecordLength>;

struct HeaderRecord {
  std::string recordCountText;  // bytes 0-24, as stored
  std::string versionText;      // bytes 25-49, as stored
  static HeaderRecord decode(RecordView record);
  Bytes encode() const;
};

struct PersonRecord {
  std::string name2;           // bytes 0-24
  std::string name1;           // bytes 25-49
  std::string storedPassword;  // bytes 50-57
  std::string dataFile;        // bytes 58-65
  static PersonRecord decode(RecordView record);
  Bytes encode() const;
};

// The header count read as BASIC's VAL reads it: leading blanks skipped, an
// optional sign, then digits; nullopt when the text does not begin with a
// number.
std::optional<long> parseRecordCount(std::string_view text);

// A data file name that can safely become part of a path: a plain DOS base
// name after trailing blanks are removed (1-8 characters, none of "\", "/",
// ":", ".", control characters or blanks).
bool isPlainBaseName(std::string_view dataFile);

}  // namespace formats::personnel
