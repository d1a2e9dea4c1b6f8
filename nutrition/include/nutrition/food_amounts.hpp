// What an amount of a food holds: the food's values per serving scaled to
// a number of servings, or to grams when the food knows the weight of its
// serving. All in thousandths, computed on integers, rounded once to the
// nearest thousandth with halves to the even neighbour.
#pragma once

#include <cstdint>
#include <optional>

#include "formats/food_file.hpp"
#include "formats/nutrient_amounts.hpp"

namespace nutrition {

using formats::NutrientAmounts;
using formats::food::AmountUnit;
using formats::food::Food;

struct Amount {
  std::int64_t milli = 0;  // servings or grams, in thousandths
  AmountUnit unit = AmountUnit::Servings;
};

// Every value times numerator / denominator (denominator above 0).
NutrientAmounts scaledExactly(const NutrientAmounts& values, std::int64_t numerator,
                              std::int64_t denominator);

// numerator * value / denominator for one value, rounded as above.
std::int64_t scaledExactly(std::int64_t value, std::int64_t numerator, std::int64_t denominator);

// The values of the amount; nullopt for grams of a food whose serving
// weight is not known.
std::optional<NutrientAmounts> valuesOf(const Food& food, Amount amount);

// The weight of the amount in thousandths of a gram; nullopt for servings of
// a food whose serving weight is not known.
std::optional<std::int64_t> gramsMilliOf(const Food& food, Amount amount);

}  // namespace nutrition
