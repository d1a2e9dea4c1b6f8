// The data of the demo installation: two persons with a year of plausible
// days (a weekly rhythm with different weekends, a weight trend, nutrients
// that follow what was eaten) and their requirements. Seeded, so the same
// year always gives the same files.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "tools/item_csv.hpp"
#include "tools/record_image.hpp"

namespace tools {

struct DemoPerson {
  std::string_view name1;
  std::string_view name2;
  std::string_view dataFile;
  std::string_view password;  // told in the README; empty: Enter opens the person
  std::uint32_t seed;
  int startWeight, endWeight;      // the weight trend over the year
  int weekdayEaten, weekendEaten;  // calories eaten, on average
  int weekdayUsed, weekendUsed;    // calories used, on average
  ItemValues manual;               // requirements entered by hand
  ItemValues rda;                  // recommended daily allowances
};

inline constexpr std::string_view kDemoPeopleDir = "PEOPLE\\";
inline constexpr std::string_view kDemoFoodDir = "FOOD\\";
inline constexpr std::string_view kDemoMasterPassword = "MASTER";

const std::array<DemoPerson, 2>& demoPersons();

// The person's data file for `year`: every day of the year filled.
RecordImage demoPersonData(const DemoPerson& person, int year);

}  // namespace tools
