#include "formats/personnel_file.hpp"

#include <limits>

namespace formats::personnel {
namespace {
constexpr Field kName2{0, 25};
constexpr Field kName1{25, 25};
constexpr Field kPassword{50, 8};
constexpr Field kDataFile{58, 8};
constexpr Field kCount{0, 25};
constexpr Field kVersion{25, 25};
}  // namespace

HeaderRecord HeaderRecord::decode(RecordView record) {
  return {textField(record, kCount), textField(record, kVersion)};
}

Bytes HeaderRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kCount, recordCountText);
  putTextField(bytes, kVersion, versionText);
  return bytes;
}

PersonRecord PersonRecord::decode(RecordView record) {
  return {textField(record, kName2), textField(record, kName1), textField(record, kPassword),
          textField(record, kDataFile)};
}

Bytes PersonRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kName2, name2);
  putTextField(bytes, kName1, name1);
  putTextField(bytes, kPassword, storedPassword);
  putTextField(bytes, kDataFile, dataFile);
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
