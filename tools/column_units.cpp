#include "tools/column_units.hpp"

#include <algorithm>
#include <array>

#include "tools/header_words.hpp"

namespace tools {
namespace {

// Exact factors of the definitions: the international table pound, the
// thermochemical calorie, and the international units of the vitamins
// (1 IU of vitamin D is 0.025 µg of cholecalciferol; 1 IU of vitamin A is
// 0.3 µg of retinol, taken for retinol activity equivalents as the food
// labels' conversion takes it).
constexpr long double kKilogramsPerPound = 0.45359237L;
constexpr long double kKilojoulesPerKilocalorie = 4.184L;
constexpr long double kVitaminDUnitsPerMicrogram = 40.0L;
constexpr long double kVitaminAUnitsPerMicrogram = 1.0L / 0.3L;
constexpr long double kMilli = 1000.0L;

// Header units by their normalised spellings.
enum class HeaderUnit {
  Kilocalories,
  Kilojoules,
  Grams,
  Milligrams,
  Micrograms,
  Units,
  Pounds,
  Kilograms
};

struct UnitSpelling {
  std::string_view spelling;
  HeaderUnit unit;
};

constexpr std::array<UnitSpelling, 26> kUnitSpellings{{
    {"kcal", HeaderUnit::Kilocalories},
    {"kcals", HeaderUnit::Kilocalories},
    {"cal", HeaderUnit::Kilocalories},
    {"cals", HeaderUnit::Kilocalories},
    {"calories", HeaderUnit::Kilocalories},
    {"kilocalories", HeaderUnit::Kilocalories},
    {"kj", HeaderUnit::Kilojoules},
    {"kilojoules", HeaderUnit::Kilojoules},
    {"g", HeaderUnit::Grams},
    {"grams", HeaderUnit::Grams},
    {"mg", HeaderUnit::Milligrams},
    {"milligrams", HeaderUnit::Milligrams},
    {"ug", HeaderUnit::Micrograms},
    {"mcg", HeaderUnit::Micrograms},
    {"micrograms", HeaderUnit::Micrograms},
    {"ug rae", HeaderUnit::Micrograms},
    {"mcg rae", HeaderUnit::Micrograms},
    {"iu", HeaderUnit::Units},
    {"i u", HeaderUnit::Units},
    {"lb", HeaderUnit::Pounds},
    {"lbs", HeaderUnit::Pounds},
    {"pounds", HeaderUnit::Pounds},
    {"kg", HeaderUnit::Kilograms},
    {"kgs", HeaderUnit::Kilograms},
    {"kilograms", HeaderUnit::Kilograms},
    {"kilo", HeaderUnit::Kilograms},
}};

struct Conversion {
  ItemUnit item;
  HeaderUnit header;
  long double factor;
};

// Every header unit an item can be given in; the item's own unit is 1.
constexpr std::array<Conversion, 18> kConversions{{
    {ItemUnit::Kilocalories, HeaderUnit::Kilocalories, 1.0L},
    {ItemUnit::Kilocalories, HeaderUnit::Kilojoules, 1.0L / kKilojoulesPerKilocalorie},
    {ItemUnit::Grams, HeaderUnit::Grams, 1.0L},
    {ItemUnit::Grams, HeaderUnit::Milligrams, 1.0L / kMilli},
    {ItemUnit::Grams, HeaderUnit::Micrograms, 1.0L / (kMilli * kMilli)},
    {ItemUnit::Milligrams, HeaderUnit::Grams, kMilli},
    {ItemUnit::Milligrams, HeaderUnit::Milligrams, 1.0L},
    {ItemUnit::Milligrams, HeaderUnit::Micrograms, 1.0L / kMilli},
    {ItemUnit::VitaminAUnits, HeaderUnit::Units, 1.0L},
    {ItemUnit::VitaminAUnits, HeaderUnit::Micrograms, kVitaminAUnitsPerMicrogram},
    {ItemUnit::VitaminAUnits, HeaderUnit::Milligrams, kVitaminAUnitsPerMicrogram* kMilli},
    {ItemUnit::VitaminDUnits, HeaderUnit::Units, 1.0L},
    {ItemUnit::VitaminDUnits, HeaderUnit::Micrograms, kVitaminDUnitsPerMicrogram},
    {ItemUnit::VitaminDUnits, HeaderUnit::Milligrams, kVitaminDUnitsPerMicrogram* kMilli},
    {ItemUnit::Pounds, HeaderUnit::Pounds, 1.0L},
    {ItemUnit::Pounds, HeaderUnit::Kilograms, 1.0L / kKilogramsPerPound},
    {ItemUnit::Kilograms, HeaderUnit::Kilograms, 1.0L},
    {ItemUnit::Kilograms, HeaderUnit::Pounds, kKilogramsPerPound},
}};

// The fields by their units; the weights (field 3 and, in requirement
// records, field 4) follow the installation.
constexpr int kCaloriesNeeded = 1, kCaloriesUsed = 2, kWeight = 3, kCaloriesEaten = 4;
constexpr int kVitaminA = 17, kVitaminD = 24;
constexpr std::array kGramFields{5, 6, 7, 8, 9, 11, 22};

std::optional<HeaderUnit> headerUnitOf(std::string_view spelling) {
  for (const UnitSpelling& entry : kUnitSpellings) {
    if (entry.spelling == spelling) {
      return entry.unit;
    }
  }
  return std::nullopt;
}

}  // namespace

ItemUnit itemUnitOf(int field, formats::config::WeightUnit weightUnit) {
  if (field == kCaloriesNeeded || field == kCaloriesUsed || field == kCaloriesEaten) {
    return ItemUnit::Kilocalories;
  }
  if (field == kWeight) {
    return weightUnit == formats::config::WeightUnit::Kilograms ? ItemUnit::Kilograms
                                                                : ItemUnit::Pounds;
  }
  if (field == kVitaminA) {
    return ItemUnit::VitaminAUnits;
  }
  if (field == kVitaminD) {
    return ItemUnit::VitaminDUnits;
  }
  if (std::find(kGramFields.begin(), kGramFields.end(), field) != kGramFields.end()) {
    return ItemUnit::Grams;
  }
  return ItemUnit::Milligrams;
}

std::string_view unitSymbol(ItemUnit unit) {
  switch (unit) {
    case ItemUnit::Kilocalories:
      return "kcal";
    case ItemUnit::Grams:
      return "g";
    case ItemUnit::Milligrams:
      return "mg";
    case ItemUnit::VitaminAUnits:
    case ItemUnit::VitaminDUnits:
      return "IU";
    case ItemUnit::Pounds:
      return "lb";
    case ItemUnit::Kilograms:
      return "kg";
  }
  return "";
}

std::string normalisedUnit(std::string_view unit) {
  return headerWords(unit);
}

std::optional<long double> unitFactor(ItemUnit itemUnit, std::string_view headerUnit) {
  const std::optional<HeaderUnit> unit = headerUnitOf(headerUnit);
  if (!unit) {
    return std::nullopt;
  }
  for (const Conversion& conversion : kConversions) {
    if (conversion.item == itemUnit && conversion.header == *unit) {
      return conversion.factor;
    }
  }
  return std::nullopt;
}

bool isKnownUnit(std::string_view headerUnit) {
  return headerUnitOf(headerUnit).has_value();
}

}  // namespace tools
