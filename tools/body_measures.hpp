// Heights and weights on the command line: a decimal number and its unit,
// "180cm" or "71in", "80kg" or "176lb".
#pragma once

#include <string_view>

#include "nutrition/body_units.hpp"

namespace tools {

struct HeightValue {
  double height_cm;
  nutrition::HeightUnit unit;  // the unit it was given in
};

struct WeightValue {
  double weight_kg;
  nutrition::WeightUnit unit;
};

// Throw UsageError, naming the option, for anything else than digits with
// at most one decimal point followed by a unit (any case).
HeightValue heightValue(std::string_view text, std::string_view optionName);
WeightValue weightValue(std::string_view text, std::string_view optionName);

}  // namespace tools
