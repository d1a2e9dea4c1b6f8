// The resting metabolic rate, the calorie needs and the ideal weight
// against values worked out by hand from the published equations. Each
// expected value is rounded as the records round it: to the nearest whole
// number, halves to the even neighbour.
#include <gtest/gtest.h>

#include <cstdint>

#include "formats/nutrient_amounts.hpp"
#include "nutrition/activity_factors.hpp"
#include "nutrition/daily_requirements.hpp"
#include "nutrition/ideal_weight.hpp"
#include "nutrition/resting_metabolic_rate.hpp"

namespace {

using nutrition::ActivityLevel;
using nutrition::RequirementInputs;
using nutrition::RmrMethod;
using nutrition::Sex;
using nutrition::WeightUnit;
namespace slot = nutrition::slot;

std::int16_t recordValue(const nutrition::DailyRequirements& requirements, int slotNumber,
                         WeightUnit unit = WeightUnit::Kilograms) {
  const auto amounts = nutrition::slotAmounts(requirements, unit);
  return formats::recordValueOfMilli(amounts[static_cast<std::size_t>(slotNumber)]).value;
}

RequirementInputs person(Sex sex, int age_years, double height_cm, double weight_kg,
                         RmrMethod method = RmrMethod::MifflinStJeor,
                         ActivityLevel activity = ActivityLevel::Sedentary) {
  RequirementInputs inputs;
  inputs.sex = sex;
  inputs.age_years = age_years;
  inputs.height_cm = height_cm;
  inputs.weight_kg = weight_kg;
  inputs.method = method;
  inputs.activity = activity;
  return inputs;
}

struct RmrCase {
  const char* how;  // the sum worked by hand
  RequirementInputs inputs;
  std::int16_t expected_kcal;
};

TEST(RestingMetabolicRate, MatchesTheEquationsWorkedByHand) {
  const RmrCase cases[] = {
      {"10*80 + 6.25*180 - 5*30 + 5 = 1780", person(Sex::Male, 30, 180, 80), 1780},
      {"10*70 + 6.25*165 - 5*45 - 161 = 1345.25", person(Sex::Female, 45, 165, 70), 1345},
      {"10*60 + 6.25*162 - 5*20 - 161 = 1351.5, half to even", person(Sex::Female, 20, 162, 60),
       1352},
      {"10*70 + 6.25*166 - 5*40 + 5 = 1542.5, half to even", person(Sex::Male, 40, 166, 70), 1542},
      {"88.362 + 13.397*80 + 4.799*180 - 5.677*30 = 1853.632",
       person(Sex::Male, 30, 180, 80, RmrMethod::HarrisBenedict), 1854},
      {"447.593 + 9.247*70 + 3.098*165 - 4.330*45 = 1411.203",
       person(Sex::Female, 45, 165, 70, RmrMethod::HarrisBenedict), 1411},
      // Past the oldest subjects of the papers, the same equations.
      {"10*58 + 6.25*158 - 5*86 - 161 = 976.5, half to even", person(Sex::Female, 86, 158, 58),
       976},
      {"447.593 + 9.247*58 + 3.098*158 - 4.330*86 = 1101.023",
       person(Sex::Female, 86, 158, 58, RmrMethod::HarrisBenedict), 1101},
  };
  for (const RmrCase& c : cases) {
    const auto requirements = nutrition::computeDailyRequirements(c.inputs);
    EXPECT_EQ(recordValue(requirements, slot::kRmr), c.expected_kcal) << c.how;
  }
}

TEST(CalorieNeeds, AreTheRmrTimesTheActivityFactor) {
  struct Case {
    ActivityLevel level;
    const char* how;
    std::int16_t expected_kcal;
  };
  const Case cases[] = {
      {ActivityLevel::Sedentary, "1780 * 1.2 = 2136", 2136},
      {ActivityLevel::Light, "1780 * 1.375 = 2447.5, half to even", 2448},
      {ActivityLevel::Moderate, "1780 * 1.55 = 2759", 2759},
      {ActivityLevel::Active, "1780 * 1.725 = 3070.5, half to even", 3070},
      {ActivityLevel::VeryActive, "1780 * 1.9 = 3382", 3382},
  };
  for (const Case& c : cases) {
    const auto inputs = person(Sex::Male, 30, 180, 80, RmrMethod::MifflinStJeor, c.level);
    const auto requirements = nutrition::computeDailyRequirements(inputs);
    EXPECT_EQ(recordValue(requirements, slot::kCalorieNeeds), c.expected_kcal) << c.how;
  }
}

TEST(CalorieNeeds, EveryLevelHasItsKeywordAndFactor) {
  EXPECT_EQ(nutrition::activityLevelOfKeyword("very-active"), ActivityLevel::VeryActive);
  EXPECT_EQ(nutrition::activityLevelOfKeyword("light"), ActivityLevel::Light);
  EXPECT_EQ(nutrition::activityLevelOfKeyword("Light"), std::nullopt);
  EXPECT_EQ(nutrition::activityLevelOfKeyword("very active"), std::nullopt);
  EXPECT_DOUBLE_EQ(nutrition::activityLevelInfo(ActivityLevel::Active).factor, 1.725);
}

struct IdealWeightCase {
  const char* how;
  Sex sex;
  double height_cm;
  std::int16_t expected_kg;
  std::int16_t expected_lb;
};

TEST(IdealWeight, FollowsTheDevineFormula) {
  const IdealWeightCase cases[] = {
      {"180 cm = 70.87 in: 50 + 2.3*10.87 = 74.99 kg = 165.33 lb", Sex::Male, 180, 75, 165},
      {"165 cm = 64.96 in: 45.5 + 2.3*4.96 = 56.91 kg = 125.46 lb", Sex::Female, 165, 57, 125},
      {"152.4 cm = 60 in: 45.5 kg, half to even; 100.31 lb", Sex::Female, 152.4, 46, 100},
      {"147.32 cm = 58 in: 45.5 - 2.3*2 = 40.9 kg = 90.17 lb", Sex::Female, 147.32, 41, 90},
      {"203.2 cm = 80 in: 50 + 2.3*20 = 96 kg = 211.64 lb", Sex::Male, 203.2, 96, 212},
  };
  for (const IdealWeightCase& c : cases) {
    const auto requirements =
        nutrition::computeDailyRequirements(person(c.sex, 40, c.height_cm, 70));
    EXPECT_EQ(recordValue(requirements, slot::kIdealWeight), c.expected_kg) << c.how;
    EXPECT_EQ(recordValue(requirements, slot::kIdealWeight, WeightUnit::Pounds), c.expected_lb)
        << c.how;
  }
}

TEST(CurrentWeight, IsTheWeightGivenInTheUnitAsked) {
  const auto requirements = nutrition::computeDailyRequirements(person(Sex::Male, 30, 180, 80));
  EXPECT_EQ(recordValue(requirements, slot::kCurrentWeight), 80);
  // 80 / 0.45359237 = 176.37 lb.
  EXPECT_EQ(recordValue(requirements, slot::kCurrentWeight, WeightUnit::Pounds), 176);
}

}  // namespace
