// The activity table of the installation (ACTIVITY.TBL in the people
// directory) as the diary reads it through the emulated PC: whole, or
// refused with the file named. A person sees the compendium's activities
// and his or her own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formats/activity_table.hpp"
#include "platform/pc.hpp"

namespace diary {

struct ActivitiesRead {
  std::optional<formats::activities::ActivityTable> table;  // empty when there is none yet
  // Why the table cannot be used, naming it; empty when a read failed
  // with a DOS error, which went to the error trap.
  std::string refusal;
};

std::string activityTablePath(const std::string& peopleDir);

// A missing table reads as an empty one.
ActivitiesRead readActivityTable(platform::Pc& pc, const std::string& path);

// The activities of the table that the person of data file `owner` picks
// from, in the table's order.
std::vector<formats::activities::Activity> activitiesOf(
    const formats::activities::ActivityTable& table, const std::string& owner);

// The activity of that name (case not minding) among the person's, if any.
std::optional<formats::activities::Activity> activityNamed(
    const std::vector<formats::activities::Activity>& activities, const std::string& name);

// The activities whose names hold every word of `typed` (case not
// minding), in the table's order.
std::vector<formats::activities::Activity> activitiesMatching(
    const std::vector<formats::activities::Activity>& activities, const std::string& typed);

}  // namespace diary
