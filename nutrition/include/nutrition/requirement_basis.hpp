// Where each computed value comes from, in a few words for a listing:
// "RDA 1.2 mg, males 19-30 years", "35 % of the calorie needs, ...".
#pragma once

#include <string>

#include "nutrition/daily_requirements.hpp"

namespace nutrition {

// For the slots 1-24; throws std::out_of_range for any other.
std::string basisText(const DailyRequirements& requirements, int slot);

}  // namespace nutrition
