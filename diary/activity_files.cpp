#include "diary/activity_files.hpp"

#include <algorithm>

#include "formats/file_damage.hpp"

namespace diary {
namespace {

namespace activities = formats::activities;

// The largest table and one record more, so that an over-long table shows
// as such without costing more.
constexpr std::size_t kTableLimitBytes =
    (activities::kMaxActivities + 2) * activities::kRecordLength;

std::string folded(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return lower;
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  for (const char c : text + " ") {
    if (c == ' ' || c == ',') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  return words;
}

}  // namespace

std::string activityTablePath(const std::string& peopleDir) {
  return peopleDir + std::string(activities::kFileName);
}

ActivitiesRead readActivityTable(platform::Pc& pc, const std::string& path) {
  if (!pc.fileExists(path)) return {activities::ActivityTable{}, {}};
  const auto bytes = pc.readFile(path, kTableLimitBytes);
  if (!bytes) return {};
  try {
    if (bytes->size_bytes > bytes->bytes.size()) {
      throw formats::DamagedFile("the file is longer than an activity table can be", 0);
    }
    return {activities::decodeActivityTable(bytes->bytes), {}};
  } catch (const formats::DamagedFile& damage) {
    std::string where;
    if (damage.record() > 0) where = "record " + std::to_string(damage.record()) + ": ";
    return {std::nullopt,
            path + " is damaged (" + where + damage.reason() + "); it is left as it is"};
  }
}

std::vector<activities::Activity> activitiesOf(const activities::ActivityTable& table,
                                               const std::string& owner) {
  std::vector<activities::Activity> shown;
  for (const activities::Activity& activity : table.activities) {
    if (activity.source == activities::Source::Compendium || activity.owner == owner) {
      shown.push_back(activity);
    }
  }
  return shown;
}

std::optional<activities::Activity> activityNamed(
    const std::vector<activities::Activity>& activities, const std::string& name) {
  const std::string wanted = folded(name);
  for (const activities::Activity& activity : activities) {
    if (folded(activity.name) == wanted) return activity;
  }
  return std::nullopt;
}

std::vector<activities::Activity> activitiesMatching(
    const std::vector<activities::Activity>& activities, const std::string& typed) {
  const std::vector<std::string> words = wordsOf(folded(typed));
  std::vector<activities::Activity> found;
  for (const activities::Activity& activity : activities) {
    const std::string name = folded(activity.name);
    if (std::all_of(words.begin(), words.end(), [&](const std::string& word) {
          return name.find(word) != std::string::npos;
        })) {
      found.push_back(activity);
    }
  }
  return found;
}

}  // namespace diary
