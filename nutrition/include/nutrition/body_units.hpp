// Body weights and heights in the units an installation uses. The
// equations work in kilograms and centimetres; pounds and inches are the
// international units of 1959, exact by definition.
#pragma once

#include "formats/config_file.hpp"

namespace nutrition {

using formats::config::HeightUnit;
using formats::config::WeightUnit;

inline constexpr double kKilogramsPerPound = 0.45359237;
inline constexpr double kCentimetresPerInch = 2.54;

constexpr double kilogramsOfPounds(double weight_lb) {
  return weight_lb * kKilogramsPerPound;
}
constexpr double poundsOfKilograms(double weight_kg) {
  return weight_kg / kKilogramsPerPound;
}
constexpr double centimetresOfInches(double height_in) {
  return height_in * kCentimetresPerInch;
}
constexpr double inchesOfCentimetres(double height_cm) {
  return height_cm / kCentimetresPerInch;
}

// A weight given in `unit`, in kilograms, and back.
constexpr double kilogramsOf(double weight, WeightUnit unit) {
  return unit == WeightUnit::Pounds ? kilogramsOfPounds(weight) : weight;
}
constexpr double weightIn(double weight_kg, WeightUnit unit) {
  return unit == WeightUnit::Pounds ? poundsOfKilograms(weight_kg) : weight_kg;
}

// A height given in `unit`, in centimetres, and back.
constexpr double centimetresOf(double height, HeightUnit unit) {
  return unit == HeightUnit::Inches ? centimetresOfInches(height) : height;
}
constexpr double heightIn(double height_cm, HeightUnit unit) {
  return unit == HeightUnit::Inches ? inchesOfCentimetres(height_cm) : height_cm;
}

// "lb" / "kg", "in" / "cm": how the units are written after a number.
constexpr const char* unitText(WeightUnit unit) {
  return unit == WeightUnit::Pounds ? "lb" : "kg";
}
constexpr const char* unitText(HeightUnit unit) {
  return unit == HeightUnit::Inches ? "in" : "cm";
}

}  // namespace nutrition
