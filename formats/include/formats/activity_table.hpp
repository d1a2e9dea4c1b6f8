// The activity table of an installation: ACTIVITY.TBL in the people
// directory. Records of 48 bytes:
//
//   record 1   bytes 0-11 the version text, 12-17 the number of activities
//              as decimal text, 18-47 blank
//   record n   (2 to the count + 1) one activity:
//              bytes 0-29  its name, blank-padded
//              bytes 30-33 its MET value in thousandths (32 bits)
//              bytes 34-38 its code in the compendium of physical
//                          activities (five digits); blank for an own one
//              byte  39    C: from the compendium, O: a person's own
//              bytes 40-47 an own activity's person: the data file base
//                          name of who added it; blank for the compendium's
//
// The shipped table (data/activities/) holds the compendium's; a person's
// own activities are added behind them. As the journal, the table is read
// whole or refused with DamagedFile.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace formats::activities {

inline constexpr std::string_view kFileName = "ACTIVITY.TBL";
inline constexpr std::size_t kRecordLength = 48;
inline constexpr std::size_t kNameWidth = 30;
inline constexpr std::size_t kCodeWidth = 5;
inline constexpr std::size_t kOwnerWidth = 8;
// The list picker numbers its entries in three digits.
inline constexpr std::size_t kMaxActivities = 999;

enum class Source : char { Compendium = 'C', Own = 'O' };

struct Activity {
  std::string name;  // without trailing blanks
  std::int64_t metMilli = 0;
  Source source = Source::Compendium;
  std::string code;   // the compendium's five digits; empty for an own activity
  std::string owner;  // an own activity's data file base name; empty otherwise
  friend bool operator==(const Activity&, const Activity&) = default;
};

struct ActivityTable {
  std::vector<Activity> activities;
  friend bool operator==(const ActivityTable&, const ActivityTable&) = default;
};

enum class ActivityProblem {
  NoName,
  NameTooLong,
  NameHasControlCharacters,
  MetOutOfRange,  // outside 0.5 to 30, as for a journal entry
  BadCode,        // a compendium activity without five digits, an own one with a code
  BadOwner,       // an own activity without a plain data file name, a compendium one with one
};
std::optional<ActivityProblem> activityProblem(const Activity& activity);
std::string_view describe(ActivityProblem problem);

// A person's own activity, added by the person of data file `owner`.
Activity ownActivity(std::string_view name, std::int64_t metMilli, std::string_view owner);

// Throws DamagedFile.
ActivityTable decodeActivityTable(std::span<const std::uint8_t> bytes);

// Throws std::invalid_argument for an activity with a problem or more than
// kMaxActivities of them.
std::vector<std::uint8_t> encodeActivityTable(const ActivityTable& table);

}  // namespace formats::activities
