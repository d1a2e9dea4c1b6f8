// The activity levels and the factors by which the resting metabolic rate
// is multiplied to give the day's calorie needs (the customary factors of
// 1.2 to 1.9 used with the RMR equations; docs/requirements.md).
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "nutrition/requirement_inputs.hpp"

namespace nutrition {

struct ActivityLevelInfo {
  ActivityLevel level;
  std::string_view keyword;      // "very-active": how the command line names it
  std::string_view name;         // "very active"
  std::string_view description;  // what a person does at this level
  double factor;                 // calorie needs = RMR * factor
};

inline constexpr std::array<ActivityLevelInfo, 5> kActivityLevels{{
    {ActivityLevel::Sedentary, "sedentary", "sedentary", "little or no exercise", 1.2},
    {ActivityLevel::Light, "light", "lightly active", "light exercise 1-3 days a week", 1.375},
    {ActivityLevel::Moderate, "moderate", "moderately active", "moderate exercise 3-5 days a week",
     1.55},
    {ActivityLevel::Active, "active", "active", "hard exercise 6-7 days a week", 1.725},
    {ActivityLevel::VeryActive, "very-active", "very active",
     "very hard exercise every day, or a physical job", 1.9},
}};

const ActivityLevelInfo& activityLevelInfo(ActivityLevel level);

// The level of a keyword ("moderate"), exactly as in the table.
std::optional<ActivityLevel> activityLevelOfKeyword(std::string_view keyword);

}  // namespace nutrition
