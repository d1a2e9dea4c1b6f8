#include "formats/nutrient_amounts.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

namespace {

using formats::NutrientAmounts;
using formats::recordValueOfMilli;

TEST(NutrientAmounts, RecordValuesRoundHalvesToEvenAndHoldTo16Bits) {
  struct Case {
    std::int64_t milli;
    std::int16_t value;
    bool clamped;
  };
  const Case cases[] = {
      {2500, 2, false},        {3500, 4, false},           {-2500, -2, false},
      {-3500, -4, false},      {2501, 3, false},           {-2501, -3, false},
      {499, 0, false},         {-499, 0, false},           {32767499, 32767, false},
      {32767500, 32767, true}, {-32768500, -32768, false}, {-32769000, -32768, true},
      {0, 0, false},
  };
  for (const auto& c : cases) {
    const auto result = recordValueOfMilli(c.milli);
    EXPECT_EQ(result.value, c.value) << c.milli;
    EXPECT_EQ(result.clamped, c.clamped) << c.milli;
  }
}

TEST(NutrientAmounts, AddsScalesAndChecksItsFields) {
  NutrientAmounts serving;
  serving[formats::kCaloriesEatenField] = 717000;  // 717 calories
  serving[18] = 5;                                 // 0.005 mg thiamine
  NutrientAmounts day;
  day += serving.scaled(1.5);
  EXPECT_EQ(day[formats::kCaloriesEatenField], 1075500);
  EXPECT_EQ(day[18], 8);  // 7.5 thousandths, halves to even
  day -= serving;
  EXPECT_EQ(day[formats::kCaloriesEatenField], 358500);
  EXPECT_THROW(static_cast<void>(day[3]), std::out_of_range);
  EXPECT_THROW(static_cast<void>(day[25]), std::out_of_range);
  EXPECT_EQ(formats::milliOf(2.0625), 2062);  // exact halves go to the even thousandth
  EXPECT_EQ(formats::milliOf(2.1875), 2188);
}

}  // namespace
