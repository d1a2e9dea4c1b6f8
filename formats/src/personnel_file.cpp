#include "formats/personnel_file.hpp"

#include <limits>

namespace formats::personnel {
namespace {
constexpr std::size_t kName2 = 0, kName2Width = 25;
constexpr std::size_t kName1 = 25, kName1Width = 25;
constexpr std::size_t kPassword = 50, kPasswordWidth = 8;
constexpr std::size_t kDataFile = 58, kDataFileWidth = 8;
constexpr std::size_t kCount = 0, kCountWidth = 25;
constexpr std::size_t kVersion = 25, kVersionWidth = 25;

Bytes blankRecord() {
  Bytes bytes;
  bytes.fill(' ');
  return bytes;
}
}  // namespace

HeaderRecord HeaderRecord::decode(RecordView record) {
  return {textField(record, kCount, kCountWidth), textField(record, kVersion, kVersionWidth)};
}

Bytes HeaderRecord::encode() const {
  Bytes bytes = blankRecord();
  putTextField(bytes, kCount, kCountWidth, recordCountText);
  putTextField(bytes, kVersion, kVersionWidth, versionText);
  return bytes;
}

PersonRecord PersonRecord::decode(RecordView record) {
  return {textField(record, kName2, kName2Width), textField(record, kName1, kName1Width),
          textField(record, kPassword, kPasswordWidth),
          textField(record, kDataFile, kDataFileWidth)};
}

Bytes PersonRecord::encode() const {
  Bytes bytes = blankRecord();
  putTextField(bytes, kName2, kName2Width, name2);
  putTextField(bytes, kName1, kName1Width, name1);
  putTextField(bytes, kPassword, kPasswordWidth, storedPassword);
  putTextField(bytes, kDataFile, kDataFileWidth, dataFile);
  return bytes;
}

std::optional<long> parseRecordCount(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) {
    negative = text[i] == '-';
    ++i;
  }
  if (i >= text.size() || text[i] < '0' || text[i] > '9') return std::nullopt;
  long value = 0;
  constexpr long kLimit = std::numeric_limits<long>::max() / 10 - 10;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
    if (value < kLimit) value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

bool isPlainBaseName(std::string_view dataFile) {
  const std::string name = trimRight(dataFile);
  if (name.empty() || name.size() > 8) return false;
  for (const char c : name) {
    const auto code = static_cast<unsigned char>(c);
    if (code <= ' ' || code == 0x7F || c == '\\' || c == '/' || c == ':' || c == '.' || c == '*' ||
        c == '?') {
      return false;
    }
  }
  return true;
}

}  // namespace formats::personnel
