#include "formats/file_damage.hpp"

namespace formats {
namespace {

std::string describedDamage(const std::string& reason, int record) {
  if (record == 0) {
    return reason;
  }
  return "record " + std::to_string(record) + ": " + reason;
}

}  // namespace

std::string quotedForMessage(std::string_view text) {
  constexpr unsigned char kFirstPrintable = 0x20;
  constexpr unsigned char kLastPrintable = 0x7E;
  constexpr std::string_view kHexDigits = "0123456789ABCDEF";
  std::string quoted = "\"";
  for (const char c : text) {
    const auto code = static_cast<unsigned char>(c);
    if (code >= kFirstPrintable && code <= kLastPrintable) {
      quoted += c;
    } else {
      quoted += "\\x";
      quoted += kHexDigits[code >> 4];
      quoted += kHexDigits[code & 0x0F];
    }
  }
  return quoted + "\"";
}

void requireWholeRecords(std::span<const std::uint8_t> bytes, std::size_t recordLength) {
  if (bytes.size() < recordLength) {
    throw DamagedFile("the file is shorter than its header record", 0);
  }
  if (bytes.size() % recordLength != 0) {
    throw DamagedFile(std::to_string(bytes.size()) + " bytes are not a whole number of " +
                          std::to_string(recordLength) + "-byte records",
                      0);
  }
}

DamagedFile::DamagedFile(const std::string& reason, int record)
    : std::runtime_error(describedDamage(reason, record)), reason_(reason), record_(record) {}

}  // namespace formats
