#include "formats/config_file.hpp"

#include <algorithm>
#include <utility>

#include "formats/version.hpp"

namespace formats::config {
namespace {
// The general view of a configuration record.
constexpr Field kFieldA{0, 25};
constexpr Field kFieldB{25, 25};
constexpr Field kFieldC{50, 8};
constexpr Field kFieldD{58, 8};
constexpr Field kText{0, 62};
// Record 1: the installation settings before the default person.
constexpr Field kLeading{0, kFieldD.offset};

// The installation settings in order, each written after the one before.
constexpr Field kWeightUnit{0, 2};
constexpr Field kHeightUnit{2, 2};
constexpr Field kFirstWeekday{4, 1};
constexpr std::string_view kPounds = "LB", kKilograms = "KG";
constexpr std::string_view kInches = "IN", kCentimetres = "CM";

std::string_view part(std::string_view text, Field field) {
  return field.offset < text.size() ? text.substr(field.offset, field.width) : std::string_view{};
}
}  // namespace

InstallationSettings InstallationSettings::decode(std::string_view leading) {
  InstallationSettings settings;
  if (part(leading, kWeightUnit) == kKilograms) settings.weight = WeightUnit::Kilograms;
  if (part(leading, kHeightUnit) == kCentimetres) {
    settings.height = HeightUnit::Centimetres;
  }
  const std::string_view weekday = part(leading, kFirstWeekday);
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
  text.resize(kLeading.width, ' ');
  return text;
}

DefaultPersonRecord DefaultPersonRecord::decode(RecordView record) {
  return {textField(record, kLeading), textField(record, kFieldD)};
}

Bytes DefaultPersonRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kLeading, leading);
  putTextField(bytes, kFieldD, defaultPerson);
  return bytes;
}

StatusRecord StatusRecord::decode(RecordView record) {
  return {textField(record, kFieldA), textField(record, kFieldB), textField(record, kFieldC),
          textField(record, kFieldD)};
}

StatusRecord StatusRecord::configured(std::string storedMasterPassword, bool protection) {
  return {std::string(kConfigured), std::string(kVersionText), std::move(storedMasterPassword),
          std::string(protection ? kProtectionOn : kProtectionOff)};
}

Bytes StatusRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kFieldA, statusText);
  putTextField(bytes, kFieldB, versionText);
  putTextField(bytes, kFieldC, masterPassword);
  putTextField(bytes, kFieldD, passwordProtection);
  return bytes;
}

DirectoryRecord DirectoryRecord::decode(RecordView record) {
  return {textField(record, kText)};
}

Bytes DirectoryRecord::encode() const {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kText, directory);
  return bytes;
}

namespace {
// Record n of the file's bytes; zeros running to the end of it are blanks.
Bytes recordOf(std::span<const std::uint8_t> bytes, int n) {
  Bytes record{};
  const std::size_t start =
      static_cast<std::size_t>(kRecordLength) * static_cast<std::size_t>(n - 1);
  if (start < bytes.size()) {
    const std::size_t length = std::min(record.size(), bytes.size() - start);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(start), length, record.begin());
  }
  blankTrailingZeros(record);
  return record;
}
}  // namespace

ConfigurationFile ConfigurationFile::decode(std::span<const std::uint8_t> bytes) {
  return {DefaultPersonRecord::decode(recordOf(bytes, kDefaultPersonRecord)),
          StatusRecord::decode(recordOf(bytes, kStatusRecord)),
          DirectoryRecord::decode(recordOf(bytes, kFoodDirRecord)),
          DirectoryRecord::decode(recordOf(bytes, kPeopleDirRecord))};
}

std::vector<std::uint8_t> ConfigurationFile::encode() const {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(kRecordLength) * kRecordCount);
  for (const Bytes& record : {person.encode(), status.encode(), food.encode(), people.encode()}) {
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

}  // namespace formats::config
