#include "formats/activity_table.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "formats/file_damage.hpp"
#include "formats/journal_entries.hpp"
#include "formats/personnel_file.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"

namespace formats::activities {
namespace {

using Bytes = std::array<std::uint8_t, kRecordLength>;

// Header record.
constexpr Field kVersion{0, 12};
constexpr Field kCount{12, 6};
// Activity records.
constexpr Field kName{0, kNameWidth};
constexpr std::size_t kMet = 30;
constexpr Field kCode{34, kCodeWidth};
constexpr std::size_t kSource = 39;
constexpr Field kOwner{40, kOwnerWidth};

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

bool allDigits(std::string_view text) {
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

Activity decodeActivity(RecordView record, int n) {
  Activity activity;
  activity.name = trimRight(textField(record, kName));
  activity.metMilli = int32Field(record, kMet);
  activity.code = trimRight(textField(record, kCode));
  activity.owner = trimRight(textField(record, kOwner));
  const char source = static_cast<char>(record[kSource]);
  if (source != static_cast<char>(Source::Compendium) && source != static_cast<char>(Source::Own)) {
    throw DamagedFile(
        "the source letter " + quotedForMessage(std::string(1, source)) + " is not C or O", n);
  }
  activity.source = static_cast<Source>(source);
  if (const auto problem = activityProblem(activity)) {
    throw DamagedFile(std::string(describe(*problem)), n);
  }
  return activity;
}

Bytes encodeActivity(const Activity& activity) {
  Bytes bytes = blankRecord<kRecordLength>();
  putTextField(bytes, kName, activity.name);
  putInt32Field(bytes, kMet, static_cast<std::int32_t>(activity.metMilli));
  putTextField(bytes, kCode, activity.code);
  bytes[kSource] = static_cast<std::uint8_t>(activity.source);
  putTextField(bytes, kOwner, activity.owner);
  return bytes;
}

}  // namespace

std::optional<ActivityProblem> activityProblem(const Activity& activity) {
  if (trimRight(activity.name).empty()) {
    return ActivityProblem::NoName;
  }
  if (activity.name.size() > kNameWidth) {
    return ActivityProblem::NameTooLong;
  }
  const bool control = std::any_of(activity.name.begin(), activity.name.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < kFirstPrintable || code == kDelete;
  });
  if (control) {
    return ActivityProblem::NameHasControlCharacters;
  }
  if (activity.metMilli < journal::kMinMetMilli || activity.metMilli > journal::kMaxMetMilli) {
    return ActivityProblem::MetOutOfRange;
  }
  const bool own = activity.source == Source::Own;
  if (own ? !activity.code.empty()
          : activity.code.size() != kCodeWidth || !allDigits(activity.code)) {
    return ActivityProblem::BadCode;
  }
  if (own ? !personnel::isPlainBaseName(activity.owner) : !activity.owner.empty()) {
    return ActivityProblem::BadOwner;
  }
  return std::nullopt;
}

std::string_view describe(ActivityProblem problem) {
  switch (problem) {
    case ActivityProblem::NoName:
      return "the activity has no name";
    case ActivityProblem::NameTooLong:
      return "the name is longer than 30 characters";
    case ActivityProblem::NameHasControlCharacters:
      return "the name holds control characters";
    case ActivityProblem::MetOutOfRange:
      return "the MET value is outside 0.5 to 30";
    case ActivityProblem::BadCode:
      return "the compendium code is not five digits, or an own activity has one";
    case ActivityProblem::BadOwner:
      return "an own activity names no person, or a compendium activity names one";
  }
  return "the activity is not valid";
}

Activity ownActivity(std::string_view name, std::int64_t metMilli, std::string_view owner) {
  return {trimRight(name), metMilli, Source::Own, {}, trimRight(owner)};
}

ActivityTable decodeActivityTable(std::span<const std::uint8_t> bytes) {
  requireWholeRecords(bytes, kRecordLength);
  const RecordView header = bytes.first(kRecordLength);
  const std::string version = textField(header, kVersion);
  if (!versionMatches(version)) {
    throw DamagedFile("the version " + quotedForMessage(trimRight(version)) + " is not " +
                          std::string(kVersionText),
                      1);
  }
  const std::string countText = textField(header, kCount);
  const auto count = decimalCount(countText);
  if (!count || *count > static_cast<long>(kMaxActivities)) {
    throw DamagedFile(
        "the count " + quotedForMessage(trimRight(countText)) + " is not a number from 0 to 999",
        1);
  }
  const auto records = static_cast<long>(bytes.size() / kRecordLength) - 1;
  if (records != *count) {
    throw DamagedFile(std::to_string(records) + " activity records where the header counts " +
                          std::to_string(*count),
                      0);
  }
  ActivityTable table;
  for (long n = 2; n <= *count + 1; ++n) {
    table.activities.push_back(decodeActivity(
        recordAt(bytes, kRecordLength, static_cast<std::size_t>(n)), static_cast<int>(n)));
  }
  return table;
}

std::vector<std::uint8_t> encodeActivityTable(const ActivityTable& table) {
  if (table.activities.size() > kMaxActivities) {
    throw std::invalid_argument("more than 999 activities");
  }
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kRecordLength * (table.activities.size() + 1));
  Bytes header = blankRecord<kRecordLength>();
  putTextField(header, kVersion, kVersionText);
  putTextField(header, kCount, std::to_string(table.activities.size()));
  appendRecord(bytes, header);
  for (const Activity& activity : table.activities) {
    if (const auto problem = activityProblem(activity)) {
      throw std::invalid_argument(activity.name + ": " + std::string(describe(*problem)));
    }
    appendRecord(bytes, encodeActivity(activity));
  }
  return bytes;
}

}  // namespace formats::activities
