// What a person types into the requirements form, checked one value at a
// time as it is typed: each check gives the value the computation takes
// (heights in centimetres, weights in kilograms whatever the installation
// shows), or the refusal for row 24, which names the range in the unit the
// person typed in. A refusal is at most 79 characters, the width of the
// status line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "nutrition/body_units.hpp"
#include "nutrition/requirement_inputs.hpp"

namespace requirements {

template <typename Value>
struct Checked {
  std::optional<Value> value;
  std::string refusal;  // empty when value is set
};

// The number fields come from the input field's number mode, which has
// checked their form already and says so in `numberError`.
Checked<double> heightOfTyped(std::string_view typed, bool numberError, nutrition::HeightUnit unit);
Checked<double> weightOfTyped(std::string_view typed, bool numberError, nutrition::WeightUnit unit);
Checked<int> ageOfTyped(std::string_view typed, bool numberError);
Checked<nutrition::ActivityLevel> activityOfTyped(std::string_view typed, bool numberError);
Checked<nutrition::RmrMethod> methodOfTyped(std::string_view typed, bool numberError);

// The letter fields (upper case): F or M; N, P or L. Pregnancy and
// lactation are checked against the sex and age typed so far.
Checked<nutrition::Sex> sexOfTyped(std::string_view typed);
Checked<nutrition::LifeStage> lifeStageOfTyped(std::string_view typed, nutrition::Sex sex,
                                               std::optional<int> age_years);

// A value of the manual requirements: a number from 0 to 32767, the most a
// record field holds, rounded to a whole number with halves to even.
Checked<std::int16_t> requirementOfTyped(std::string_view typed, bool numberError);

// The refusals by themselves, for a field that is still empty or holds an
// earlier value that the computation no longer accepts.
std::string heightRefusalText(nutrition::HeightUnit unit);
std::string weightRefusalText(nutrition::WeightUnit unit);
std::string ageRefusalText();
std::string sexRefusalText();
std::string activityRefusalText();
// Pregnancy or lactation refused for this sex (a man; a woman past the
// ages the tables give them for).
std::string lifeStageRefusalText(nutrition::Sex sex);

// The letters of the letter fields and the digits of the choices.
char sexLetter(nutrition::Sex sex);
char lifeStageLetter(nutrition::LifeStage lifeStage);
int activityNumber(nutrition::ActivityLevel level);
int methodNumber(nutrition::RmrMethod method);

// A height or weight as the form shows it: to a tenth, without a trailing
// ".0" ("70.9", "180").
std::string heightText(double height_cm, nutrition::HeightUnit unit);
std::string weightText(double weight_kg, nutrition::WeightUnit unit);

}  // namespace requirements
