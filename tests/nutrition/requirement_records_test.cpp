// The computed requirements as the data file holds them: the fields of the
// RDA record and record 368 with the inputs.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <stdexcept>

#include "nutrition/body_units.hpp"
#include "nutrition/requirement_records.hpp"

namespace {

namespace person_data = formats::person_data;
using nutrition::ActivityLevel;
using nutrition::LifeStage;
using nutrition::RequirementInputs;
using nutrition::RmrMethod;
using nutrition::Sex;
using nutrition::WeightUnit;

RequirementInputs manOf30() {
  return {
      180, 80, 30, Sex::Male, LifeStage::None, ActivityLevel::Moderate, RmrMethod::MifflinStJeor};
}

TEST(RequirementRecord, HoldsTheWholeValuesOfEverySlot) {
  const auto requirements = nutrition::computeDailyRequirements(manOf30());
  person_data::FieldRecord kept;
  kept.field[3] = 999;    // an item: replaced
  kept.field[27] = -123;  // beyond the items: kept
  const auto record = nutrition::requirementRecord(requirements, WeightUnit::Kilograms, kept);
  // 2759 = 1780 * 1.55; 75 kg Devine; fats from 2759 kcal (0.35 / 0.10 of it
  // over 9 kcal/g, 17 + 1.6 g, the rest); 3000 IU = 900 ug RAE * 10/3; the
  // milligrams of B1 1.2 and B2 1.3 round to 1; 600 IU = 15 ug * 40.
  const std::array<std::int16_t, 25> expected{0,  2759, 1780, 80,   75,  56,  107,  31,   58,
                                              19, 300,  130,  1000, 700, 8,   3400, 1500, 3000,
                                              1,  1,    16,   90,   38,  400, 600};
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(record.field[static_cast<std::size_t>(k)], expected[static_cast<std::size_t>(k)])
        << "field " << k;
  }
  EXPECT_EQ(record.field[27], -123);
  EXPECT_EQ(record.field[25], 0);
}

TEST(RequirementRecord, HoldsTheWeightsInTheInstallationsUnit) {
  const auto requirements = nutrition::computeDailyRequirements(manOf30());
  const auto record = nutrition::requirementRecord(requirements, WeightUnit::Pounds);
  EXPECT_EQ(record.field[3], 176);  // 80 kg = 176.37 lb
  EXPECT_EQ(record.field[4], 165);  // 74.99 kg = 165.33 lb
  EXPECT_EQ(record.field[1], 2759);
}

TEST(InputsRecord, KeepsTheInputsInMetricUnitsWithTheDay) {
  // 71 in and 176 lb, as typed in an installation in inches and pounds.
  RequirementInputs inputs{nutrition::centimetresOfInches(71),
                           nutrition::kilogramsOfPounds(176),
                           52,
                           Sex::Female,
                           LifeStage::None,
                           ActivityLevel::VeryActive,
                           RmrMethod::HarrisBenedict};
  const auto record = nutrition::inputsRecord(inputs, {2024, 6, 15});
  EXPECT_EQ(record.height_mm, 1803);   // 71 * 25.4 = 1803.4 mm
  EXPECT_EQ(record.weight_dag, 7983);  // 176 * 45.359237 = 7983.2 dag
  EXPECT_EQ(record.age_years, 52);
  EXPECT_EQ(record.sex, person_data::kSexFemale);
  EXPECT_EQ(record.lifeStage, person_data::kLifeStageNone);
  EXPECT_EQ(record.activityLevel, 5);
  EXPECT_EQ(record.method, person_data::kMethodHarrisBenedict);
  EXPECT_EQ(record.year, 2024);
  EXPECT_EQ(record.month, 6);
  EXPECT_EQ(record.day, 15);

  // Read back, the values are within a tenth of the unit they were typed in.
  const auto stored = nutrition::storedInputsOf(record);
  ASSERT_TRUE(stored.has_value());
  EXPECT_NEAR(nutrition::inchesOfCentimetres(stored->inputs.height_cm), 71, 0.05);
  EXPECT_NEAR(nutrition::poundsOfKilograms(stored->inputs.weight_kg), 176, 0.05);
  EXPECT_EQ(stored->inputs.age_years, 52);
  EXPECT_EQ(stored->inputs.sex, Sex::Female);
  EXPECT_EQ(stored->inputs.activity, ActivityLevel::VeryActive);
  EXPECT_EQ(stored->inputs.method, RmrMethod::HarrisBenedict);
  EXPECT_EQ(stored->computedOn, (nutrition::ComputationDay{2024, 6, 15}));
}

TEST(InputsRecord, EveryCodeReadsBackAsItsValue) {
  for (const LifeStage stage : {LifeStage::None, LifeStage::Pregnant, LifeStage::Lactating}) {
    for (const ActivityLevel level :
         {ActivityLevel::Sedentary, ActivityLevel::Light, ActivityLevel::Moderate,
          ActivityLevel::Active, ActivityLevel::VeryActive}) {
      RequirementInputs inputs{165, 60, 30, Sex::Female, stage, level, RmrMethod::MifflinStJeor};
      const auto stored = nutrition::storedInputsOf(nutrition::inputsRecord(inputs, {}));
      ASSERT_TRUE(stored.has_value());
      EXPECT_EQ(stored->inputs, inputs);
    }
  }
}

TEST(InputsRecord, ABlankOrForeignRecordHoldsNoInputs) {
  EXPECT_EQ(nutrition::storedInputsOf(person_data::RequirementInputsRecord{}), std::nullopt);
  const auto good = nutrition::inputsRecord(manOf30(), {2024, 1, 2});
  ASSERT_TRUE(nutrition::storedInputsOf(good).has_value());
  auto bad = good;
  bad.sex = 3;
  EXPECT_EQ(nutrition::storedInputsOf(bad), std::nullopt);
  bad = good;
  bad.activityLevel = 6;
  EXPECT_EQ(nutrition::storedInputsOf(bad), std::nullopt);
  bad = good;
  bad.method = 0;
  EXPECT_EQ(nutrition::storedInputsOf(bad), std::nullopt);
  bad = good;
  bad.lifeStage = -1;
  EXPECT_EQ(nutrition::storedInputsOf(bad), std::nullopt);
  bad = good;
  bad.height_mm = 0;
  EXPECT_EQ(nutrition::storedInputsOf(bad), std::nullopt);
}

TEST(InputsRecord, RefusesInputsTheComputationRefuses) {
  RequirementInputs inputs = manOf30();
  inputs.height_cm = 5000;  // 50000 mm would not fit the field
  EXPECT_THROW(nutrition::inputsRecord(inputs, {}), std::invalid_argument);
}

}  // namespace
