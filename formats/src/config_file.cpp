#include "formats/config_file.hpp"

namespace formats::config {
namespace {
// The general view of a configuration record.
constexpr std::size_t kFieldA = 0, kFieldAWidth = 25;
constexpr std::size_t kFieldB = 25, kFieldBWidth = 25;
constexpr std::size_t kFieldC = 50, kFieldCWidth = 8;
constexpr std::size_t kFieldD = 58, kFieldDWidth = 8;
constexpr std::size_t kText = 0, kTextWidth = 62;

Bytes blankRecord() {
  Bytes bytes;
  bytes.fill(' ');
  return bytes;
}
}  // namespace

DefaultPersonRecord DefaultPersonRecord::decode(RecordView record) {
  return {textField(record, 0, kFieldD), textField(record, kFieldD, kFieldDWidth)};
}

Bytes DefaultPersonRecord::encode() const {
  Bytes bytes = blankRecord();
  putTextField(bytes, 0, kFieldD, leading);
  putTextField(bytes, kFieldD, kFieldDWidth, defaultPerson);
  return bytes;
}

StatusRecord StatusRecord::decode(RecordView record) {
  return {textField(record, kFieldA, kFieldAWidth), textField(record, kFieldB, kFieldBWidth),
          textField(record, kFieldC, kFieldCWidth), textField(record, kFieldD, kFieldDWidth)};
}

Bytes StatusRecord::encode() const {
  Bytes bytes = blankRecord();
  putTextField(bytes, kFieldA, kFieldAWidth, statusText);
  putTextField(bytes, kFieldB, kFieldBWidth, versionText);
  putTextField(bytes, kFieldC, kFieldCWidth, masterPassword);
  putTextField(bytes, kFieldD, kFieldDWidth, passwordProtection);
  return bytes;
}

DirectoryRecord DirectoryRecord::decode(RecordView record) {
  return {textField(record, kText, kTextWidth)};
}

Bytes DirectoryRecord::encode() const {
  Bytes bytes = blankRecord();
  putTextField(bytes, kText, kTextWidth, directory);
  return bytes;
}

}  // namespace formats::config
