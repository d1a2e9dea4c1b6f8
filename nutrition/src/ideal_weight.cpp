#include "nutrition/ideal_weight.hpp"

#include "nutrition/body_units.hpp"

namespace nutrition {

double idealWeight_kg(Sex sex, double height_cm) {
  const double base_kg = sex == Sex::Male ? kDevineMaleBase_kg : kDevineFemaleBase_kg;
  return base_kg + kDevinePerInch_kg * (inchesOfCentimetres(height_cm) - kDevineBaseHeight_in);
}

}  // namespace nutrition
