#include "nutrition/reference_intakes.hpp"

#include <array>
#include <limits>

namespace nutrition {
namespace {

constexpr int kNoUpperAge = std::numeric_limits<int>::max();
constexpr LifeStage kNone = LifeStage::None;
constexpr LifeStage kPregnant = LifeStage::Pregnant;
constexpr LifeStage kLactating = LifeStage::Lactating;
constexpr Sex kMale = Sex::Male;
constexpr Sex kFemale = Sex::Female;

// Each group: its name, sex, life stage and ages, then three rows of values:
//   protein g, carbohydrate g, fiber g, linoleic acid g, alpha-linolenic acid g
//   calcium mg, phosphorus mg, iron mg, magnesium mg, potassium mg, sodium mg
//   vitamin A ug RAE, thiamin mg, riboflavin mg, niacin mg NE, vitamin C mg, vitamin D ug
constexpr std::array<ReferenceIntakes, 12> kGroups{{
    {{"males 19-30 years", kMale, kNone, 19, 30},
     {56, 130, 38, 17, 1.6},
     {1000, 700, 8, 400, 3400, 1500},
     {900, 1.2, 1.3, 16, 90, 15}},
    {{"males 31-50 years", kMale, kNone, 31, 50},
     {56, 130, 38, 17, 1.6},
     {1000, 700, 8, 420, 3400, 1500},
     {900, 1.2, 1.3, 16, 90, 15}},
    {{"males 51-70 years", kMale, kNone, 51, 70},
     {56, 130, 30, 14, 1.6},
     {1000, 700, 8, 420, 3400, 1500},
     {900, 1.2, 1.3, 16, 90, 15}},
    {{"males over 70 years", kMale, kNone, 71, kNoUpperAge},
     {56, 130, 30, 14, 1.6},
     {1200, 700, 8, 420, 3400, 1500},
     {900, 1.2, 1.3, 16, 90, 20}},
    {{"females 19-30 years", kFemale, kNone, 19, 30},
     {46, 130, 25, 12, 1.1},
     {1000, 700, 18, 310, 2600, 1500},
     {700, 1.1, 1.1, 14, 75, 15}},
    {{"females 31-50 years", kFemale, kNone, 31, 50},
     {46, 130, 25, 12, 1.1},
     {1000, 700, 18, 320, 2600, 1500},
     {700, 1.1, 1.1, 14, 75, 15}},
    {{"females 51-70 years", kFemale, kNone, 51, 70},
     {46, 130, 21, 11, 1.1},
     {1200, 700, 8, 320, 2600, 1500},
     {700, 1.1, 1.1, 14, 75, 15}},
    {{"females over 70 years", kFemale, kNone, 71, kNoUpperAge},
     {46, 130, 21, 11, 1.1},
     {1200, 700, 8, 320, 2600, 1500},
     {700, 1.1, 1.1, 14, 75, 20}},
    {{"pregnancy 19-30 years", kFemale, kPregnant, 19, 30},
     {71, 175, 28, 13, 1.4},
     {1000, 700, 27, 350, 2900, 1500},
     {770, 1.4, 1.4, 18, 85, 15}},
    {{"pregnancy 31-50 years", kFemale, kPregnant, 31, 50},
     {71, 175, 28, 13, 1.4},
     {1000, 700, 27, 360, 2900, 1500},
     {770, 1.4, 1.4, 18, 85, 15}},
    {{"lactation 19-30 years", kFemale, kLactating, 19, 30},
     {71, 210, 29, 13, 1.3},
     {1000, 700, 9, 310, 2800, 1500},
     {1300, 1.4, 1.6, 17, 120, 15}},
    {{"lactation 31-50 years", kFemale, kLactating, 31, 50},
     {71, 210, 29, 13, 1.3},
     {1000, 700, 9, 320, 2800, 1500},
     {1300, 1.4, 1.6, 17, 120, 15}},
}};

}  // namespace

const ReferenceIntakes* referenceIntakesFor(Sex sex, LifeStage lifeStage, int age_years) {
  for (const ReferenceIntakes& group : kGroups) {
    const LifeStageGroup& who = group.group;
    if (who.sex == sex && who.lifeStage == lifeStage && age_years >= who.fromAge_years &&
        age_years <= who.toAge_years) {
      return &group;
    }
  }
  return nullptr;
}

}  // namespace nutrition
