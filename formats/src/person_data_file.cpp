#include "formats/person_data_file.hpp"

#include <stdexcept>

namespace formats::person_data {
namespace {
constexpr std::size_t kFieldWidth = 2;
constexpr Field kVersion{0, 12};
constexpr Field kYear{12, 4};
constexpr int kFirstYear = 1000, kLastYear = 9999;

std::size_t fieldOffset(int k) {
  return kFieldWidth * static_cast<std::size_t>(k - 1);
}
}  // namespace

FieldRecord FieldRecord::decode(RecordView record) {
  FieldRecord decoded;
  for (int k = 1; k <= kFieldCount; ++k) decoded.field[k] = int16Field(record, fieldOffset(k));
  return decoded;
}

Bytes FieldRecord::encode() const {
  Bytes bytes{};
  for (int k = 1; k <= kFieldCount; ++k) putInt16Field(bytes, fieldOffset(k), field[k]);
  return bytes;
}

VersionRecord VersionRecord::decode(RecordView record) {
  return {textField(record, kVersion), textField(record, kYear)};
}

Bytes VersionRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kVersion, versionText);
  putTextField(bytes, kYear, yearText);
  return bytes;
}

std::optional<int> VersionRecord::year() const {
  if (yearText.size() != kYear.width) return std::nullopt;
  int value = 0;
  for (const char c : yearText) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  if (value < kFirstYear) return std::nullopt;
  return value;
}

void VersionRecord::setYear(int year) {
  if (year < kFirstYear || year > kLastYear) throw std::out_of_range("year out of range");
  yearText = std::to_string(year);
}

}  // namespace formats::person_data
