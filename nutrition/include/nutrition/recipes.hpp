// Recipes: a food whose values per serving come from its ingredients. The
// ingredients' amounts (in servings, or in grams of foods that know their
// serving's weight) add up to the whole dish; divided by the servings it
// makes, that is one serving (each ingredient's values are taken to the
// nearest thousandth, then the serving's). A recipe may use another recipe;
// it may not use itself, directly or through others.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "nutrition/food_amounts.hpp"
#include "nutrition/food_catalogue.hpp"

namespace nutrition {

enum class RecipeProblem {
  MissingIngredient,  // no food has the ingredient's number (it was removed)
  NoServingWeight,    // an amount in grams of a food whose serving weight is not known
  NoServings,         // the recipe makes no servings
  DoesNotFit,         // a value per serving beyond what a food file holds
  HoldsItself,        // the recipe is among its own ingredients
};

struct RecipeFault {
  RecipeProblem problem = RecipeProblem::MissingIngredient;
  std::int32_t foodNumber = 0;  // the ingredient concerned, or the recipe itself
  friend bool operator==(const RecipeFault&, const RecipeFault&) = default;
};

struct RecipeValues {
  NutrientAmounts perServing;
  std::int64_t gramsMilli = 0;  // of one serving; 0 when an ingredient's weight is not known
  std::vector<RecipeFault> faults;
  bool ok() const { return faults.empty(); }
};

// How a computation finds a food by its number (nullptr: none).
using FoodLookup = std::function<const Food*(std::int32_t)>;

// One serving of the recipe from its ingredients' values as they are now.
RecipeValues computeRecipe(const Food& recipe, const FoodLookup& lookup);
RecipeValues computeRecipe(const Food& recipe, const FoodCatalogue& catalogue);

// The recipe with its values and weight per serving replaced by the
// computed ones (unchanged when the computation has faults).
Food withComputedValues(const Food& recipe, const RecipeValues& computed);

struct PlacedFault {
  FoodPlace recipe;
  RecipeFault fault;
};

struct RecipeUpdate {
  std::vector<int> changedFiles;  // in order; to be written
  std::vector<PlacedFault> faults;
};

// Recomputes every recipe of the catalogue from its ingredients, a recipe
// used in another before that other, and puts the changed files into the
// catalogue. A recipe with a fault keeps its values, and so do recipes that
// hold themselves through others.
RecipeUpdate updateRecipes(FoodCatalogue& catalogue);

// Whether making `ingredient` an ingredient of `recipe` would make the
// recipe hold itself (directly, or through recipes among the ingredient's).
bool wouldHoldItself(const FoodCatalogue& catalogue, std::int32_t recipe, std::int32_t ingredient);

// "food 12345 is no longer there" ...: the fault in words.
std::string faultText(const RecipeFault& fault);

}  // namespace nutrition
