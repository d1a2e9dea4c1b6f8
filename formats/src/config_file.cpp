#include "formats/config_file.hpp"

namespace formats::config {
namespace {
// The general view of a configuration record.
constexpr std::size_t kFieldA = 0, kFieldAWidth = 25;
constexpr std::size_t kFieldB = 25, kFieldBWidth = 25;
constexpr std::size_t kFieldC = 50, kFieldCWidth = 8;
constexpr std::size_t kFieldD = 58, kFieldDWidth = 8;
constexpr std::size_t kText = 0, kTextWidth = 62;

constexpr std::size_t kSettingsWidth = kFieldD;  // bytes 0-57 of record 1
// The fields in order, each written after the one before.
constexpr std::size_t kWeightUnit = 0, kHeightUnit = 2, kUnitWidth = 2;
constexpr std::size_t kFirstWeekday = 4;
constexpr std::string_view kPounds = "LB", kKilograms = "KG";
constexpr std::string_view kInches = "IN", kCentimetres = "CM";

std::string_view part(std::string_view text, std::size_t offset, std::size_t width) {
  return offset < text.size() ? text.substr(offset, width) : std::string_view{};
}

Bytes blankRecord() {
  Bytes bytes;
  bytes.fill(' ');
  return bytes;
}
}  // namespace

InstallationSettings InstallationSettings::decode(std::string_view leading) {
  InstallationSettings settings;
  if (part(leading, kWeightUnit, kUnitWidth) == kKilograms) settings.weight = WeightUnit::Kilograms;
  if (part(leading, kHeightUnit, kUnitWidth) == kCentimetres) {
    settings.height = HeightUnit::Centimetres;
  }
  const std::string_view weekday = part(leading, kFirstWeekday, 1);
  if (weekday.size() == 1 && weekday[0] >= '0' + kSunday && weekday[0] <= '0' + kSaturday) {
    settings.firstWeekday = weekday[0] - '0';
  }
  return settings;
}

std::string InstallationSettings::encode() const {
  std::string text;
  text += weight == WeightUnit::Kilograms ? kKilograms : kPounds;
  text += height == HeightUnit::Centimetres ? kCentimetres : kInches;
  text += static_cast<char>('0' + firstWeekday);
  text.resize(kSettingsWidth, ' ');
  return text;
}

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
