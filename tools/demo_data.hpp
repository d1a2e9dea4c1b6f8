// The data of the demo installation: two persons with their requirements
// and a year of diary days (tools/demo_diary.hpp): a weekly rhythm with
// different weekends, a weight trend, nutrients that come from what was
// eaten. Seeded, so the same year always gives the same files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "formats/person_data_file.hpp"
#include "formats/record_file.hpp"
#include "tools/demo_meals.hpp"
#include "tools/item_csv.hpp"

namespace tools {

struct DemoPerson {
  std::string_view name1;
  std::string_view name2;
  std::string_view dataFile;
  std::string_view password;  // told in the README; empty: Enter opens the person
  std::uint32_t seed;
  int startWeight, endWeight;      // the weight trend over the year
  int weekdayEaten, weekendEaten;  // calories eaten, on average
  std::int64_t appetiteMilli;      // the servings of the demo's meals, times this
  const DemoRoutine* routine;      // what the person does
  ItemValues manual;               // requirements entered by hand
  ItemValues rda;                  // recommended daily allowances
};

inline constexpr std::string_view kDemoPeopleDir = "PEOPLE\\";
inline constexpr std::string_view kDemoFoodDir = "FOOD\\";
inline constexpr std::string_view kDemoMasterPassword = "MASTER";

const std::array<DemoPerson, 2>& demoPersons();

// The person's data file for `year`: the requirements, and the day records
// `days` (day 1 first) of the person's diary.
formats::RecordFile demoPersonData(const DemoPerson& person, int year,
                                   const std::vector<formats::person_data::FieldRecord>& days);

}  // namespace tools
