// The resting metabolic rate (RMR): the calories a person uses in a day at
// rest, from weight, height, age and sex.
//
//   Mifflin-St Jeor (Mifflin et al. 1990), the standard of today's
//   dietetics: 10 kcal per kg + 6.25 kcal per cm - 5 kcal per year of age,
//   + 5 kcal for men, - 161 kcal for women.
//   Harris-Benedict, the classic of 1918/1919, with the coefficients that
//   Roza and Shizgal (1984) fitted to its data and Benedict's later series.
#pragma once

#include <string_view>

#include "nutrition/requirement_inputs.hpp"

namespace nutrition {

// RMR = constant + per_kg * weight + per_cm * height + per_year * age.
struct RmrCoefficients {
  double constant_kcal;
  double perKilogram_kcal;
  double perCentimetre_kcal;
  double perYear_kcal;
};

const RmrCoefficients& rmrCoefficients(RmrMethod method, Sex sex);

// Kilocalories per day.
double restingMetabolicRate_kcal(RmrMethod method, Sex sex, double weight_kg, double height_cm,
                                 int age_years);

// "Mifflin-St Jeor", "Harris-Benedict".
std::string_view methodName(RmrMethod method);

}  // namespace nutrition
