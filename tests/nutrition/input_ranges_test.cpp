// What the computation refuses, and that each refusal names the range in
// the unit the value was given in.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "nutrition/body_units.hpp"
#include "nutrition/daily_requirements.hpp"
#include "nutrition/input_ranges.hpp"

namespace {

using nutrition::HeightUnit;
using nutrition::LifeStage;
using nutrition::Sex;
using nutrition::WeightUnit;

TEST(InputRanges, AgesOfTheEquationsAreAcceptedAndOthersRefusedWithTheRange) {
  for (const int age : {19, 45, 78, 84, 100}) {
    EXPECT_EQ(nutrition::ageRefusal(age), std::nullopt) << age;
  }
  EXPECT_EQ(nutrition::ageRefusal(18),
            "an age of 18 is outside 19 to 100 years, the adult ages the resting metabolic rate "
            "equations are used for");
  EXPECT_NE(nutrition::ageRefusal(101), std::nullopt);
  EXPECT_NE(nutrition::ageRefusal(-1), std::nullopt);
}

TEST(InputRanges, HeightsAreRefusedInTheUnitTheyWereGivenIn) {
  EXPECT_EQ(nutrition::heightRefusal(140, HeightUnit::Centimetres), std::nullopt);
  EXPECT_EQ(nutrition::heightRefusal(220, HeightUnit::Centimetres), std::nullopt);
  EXPECT_EQ(nutrition::heightRefusal(250, HeightUnit::Centimetres),
            "a height of 250 cm is outside 140 to 220 cm, the adult heights the equations are "
            "made for");
  // 140 cm = 55.118 in and 220 cm = 86.614 in, shown inwards: 55.2 to 86.6.
  EXPECT_EQ(nutrition::heightRefusal(nutrition::centimetresOfInches(50), HeightUnit::Inches),
            "a height of 50 in is outside 55.2 to 86.6 in, the adult heights the equations are "
            "made for");
  // Every value inside the shown range is accepted, and just outside is not.
  EXPECT_EQ(nutrition::heightRefusal(nutrition::centimetresOfInches(55.2), HeightUnit::Inches),
            std::nullopt);
  EXPECT_EQ(nutrition::heightRefusal(nutrition::centimetresOfInches(86.6), HeightUnit::Inches),
            std::nullopt);
  EXPECT_NE(nutrition::heightRefusal(nutrition::centimetresOfInches(55.1), HeightUnit::Inches),
            std::nullopt);
  EXPECT_NE(
      nutrition::heightRefusal(std::numeric_limits<double>::quiet_NaN(), HeightUnit::Centimetres),
      std::nullopt);
}

TEST(InputRanges, WeightsAreRefusedInTheUnitTheyWereGivenIn) {
  EXPECT_EQ(nutrition::weightRefusal(35, WeightUnit::Kilograms), std::nullopt);
  EXPECT_EQ(nutrition::weightRefusal(250, WeightUnit::Kilograms), std::nullopt);
  EXPECT_EQ(nutrition::weightRefusal(34.9, WeightUnit::Kilograms),
            "a weight of 34.9 kg is outside 35 to 250 kg, the adult weights the equations are "
            "made for");
  // 35 kg = 77.162 lb and 250 kg = 551.156 lb: 77.2 to 551.1 lb.
  EXPECT_EQ(nutrition::weightRefusal(nutrition::kilogramsOfPounds(600), WeightUnit::Pounds),
            "a weight of 600 lb is outside 77.2 to 551.1 lb, the adult weights the equations "
            "are made for");
  EXPECT_EQ(nutrition::weightRefusal(nutrition::kilogramsOfPounds(551.1), WeightUnit::Pounds),
            std::nullopt);
  EXPECT_NE(
      nutrition::weightRefusal(std::numeric_limits<double>::infinity(), WeightUnit::Kilograms),
      std::nullopt);
}

TEST(InputRanges, PregnancyAndLactationAreForWomenOfTheTablesAges) {
  EXPECT_EQ(nutrition::lifeStageRefusal(Sex::Male, LifeStage::Pregnant, 30),
            "only a woman can be pregnant or lactating");
  EXPECT_NE(nutrition::lifeStageRefusal(Sex::Male, LifeStage::Lactating, 30), std::nullopt);
  EXPECT_EQ(nutrition::lifeStageRefusal(Sex::Female, LifeStage::Lactating, 50), std::nullopt);
  EXPECT_EQ(nutrition::lifeStageRefusal(Sex::Female, LifeStage::Pregnant, 51),
            "the reference intakes of pregnancy and lactation are given for ages up to 50 years");
  EXPECT_EQ(nutrition::lifeStageRefusal(Sex::Male, LifeStage::None, 78), std::nullopt);
}

TEST(InputRanges, TheComputationRefusesWhatTheChecksRefuse) {
  nutrition::RequirementInputs inputs;
  inputs.sex = Sex::Female;
  inputs.age_years = 30;
  inputs.height_cm = 165;
  inputs.weight_kg = 20;
  EXPECT_EQ(nutrition::refusalOf(inputs, HeightUnit::Centimetres, WeightUnit::Kilograms),
            nutrition::weightRefusal(20, WeightUnit::Kilograms));
  EXPECT_THROW(nutrition::computeDailyRequirements(inputs), std::invalid_argument);
  // The age is checked first.
  inputs.age_years = 12;
  EXPECT_EQ(nutrition::refusalOf(inputs, HeightUnit::Inches, WeightUnit::Pounds),
            nutrition::ageRefusal(12));
  inputs.age_years = 30;
  inputs.weight_kg = 60;
  EXPECT_EQ(nutrition::refusalOf(inputs, HeightUnit::Inches, WeightUnit::Pounds), std::nullopt);
}

// Every combination of the extremes that the computation accepts.
std::vector<nutrition::RequirementInputs> acceptedCorners() {
  using nutrition::ActivityLevel;
  using nutrition::RmrMethod;
  std::vector<nutrition::RequirementInputs> corners;
  for (const int age : {nutrition::kYoungestAge_years, nutrition::kOldestAge_years}) {
    for (const double height : {nutrition::kShortestHeight_cm, nutrition::kTallestHeight_cm}) {
      for (const double weight : {nutrition::kLightestWeight_kg, nutrition::kHeaviestWeight_kg}) {
        for (const Sex sex : {Sex::Female, Sex::Male}) {
          for (const RmrMethod method : {RmrMethod::MifflinStJeor, RmrMethod::HarrisBenedict}) {
            for (const ActivityLevel level :
                 {ActivityLevel::Sedentary, ActivityLevel::VeryActive}) {
              corners.push_back({height, weight, age, sex, LifeStage::None, level, method});
            }
          }
        }
      }
    }
  }
  return corners;
}

TEST(InputRanges, NoAcceptedCornerGivesAValueOutsideARecordField) {
  for (const auto& inputs : acceptedCorners()) {
    const auto requirements = nutrition::computeDailyRequirements(inputs);
    for (const WeightUnit unit : {WeightUnit::Kilograms, WeightUnit::Pounds}) {
      const auto amounts = nutrition::slotAmounts(requirements, unit);
      for (int k = 1; k <= nutrition::slot::kCount; ++k) {
        const auto value = formats::recordValueOfMilli(amounts[static_cast<std::size_t>(k)]);
        EXPECT_FALSE(value.clamped) << "slot " << k;
        EXPECT_GT(value.value, 0) << "slot " << k << ", age " << inputs.age_years << ", height "
                                  << inputs.height_cm << ", weight " << inputs.weight_kg;
      }
    }
  }
}

}  // namespace
