// The units of the 24 items and the units that headers of other programs'
// exports give ("Vitamin D (µg)", "Weight (kg)"): which header units each
// item takes, and the factor from one into the other.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formats/config_file.hpp"

namespace tools {

// What a field of the day records counts in.
enum class ItemUnit {
  Kilocalories,
  Grams,
  Milligrams,
  VitaminAUnits,  // international units of vitamin A
  VitaminDUnits,  // international units of vitamin D
  Pounds,         // the weights of an installation in pounds
  Kilograms,      // ... in kilograms
};

// The unit of field 1-24; the weights follow the installation.
ItemUnit itemUnitOf(int field, formats::config::WeightUnit weightUnit);

// How a unit is written in messages: "mg", "IU", "lb".
std::string_view unitSymbol(ItemUnit unit);

// A header's unit in the form it is looked up by: lower case, "µ" as "u",
// every run of other characters one blank ("µg RAE" -> "ug rae").
std::string normalisedUnit(std::string_view unit);

// The factor that takes a value in the header unit (normalised) to the
// item's unit, or nullopt when the unit is not one the item can be in.
std::optional<long double> unitFactor(ItemUnit itemUnit, std::string_view headerUnit);

// Whether the normalised text is a unit of any item.
bool isKnownUnit(std::string_view headerUnit);

}  // namespace tools
