// The daily requirements of a person: the resting metabolic rate, the
// calorie needs at the person's activity level, the ideal weight and the
// twenty nutrients, as the requirement records hold them.
#pragma once

#include <array>
#include <cstdint>

#include "formats/nutrient_amounts.hpp"
#include "nutrition/body_units.hpp"
#include "nutrition/reference_intakes.hpp"
#include "nutrition/requirement_inputs.hpp"
#include "nutrition/requirement_slots.hpp"

namespace nutrition {

struct DailyRequirements {
  RequirementInputs inputs;
  const ReferenceIntakes* intakes = nullptr;  // the life stage group the nutrients come from
  double rmr_kcal = 0;
  double calorieNeeds_kcal = 0;
  double idealWeight_kg = 0;
  // Slots 5-24 in thousandths of the day records' units (slot 4 unused).
  formats::NutrientAmounts nutrients;
};

// Throws std::invalid_argument, with the refusal of refusalOf (in metric
// units), for inputs outside what the computation accepts; check them with
// refusalOf first to tell the person in the units they typed.
DailyRequirements computeDailyRequirements(const RequirementInputs& inputs);

// Every slot 1-24 in thousandths of its unit, the weights (slots 3 and 4)
// in `weightUnit`. Index 0 is unused.
using SlotAmounts = std::array<std::int64_t, slot::kCount + 1>;
SlotAmounts slotAmounts(const DailyRequirements& requirements, WeightUnit weightUnit);

}  // namespace nutrition
