// The diary of a demo person over a year: each day's meals (breakfast,
// lunch, dinner and snacks of the starter foods, in household servings, a
// treat now and then), activities (sleep, a weekday's work and walks, a
// sport at the weekend) and the morning's weight, as journal entries; and
// the day records computed from them as the diary computes them, so that
// nm2-data check finds every day record equal to its journal.
#pragma once

#include <vector>

#include "formats/activity_table.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/food_catalogue.hpp"
#include "platform/settings.hpp"
#include "tools/demo_data.hpp"

namespace tools {

struct DemoDiary {
  formats::journal::Journal journal;
  std::vector<formats::person_data::FieldRecord> records;  // day 1 first
};

// Throws DataError when a food or an activity of the demo's plan is not in
// `foods` or `activities`.
DemoDiary demoDiary(const DemoPerson& person, int year, const nutrition::FoodCatalogue& foods,
                    const formats::activities::ActivityTable& activities);

// The starter foods and the activity table that come with NUMOLOG, which
// the demo's diary is made of. Throws DataError when they are missing or
// damaged (NUMOLOG is not installed completely).
nutrition::FoodCatalogue shippedStarterFoods(const platform::Settings& settings);
formats::activities::ActivityTable shippedActivities(const platform::Settings& settings);

}  // namespace tools
