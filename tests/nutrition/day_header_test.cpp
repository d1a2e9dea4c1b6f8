// Where a new day's resting calories and calorie needs come from.
#include "nutrition/day_header.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace journal = formats::journal;
using formats::config::WeightUnit;
using formats::person_data::FieldRecord;

// Fields 1-3 of a requirements record: calorie needs, RMR, current weight.
FieldRecord requirement(int needs, int rmr, int weight) {
  FieldRecord record;
  record.field[1] = static_cast<std::int16_t>(needs);
  record.field[2] = static_cast<std::int16_t>(rmr);
  record.field[3] = static_cast<std::int16_t>(weight);
  return record;
}

TEST(DayHeader, RestingCaloriesFromTheRequirementsOrTheWeight) {
  struct Case {
    std::string name;
    FieldRecord manual, rda;
    WeightUnit unit;
    std::int64_t dayWeightMilli;
    journal::DayHeader expected;
  };
  const std::vector<Case> cases = {
      {"the RDA record first",
       requirement(2500, 1700, 180),
       requirement(2700, 1850, 180),
       WeightUnit::Pounds,
       0,
       {1850, journal::RestingSource::Rda, 2700, 1300}},
      {"the manual record when the RDA has none",
       requirement(2500, 1700, 0),
       requirement(0, 0, 0),
       WeightUnit::Pounds,
       0,
       {1700, journal::RestingSource::Manual, 2500, 1300}},
      // 24 x 80.5 kg = 1932.
      {"the day's weight in kilograms",
       {},
       {},
       WeightUnit::Kilograms,
       80500,
       {1932, journal::RestingSource::Weight, 0, 1300}},
      // 180 lb = 81.6466266 kg; x 24 = 1959.519.
      {"the requirements' weight in pounds",
       requirement(0, 0, 175),
       requirement(2200, 0, 180),
       WeightUnit::Pounds,
       0,
       {1960, journal::RestingSource::Weight, 2200, 1300}},
      {"nothing to go by",
       {},
       {},
       WeightUnit::Pounds,
       0,
       {0, journal::RestingSource::None, 0, 1300}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(nutrition::dayHeaderFor({c.manual, c.rda}, c.unit, c.dayWeightMilli), c.expected);
  }
}

}  // namespace
