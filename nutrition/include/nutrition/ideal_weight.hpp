// The ideal weight of a height: the Devine formula (Devine BJ, Drug Intell
// Clin Pharm 1974;8:650-5), 50 kg for a man and 45.5 kg for a woman of
// 5 feet, and 2.3 kg more for every inch above. Below 5 feet the same
// 2.3 kg per inch is taken off, so the weight follows one straight line.
#pragma once

#include <string_view>

#include "nutrition/requirement_inputs.hpp"

namespace nutrition {

inline constexpr std::string_view kIdealWeightFormula = "Devine";

inline constexpr double kDevineBaseHeight_in = 60.0;
inline constexpr double kDevineMaleBase_kg = 50.0;
inline constexpr double kDevineFemaleBase_kg = 45.5;
inline constexpr double kDevinePerInch_kg = 2.3;

double idealWeight_kg(Sex sex, double height_cm);

}  // namespace nutrition
