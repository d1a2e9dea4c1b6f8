#include "nutrition/activity_factors.hpp"

#include <stdexcept>

namespace nutrition {

const ActivityLevelInfo& activityLevelInfo(ActivityLevel level) {
  for (const ActivityLevelInfo& info : kActivityLevels) {
    if (info.level == level) {
      return info;
    }
  }
  throw std::logic_error("activity level without a factor");
}

std::optional<ActivityLevel> activityLevelOfKeyword(std::string_view keyword) {
  for (const ActivityLevelInfo& info : kActivityLevels) {
    if (info.keyword == keyword) {
      return info.level;
    }
  }
  return std::nullopt;
}

}  // namespace nutrition
