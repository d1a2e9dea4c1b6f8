// What the computation accepts. Ages start at 19, where the equations'
// subjects start and the adult reference intakes begin; they go on to 100,
// past the oldest subjects of Mifflin-St Jeor (78), because the equations
// are used for older adults as well and the people who keep this diary
// are often older. The same range holds for Harris-Benedict, so the choice
// of equation never changes who is accepted. Heights and weights are bounded to adult bodies, so a
// mistyped value is refused rather than turned into requirements.
//
// Each check gives nullopt for a value it accepts, else the refusal as a
// sentence naming the range, in the unit the value was given in.
#pragma once

#include <optional>
#include <string>

#include "nutrition/body_units.hpp"
#include "nutrition/requirement_inputs.hpp"

namespace nutrition {

inline constexpr int kYoungestAge_years = 19;
inline constexpr int kOldestAge_years = 100;
inline constexpr double kShortestHeight_cm = 140.0;
inline constexpr double kTallestHeight_cm = 220.0;
inline constexpr double kLightestWeight_kg = 35.0;
inline constexpr double kHeaviestWeight_kg = 250.0;
inline constexpr int kOldestPregnancyAge_years = 50;

// The bounds as they are shown in `unit`, rounded inwards to a tenth, so
// that every value inside the shown range is accepted.
struct ShownRange {
  double lowest;
  double highest;
};
ShownRange heightRange(HeightUnit unit);
ShownRange weightRange(WeightUnit unit);

std::optional<std::string> ageRefusal(int age_years);
std::optional<std::string> heightRefusal(double height_cm, HeightUnit shownIn);
std::optional<std::string> weightRefusal(double weight_kg, WeightUnit shownIn);
// Pregnancy and lactation: women only, and ages the tables have groups for.
std::optional<std::string> lifeStageRefusal(Sex sex, LifeStage lifeStage, int age_years);

// The first refusal of the inputs, in the order age, height, weight, life
// stage; nullopt when the computation accepts them all.
std::optional<std::string> refusalOf(const RequirementInputs& inputs, HeightUnit heightShownIn,
                                     WeightUnit weightShownIn);

}  // namespace nutrition
