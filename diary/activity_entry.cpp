// Menu item 4, the activities: an activity found by part of its name or
// picked from the list (the compendium's and the person's own, to which a
// new one can be added), then its minutes; each is added to the day at
// once, and the item goes on with the next activity until Escape.
#include "common/quiet_errors.hpp"
#include "diary/activity_files.hpp"
#include "diary/entry_refusals.hpp"
#include "diary/entry_texts.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"
#include "nutrition/day_shares.hpp"

namespace diary {
namespace {

namespace activities = formats::activities;
namespace journal = formats::journal;

constexpr std::string_view kTitle = "Put In Activities";
constexpr std::string_view kListHint = "Move with the arrows and press Enter, or type the number.";
constexpr int kActivityRow = 7;
constexpr int kActivityColumn = 12;
constexpr int kMinutesRow = 7;
constexpr int kMinutesColumn = 11;

std::string listed(const activities::Activity& activity) {
  std::string text = activity.name + "  " + metText(activity.metMilli);
  if (activity.source == activities::Source::Own) text += "  (your own)";
  return text;
}

}  // namespace

void Nm2Din::addActivities() {
  if (!dayCanBeChanged()) return;
  std::string message;
  for (;;) {
    // Read anew each time: an activity of the person's own may have come.
    const std::vector<activities::Activity> known = readActivities(message);
    drawItemHeading(kTitle);
    pc.locate(4, 1);
    pc.print(" Type part of an activity's name (\"walk\") and Enter; Enter alone lists all.");
    pc.locate(5, 1);
    pc.print(" Esc returns to the menu.");
    pc.locate(kActivityRow, 1);
    pc.print(" Activity:");
    if (!message.empty()) showMessage(message);
    const auto typed =
        askText(kActivityRow, kActivityColumn, static_cast<int>(activities::kNameWidth));
    if (!typed) return;
    message.clear();
    const auto activity = chooseActivity(known, *typed);
    if (activity) message = addActivityMinutes(*activity);
  }
}

std::vector<activities::Activity> Nm2Din::readActivities(std::string& message) {
  const common::QuietErrors errors(common);
  const std::string path = activityTablePath(common.peopleDir);
  const ActivitiesRead read = readActivityTable(pc, path);
  if (!read.table) {
    message =
        read.refusal.empty() ? path + " cannot be read (" + errors.text() + ")" : read.refusal;
    return {};
  }
  return activitiesOf(*read.table, personnel.personFile);
}

std::optional<activities::Activity> Nm2Din::chooseActivity(
    const std::vector<activities::Activity>& known, const std::string& typed) {
  const std::vector<activities::Activity> found =
      typed.empty() ? known : activitiesMatching(known, typed);
  std::vector<std::string> names;
  names.reserve(found.size() + 1);
  for (const activities::Activity& activity : found) names.push_back(listed(activity));
  names.push_back(typed.empty() ? std::string("An activity of your own")
                                : "An activity of your own: \"" + typed + "\"");
  const std::string heading =
      typed.empty() ? std::string("The activities")
                    : "Activities that match \"" + typed + "\": " + std::to_string(found.size());
  const auto chosen = chooseFromList(heading, kListHint, names);
  if (!chosen) return std::nullopt;
  if (static_cast<std::size_t>(*chosen) > found.size()) return addOwnActivity(typed);
  return found[static_cast<std::size_t>(*chosen - 1)];
}

std::string Nm2Din::addActivityMinutes(const activities::Activity& activity) {
  drawItemHeading(kTitle);
  pc.locate(4, 1);
  pc.print(" " + activity.name + ", " + metText(activity.metMilli));
  pc.locate(kMinutesRow, 1);
  pc.print(" Minutes:");
  const journal::ActivityEntry base{activity.name, activity.metMilli, 0};
  for (;;) {
    const auto minutes = askNumber(kMinutesRow, kMinutesColumn, [&](std::int64_t milli) {
      journal::ActivityEntry typed = base;
      typed.minutesMilli = milli;
      return entryRefusal(typed, weightUnit);
    });
    if (!minutes) return {};
    journal::ActivityEntry entry = base;
    entry.minutesMilli = *minutes;
    const ChangeOutcome outcome = changeDay(addingEntry(entry));
    if (outcome.result == ChangeResult::Refused) {
      showMessage(outcome.refusal);
      continue;
    }
    if (outcome.result != ChangeResult::Written) return {};
    const DayReading reading = readDay();
    return "Added " + minutesText(entry.minutesMilli) + " of " + entry.name + ": " +
           decimalText(nutrition::activityCaloriesMilli(reading.day.header.restingCalories,
                                                        entry.metMilli, entry.minutesMilli),
                       0) +
           " calories used";
  }
}

}  // namespace diary
