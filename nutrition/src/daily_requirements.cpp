#include "nutrition/daily_requirements.hpp"

#include <stdexcept>

#include "nutrition/activity_factors.hpp"
#include "nutrition/guideline_values.hpp"
#include "nutrition/ideal_weight.hpp"
#include "nutrition/input_ranges.hpp"
#include "nutrition/resting_metabolic_rate.hpp"
#include "nutrition/vitamin_units.hpp"

namespace nutrition {
namespace {

using formats::milliOf;

formats::NutrientAmounts nutrientAmounts(const ReferenceIntakes& intakes,
                                         double calorieNeeds_kcal) {
  const MacronutrientIntakes& macro = intakes.macronutrients;
  const ElementIntakes& elements = intakes.elements;
  const VitaminIntakes& vitamins = intakes.vitamins;
  const FatGuidelines fats =
      fatGuidelines(calorieNeeds_kcal, macro.linoleicAcid_g, macro.alphaLinolenicAcid_g);

  formats::NutrientAmounts amounts;
  amounts[slot::kProtein] = milliOf(macro.protein_g);
  amounts[slot::kFat] = milliOf(fats.fat_g);
  amounts[slot::kSaturatedFat] = milliOf(fats.saturatedFat_g);
  amounts[slot::kMonounsaturatedFat] = milliOf(fats.monounsaturatedFat_g);
  amounts[slot::kPolyunsaturatedFat] = milliOf(fats.polyunsaturatedFat_g);
  amounts[slot::kCholesterol] = milliOf(kCholesterol_mg);
  amounts[slot::kCarbohydrate] = milliOf(macro.carbohydrate_g);
  amounts[slot::kCalcium] = milliOf(elements.calcium_mg);
  amounts[slot::kPhosphorus] = milliOf(elements.phosphorus_mg);
  amounts[slot::kIron] = milliOf(elements.iron_mg);
  amounts[slot::kPotassium] = milliOf(elements.potassium_mg);
  amounts[slot::kSodium] = milliOf(elements.sodium_mg);
  amounts[slot::kVitaminA] = milliOf(vitaminAIuOfUgRae(vitamins.vitaminA_ugRae));
  amounts[slot::kThiamin] = milliOf(vitamins.thiamin_mg);
  amounts[slot::kRiboflavin] = milliOf(vitamins.riboflavin_mg);
  amounts[slot::kNiacin] = milliOf(vitamins.niacin_mg);
  amounts[slot::kVitaminC] = milliOf(vitamins.vitaminC_mg);
  amounts[slot::kFiber] = milliOf(macro.fiber_g);
  amounts[slot::kMagnesium] = milliOf(elements.magnesium_mg);
  amounts[slot::kVitaminD] = milliOf(vitaminDIuOfUg(vitamins.vitaminD_ug));
  return amounts;
}

}  // namespace

DailyRequirements computeDailyRequirements(const RequirementInputs& inputs) {
  if (auto refusal = refusalOf(inputs, HeightUnit::Centimetres, WeightUnit::Kilograms)) {
    throw std::invalid_argument(*refusal);
  }
  DailyRequirements requirements;
  requirements.inputs = inputs;
  requirements.intakes = referenceIntakesFor(inputs.sex, inputs.lifeStage, inputs.age_years);
  if (requirements.intakes == nullptr) {
    throw std::logic_error("accepted inputs without a life stage group");
  }
  requirements.rmr_kcal = restingMetabolicRate_kcal(inputs.method, inputs.sex, inputs.weight_kg,
                                                    inputs.height_cm, inputs.age_years);
  requirements.calorieNeeds_kcal =
      requirements.rmr_kcal * activityLevelInfo(inputs.activity).factor;
  requirements.idealWeight_kg = idealWeight_kg(inputs.sex, inputs.height_cm);
  requirements.nutrients = nutrientAmounts(*requirements.intakes, requirements.calorieNeeds_kcal);
  return requirements;
}

SlotAmounts slotAmounts(const DailyRequirements& requirements, WeightUnit weightUnit) {
  SlotAmounts amounts{};
  amounts[slot::kCalorieNeeds] = formats::milliOf(requirements.calorieNeeds_kcal);
  amounts[slot::kRmr] = formats::milliOf(requirements.rmr_kcal);
  amounts[slot::kCurrentWeight] =
      formats::milliOf(weightIn(requirements.inputs.weight_kg, weightUnit));
  amounts[slot::kIdealWeight] = formats::milliOf(weightIn(requirements.idealWeight_kg, weightUnit));
  for (int field = formats::kFirstNutrientField; field <= formats::kLastNutrientField; ++field) {
    amounts[static_cast<std::size_t>(field)] = requirements.nutrients[field];
  }
  return amounts;
}

}  // namespace nutrition
