// An activity of the person's own: its name and its MET value, put into
// the activity table at once (under the installation's lock, the table read
// anew), behind the activities already there.
#include "common/write_errors.hpp"
#include "diary/activity_files.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

namespace activities = formats::activities;

constexpr std::string_view kTitle = "Put In Activities";
constexpr int kNameRow = 6;
constexpr int kNameColumn = 12;
constexpr int kMetRow = 11;
constexpr int kMetColumn = 17;
// A MET value that any activity may have, to check a name on its own.
constexpr std::int64_t kOneMetMilli = 1000;

std::optional<std::string> activityRefusal(const activities::Activity& activity) {
  const auto problem = activities::activityProblem(activity);
  if (!problem) return std::nullopt;
  if (*problem == activities::ActivityProblem::MetOutOfRange) {
    return std::string("Refused: a MET value lies between 0.5 and 30");
  }
  return "Refused: " + std::string(activities::describe(*problem));
}

}  // namespace

std::optional<activities::Activity> Nm2Din::addOwnActivity(std::string name) {
  drawItemHeading(kTitle);
  pc.locate(4, 1);
  pc.print(" An activity of your own");
  pc.locate(kNameRow, 1);
  pc.print(" Its name:");
  if (name.empty()) {
    for (;;) {
      const auto typed = askText(kNameRow, kNameColumn, static_cast<int>(activities::kNameWidth));
      if (!typed || typed->empty()) return std::nullopt;
      const auto refused =
          activityRefusal(activities::ownActivity(*typed, kOneMetMilli, personnel.personFile));
      if (!refused) {
        name = *typed;
        break;
      }
      showMessage(*refused);
    }
  } else {
    pc.print(" " + name);
  }

  pc.locate(8, 1);
  pc.print(" The MET value says how hard it is, as a multiple of the rate at rest:");
  pc.locate(9, 1);
  pc.print(" Sleeping 0.95, Walking 3 mph 3.5, Cycling 12-14 mph 8, Running 6 mph 9.8");
  pc.locate(kMetRow, 1);
  pc.print(" Its MET value:");
  const auto metMilli = askNumber(kMetRow, kMetColumn, [&](std::int64_t milli) {
    return activityRefusal(activities::ownActivity(name, milli, personnel.personFile));
  });
  if (!metMilli) return std::nullopt;
  const activities::Activity own = activities::ownActivity(name, *metMilli, personnel.personFile);

  // The table as it is now: an activity of that name that came meanwhile
  // (or was there) is taken as it is.
  const std::string path = activityTablePath(common.peopleDir);
  std::optional<activities::Activity> taken;
  std::string refusal;
  const bool written = common::writeWithErrorLine(common, [&] {
    const auto lock = pc.lockInstallation();
    if (!lock) return false;
    ActivitiesRead read = readActivityTable(pc, path);
    if (!read.table) {
      refusal = read.refusal;
      return false;
    }
    if (const auto known = activityNamed(activitiesOf(*read.table, own.owner), own.name)) {
      taken = known;
      return true;
    }
    if (read.table->activities.size() >= activities::kMaxActivities) {
      refusal = "Refused: the activity table holds as many activities as it can";
      return false;
    }
    read.table->activities.push_back(own);
    taken = own;
    return pc.writeFile(path, activities::encodeActivityTable(*read.table));
  });
  if (written) return taken;
  if (!refusal.empty()) showMessageAndWait(refusal);
  return std::nullopt;
}

}  // namespace diary
