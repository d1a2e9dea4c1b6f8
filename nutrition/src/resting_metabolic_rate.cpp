#include "nutrition/resting_metabolic_rate.hpp"

#include <array>

namespace nutrition {
namespace {

struct MethodEquations {
  RmrMethod method;
  std::string_view name;
  RmrCoefficients female;
  RmrCoefficients male;
};

// Mifflin MD, St Jeor ST et al., Am J Clin Nutr 1990;51:241-7, the
// equations separated by sex. Roza AM, Shizgal HM, Am J Clin Nutr
// 1984;40:168-82, the revised Harris-Benedict equations. Each set of
// coefficients: constant kcal, kcal per kg, per cm, per year of age.
constexpr std::array<MethodEquations, 2> kEquations{{
    {RmrMethod::MifflinStJeor,
     "Mifflin-St Jeor",
     {-161.0, 10.0, 6.25, -5.0},
     {5.0, 10.0, 6.25, -5.0}},
    {RmrMethod::HarrisBenedict,
     "Harris-Benedict",
     {447.593, 9.247, 3.098, -4.330},
     {88.362, 13.397, 4.799, -5.677}},
}};

const MethodEquations& equationsOf(RmrMethod method) {
  return method == RmrMethod::MifflinStJeor ? kEquations[0] : kEquations[1];
}

}  // namespace

const RmrCoefficients& rmrCoefficients(RmrMethod method, Sex sex) {
  const MethodEquations& equations = equationsOf(method);
  return sex == Sex::Female ? equations.female : equations.male;
}

double restingMetabolicRate_kcal(RmrMethod method, Sex sex, double weight_kg, double height_cm,
                                 int age_years) {
  const RmrCoefficients& c = rmrCoefficients(method, sex);
  return c.constant_kcal + c.perKilogram_kcal * weight_kg + c.perCentimetre_kcal * height_cm +
         c.perYear_kcal * age_years;
}

std::string_view methodName(RmrMethod method) {
  return equationsOf(method).name;
}

}  // namespace nutrition
