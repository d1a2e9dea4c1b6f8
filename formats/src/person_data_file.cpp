#include "formats/person_data_file.hpp"

namespace formats::person_data {
namespace {
constexpr std::size_t kFieldWidth = 2;
constexpr std::size_t kVersion = 0, kVersionWidth = 12;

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
  return {textField(record, kVersion, kVersionWidth)};
}

Bytes VersionRecord::encode() const {
  Bytes bytes;
  bytes.fill(' ');
  putTextField(bytes, kVersion, kVersionWidth, versionText);
  return bytes;
}

}  // namespace formats::person_data
