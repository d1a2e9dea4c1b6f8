// The Dietary Reference Intakes of the National Academies (Food and
// Nutrition Board) for the twenty nutrients of the records: the
// Recommended Dietary Allowance (RDA), or the Adequate Intake (AI) where
// no RDA exists, by life stage group. Adults only: the resting metabolic
// rate equations are made for adults. The editions are named in
// docs/requirements.md; the values are those of the summary tables as
// updated in 2019 (sodium and potassium) and 2011 (calcium, vitamin D).
#pragma once

#include <string_view>

#include "nutrition/requirement_inputs.hpp"

namespace nutrition {

// From the table of total water and macronutrients.
struct MacronutrientIntakes {
  double protein_g;             // RDA
  double carbohydrate_g;        // RDA
  double fiber_g;               // AI
  double linoleicAcid_g;        // AI, n-6 polyunsaturated
  double alphaLinolenicAcid_g;  // AI, n-3 polyunsaturated
};

// From the table of elements.
struct ElementIntakes {
  double calcium_mg;     // RDA
  double phosphorus_mg;  // RDA
  double iron_mg;        // RDA
  double magnesium_mg;   // RDA
  double potassium_mg;   // AI
  double sodium_mg;      // AI
};

// From the table of vitamins.
struct VitaminIntakes {
  double vitaminA_ugRae;  // RDA, micrograms of retinol activity equivalents
  double thiamin_mg;      // RDA
  double riboflavin_mg;   // RDA
  double niacin_mg;       // RDA, milligrams of niacin equivalents
  double vitaminC_mg;     // RDA
  double vitaminD_ug;     // RDA
};

// Who a row of the tables is for.
struct LifeStageGroup {
  std::string_view name;  // "females 31-50 years"
  Sex sex;
  LifeStage lifeStage;
  int fromAge_years;
  int toAge_years;  // inclusive
};

struct ReferenceIntakes {
  LifeStageGroup group;
  MacronutrientIntakes macronutrients;
  ElementIntakes elements;
  VitaminIntakes vitamins;
};

inline constexpr int kFirstAdultAge_years = 19;
// Pregnancy and lactation have groups up to this age.
inline constexpr int kLastPregnancyGroupAge_years = 50;

// The group of the sex, life stage and age; nullptr where the tables have
// none here (under 19, pregnancy or lactation past 50, a man's pregnancy).
const ReferenceIntakes* referenceIntakesFor(Sex sex, LifeStage lifeStage, int age_years);

}  // namespace nutrition
