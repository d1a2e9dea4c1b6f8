// The twenty nutrients of the requirements: the reference intakes of the
// person's life stage group as the Dietary Reference Intakes summary
// tables give them (2019 edition: elements, vitamins, macronutrients), the
// guideline values for the fats and cholesterol, and vitamins A and D in
// international units.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "formats/nutrient_amounts.hpp"
#include "nutrition/daily_requirements.hpp"
#include "nutrition/requirement_basis.hpp"

namespace {

using nutrition::ActivityLevel;
using nutrition::LifeStage;
using nutrition::RequirementInputs;
using nutrition::Sex;
namespace slot = nutrition::slot;

RequirementInputs person(Sex sex, int age_years, LifeStage stage = LifeStage::None) {
  RequirementInputs inputs;
  inputs.sex = sex;
  inputs.age_years = age_years;
  inputs.lifeStage = stage;
  inputs.height_cm = 170;
  inputs.weight_kg = 70;
  return inputs;
}

std::int16_t recordValue(const nutrition::DailyRequirements& requirements, int slotNumber) {
  return formats::recordValueOfMilli(requirements.nutrients[slotNumber]).value;
}

// The slots checked in each row, and their expected record values.
constexpr std::array<int, 13> kTableSlots{
    slot::kProtein,           slot::kCarbohydrate, slot::kCalcium, slot::kIron,
    slot::kMagnesium,         slot::kPotassium,    slot::kSodium,  slot::kVitaminA,
    slot::kRiboflavin,        slot::kVitaminC,     slot::kFiber,   slot::kVitaminD,
    slot::kPolyunsaturatedFat};

struct GroupCase {
  RequirementInputs inputs;
  const char* group;
  // protein g, carbohydrate g, calcium mg, iron mg, magnesium mg, potassium
  // mg, sodium mg, vitamin A IU (ug RAE * 10/3), riboflavin mg (whole), vitamin
  // C mg, fiber g, vitamin D IU (ug * 40), polyunsaturated fat g (linoleic +
  // alpha-linolenic acid AI).
  std::array<std::int16_t, kTableSlots.size()> expected;
};

TEST(ReferenceIntakes, EachLifeStageGroupGivesItsTableValues) {
  const GroupCase cases[] = {
      // A 900 ug -> 3000 IU; B2 1.3 -> 1; D 15 ug -> 600 IU; 17 + 1.6 = 18.6 -> 19 g.
      {person(Sex::Male, 30),
       "males 19-30 years",
       {56, 130, 1000, 8, 400, 3400, 1500, 3000, 1, 90, 38, 600, 19}},
      {person(Sex::Male, 31),
       "males 31-50 years",
       {56, 130, 1000, 8, 420, 3400, 1500, 3000, 1, 90, 38, 600, 19}},
      // 14 + 1.6 = 15.6 -> 16 g.
      {person(Sex::Male, 70),
       "males 51-70 years",
       {56, 130, 1000, 8, 420, 3400, 1500, 3000, 1, 90, 30, 600, 16}},
      // D 20 ug -> 800 IU.
      {person(Sex::Male, 71),
       "males over 70 years",
       {56, 130, 1200, 8, 420, 3400, 1500, 3000, 1, 90, 30, 800, 16}},
      // A 700 ug -> 2333.3 IU; B2 1.1 -> 1; 12 + 1.1 = 13.1 -> 13 g.
      {person(Sex::Female, 19),
       "females 19-30 years",
       {46, 130, 1000, 18, 310, 2600, 1500, 2333, 1, 75, 25, 600, 13}},
      {person(Sex::Female, 45),
       "females 31-50 years",
       {46, 130, 1000, 18, 320, 2600, 1500, 2333, 1, 75, 25, 600, 13}},
      // 11 + 1.1 = 12.1 -> 12 g.
      {person(Sex::Female, 51),
       "females 51-70 years",
       {46, 130, 1200, 8, 320, 2600, 1500, 2333, 1, 75, 21, 600, 12}},
      {person(Sex::Female, 78),
       "females over 70 years",
       {46, 130, 1200, 8, 320, 2600, 1500, 2333, 1, 75, 21, 800, 12}},
      // A 770 ug -> 2566.7 IU; B2 1.4 -> 1; 13 + 1.4 = 14.4 -> 14 g.
      {person(Sex::Female, 30, LifeStage::Pregnant),
       "pregnancy 19-30 years",
       {71, 175, 1000, 27, 350, 2900, 1500, 2567, 1, 85, 28, 600, 14}},
      {person(Sex::Female, 50, LifeStage::Pregnant),
       "pregnancy 31-50 years",
       {71, 175, 1000, 27, 360, 2900, 1500, 2567, 1, 85, 28, 600, 14}},
      // A 1300 ug -> 4333.3 IU; B2 1.6 -> 2; 13 + 1.3 = 14.3 -> 14 g.
      {person(Sex::Female, 25, LifeStage::Lactating),
       "lactation 19-30 years",
       {71, 210, 1000, 9, 310, 2800, 1500, 4333, 2, 120, 29, 600, 14}},
      {person(Sex::Female, 31, LifeStage::Lactating),
       "lactation 31-50 years",
       {71, 210, 1000, 9, 320, 2800, 1500, 4333, 2, 120, 29, 600, 14}},
  };
  for (const GroupCase& c : cases) {
    const auto requirements = nutrition::computeDailyRequirements(c.inputs);
    ASSERT_NE(requirements.intakes, nullptr);
    EXPECT_EQ(requirements.intakes->group.name, c.group);
    for (std::size_t i = 0; i < kTableSlots.size(); ++i) {
      EXPECT_EQ(recordValue(requirements, kTableSlots[i]), c.expected[i])
          << c.group << ", slot " << kTableSlots[i];
    }
  }
}

TEST(ReferenceIntakes, SmallAmountsKeepTheirThousandthsUntilTheRecordRounds) {
  const auto man = nutrition::computeDailyRequirements(person(Sex::Male, 30));
  EXPECT_EQ(man.nutrients[slot::kThiamin], 1200);     // 1.2 mg
  EXPECT_EQ(man.nutrients[slot::kRiboflavin], 1300);  // 1.3 mg
  EXPECT_EQ(man.nutrients[slot::kNiacin], 16000);
  EXPECT_EQ(man.nutrients[slot::kPhosphorus], 700000);
  EXPECT_EQ(man.nutrients[slot::kVitaminA], 3000000);  // 900 ug RAE * 10/3
  const auto woman = nutrition::computeDailyRequirements(person(Sex::Female, 45));
  EXPECT_EQ(woman.nutrients[slot::kVitaminA], 2333333);  // 700 * 10/3 = 2333.333 IU
}

TEST(GuidelineValues, FatsFollowTheCalorieNeedsAndCholesterolIsInMilligrams) {
  // A man of 30, 180 cm, 80 kg, moderately active: 1780 * 1.55 = 2759 kcal.
  RequirementInputs inputs = person(Sex::Male, 30);
  inputs.height_cm = 180;
  inputs.weight_kg = 80;
  inputs.activity = ActivityLevel::Moderate;
  const auto requirements = nutrition::computeDailyRequirements(inputs);
  // 0.35 * 2759 / 9 = 107.294 g; 0.10 * 2759 / 9 = 30.656 g; 17 + 1.6 =
  // 18.6 g; the rest: 107.294 - 30.656 - 18.6 = 58.039 g.
  EXPECT_EQ(requirements.nutrients[slot::kFat], 107294);
  EXPECT_EQ(requirements.nutrients[slot::kSaturatedFat], 30656);
  EXPECT_EQ(requirements.nutrients[slot::kPolyunsaturatedFat], 18600);
  EXPECT_EQ(requirements.nutrients[slot::kMonounsaturatedFat], 58039);
  EXPECT_EQ(recordValue(requirements, slot::kCholesterol), 300);

  // The shares follow the calorie needs: sedentary, 1780 * 1.2 = 2136 kcal,
  // fat 0.35 * 2136 / 9 = 83.067 g.
  inputs.activity = ActivityLevel::Sedentary;
  EXPECT_EQ(nutrition::computeDailyRequirements(inputs).nutrients[slot::kFat], 83067);
}

TEST(RequirementBasis, NamesTheSourceOfEachValue) {
  RequirementInputs inputs = person(Sex::Female, 45);
  inputs.activity = ActivityLevel::Light;
  const auto requirements = nutrition::computeDailyRequirements(inputs);
  EXPECT_EQ(nutrition::basisText(requirements, slot::kCalorieNeeds),
            "RMR x 1.375 (lightly active)");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kRmr), "Mifflin-St Jeor equation");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kIdealWeight), "Devine formula");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kIron), "RDA 18 mg, females 31-50 years");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kThiamin), "RDA 1.1 mg, females 31-50 years");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kPotassium),
            "AI 2600 mg, females 31-50 years");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kVitaminD),
            "RDA 15 mcg at 40 IU per mcg, females 31-50 years");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kFat),
            "35 % of the calorie needs, the top of the AMDR");
  EXPECT_EQ(nutrition::basisText(requirements, slot::kCholesterol),
            "Daily Value 300 mg, held in milligrams");
  EXPECT_THROW(nutrition::basisText(requirements, 25), std::out_of_range);
}

}  // namespace
