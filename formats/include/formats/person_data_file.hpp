// A person's data file (base name + ".PRS"): records of 60 bytes, each 30
// signed 16-bit little-endian fields. Record d (1-366) is day number d,
// record 367 the manual requirements, 371 the RDA requirements, 372 the
// version record (bytes 0-11 the version text, 12-15 the year of the day
// records as four digits, blank in files that predate it).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/record_bytes.hpp"

namespace formats::person_data {

inline constexpr int kRecordLength = 60;
inline constexpr int kFieldCount = 30;
inline constexpr int kItemCount = 24;  // fields 1-24 are the analysis items
inline constexpr int kLastDayRecord = 366;
inline constexpr int kManualRecord = 367;
inline constexpr int kRdaRecord = 371;
inline constexpr int kVersionRecord = 372;
inline constexpr std::string_view kExtension = ".PRS";

using Bytes = std::array<std::uint8_t, kRecordLength>;

// A day record, or a requirements record (same layout).
struct FieldRecord {
  std::array<std::int16_t, kFieldCount + 1> field{};  // field[1] .. field[30]; [0] unused
  static FieldRecord decode(RecordView record);
  Bytes encode() const;
};

struct VersionRecord {
  std::string versionText;  // bytes 0-11, as stored
  std::string yearText = {};  // bytes 12-15, as stored
  static VersionRecord decode(RecordView record);
  Bytes encode() const;
  // The year of the day records; nullopt when bytes 12-15 are not four
  // digits (blank in a file that predates the year, or zero bytes).
  std::optional<int> year() const;
  void setYear(int year);  // 1000 .. 9999
};

}  // namespace formats::person_data
