#include "nutrition/recipes.hpp"

#include <map>
#include <set>
#include <utility>

namespace nutrition {
namespace {

constexpr std::int64_t kMilli = formats::kMilliPerUnit;
using formats::food::kLargestMilli;

bool fits(const NutrientAmounts& values) {
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    if (values[field] < 0 || values[field] > kLargestMilli) {
      return false;
    }
  }
  return true;
}

// The recipes of the catalogue in an order where every recipe comes after
// the recipes among its ingredients, and those that hold themselves.
class RecipeOrder {
 public:
  explicit RecipeOrder(const FoodCatalogue& catalogue) : catalogue_(catalogue) {
    for (const auto& [fileNumber, file] : catalogue.files()) {
      for (std::size_t i = 0; i < file.foods.size(); ++i) {
        if (file.foods[i].isRecipe) {
          visit({fileNumber, static_cast<int>(i)});
        }
      }
    }
  }

  const std::vector<FoodPlace>& order() const { return order_; }
  bool holdsItself(FoodPlace place) const { return circular_.count(key(place)) != 0; }

 private:
  enum class State { Visiting, Done };
  using Key = std::pair<int, int>;
  static Key key(FoodPlace place) { return {place.file, place.index}; }

  void visit(FoodPlace place) {
    const auto [at, fresh] = states_.try_emplace(key(place), State::Visiting);
    if (!fresh) {
      if (at->second == State::Visiting) {
        markCircle(place);
      }
      return;
    }
    path_.push_back(place);
    for (const auto& ingredient : catalogue_.food(place)->ingredients) {
      const auto found = catalogue_.placeOf(ingredient.foodNumber);
      if (found && catalogue_.food(*found)->isRecipe) {
        visit(*found);
      }
    }
    path_.pop_back();
    at->second = State::Done;
    order_.push_back(place);
  }

  // Every recipe on the path from `place` on uses itself through the others.
  void markCircle(FoodPlace place) {
    bool inside = false;
    for (const FoodPlace& step : path_) {
      inside = inside || step == place;
      if (inside) {
        circular_.insert(key(step));
      }
    }
  }

  const FoodCatalogue& catalogue_;
  std::map<Key, State> states_;
  std::vector<FoodPlace> path_;
  std::vector<FoodPlace> order_;
  std::set<Key> circular_;
};

}  // namespace

RecipeValues computeRecipe(const Food& recipe, const FoodLookup& lookup) {
  RecipeValues result;
  NutrientAmounts total;
  std::int64_t totalGramsMilli = 0;
  bool weightKnown = true;
  for (const auto& ingredient : recipe.ingredients) {
    if (ingredient.foodNumber == recipe.number) {
      result.faults.push_back({RecipeProblem::HoldsItself, recipe.number});
      continue;
    }
    const Food* food = lookup(ingredient.foodNumber);
    if (food == nullptr) {
      result.faults.push_back({RecipeProblem::MissingIngredient, ingredient.foodNumber});
      continue;
    }
    const Amount amount{ingredient.amountMilli, ingredient.unit};
    const auto values = valuesOf(*food, amount);
    if (!values) {
      result.faults.push_back({RecipeProblem::NoServingWeight, ingredient.foodNumber});
      continue;
    }
    total += *values;
    const auto grams = gramsMilliOf(*food, amount);
    weightKnown = weightKnown && grams.has_value();
    totalGramsMilli += grams.value_or(0);
  }
  if (recipe.servingsMadeMilli <= 0) {
    result.faults.push_back({RecipeProblem::NoServings, recipe.number});
    return result;
  }
  result.perServing = scaledExactly(total, kMilli, recipe.servingsMadeMilli);
  result.gramsMilli =
      weightKnown ? scaledExactly(totalGramsMilli, kMilli, recipe.servingsMadeMilli) : 0;
  if (!fits(result.perServing) || result.gramsMilli > kLargestMilli) {
    result.faults.push_back({RecipeProblem::DoesNotFit, recipe.number});
  }
  return result;
}

RecipeValues computeRecipe(const Food& recipe, const FoodCatalogue& catalogue) {
  return computeRecipe(recipe, [&](std::int32_t number) { return catalogue.foodNumbered(number); });
}

Food withComputedValues(const Food& recipe, const RecipeValues& computed) {
  Food changed = recipe;
  if (computed.ok()) {
    changed.values = computed.perServing;
    changed.gramsMilli = computed.gramsMilli;
  }
  return changed;
}

RecipeUpdate updateRecipes(FoodCatalogue& catalogue) {
  const RecipeOrder recipes(catalogue);
  // Recomputed recipes by number, so that a recipe using another sees the
  // other's new values.
  std::map<std::int32_t, Food> recomputed;
  const FoodLookup lookup = [&](std::int32_t number) -> const Food* {
    const auto found = recomputed.find(number);
    return found != recomputed.end() ? &found->second : catalogue.foodNumbered(number);
  };
  std::map<int, FoodFile> changed;
  RecipeUpdate update;
  for (const FoodPlace& place : recipes.order()) {
    const Food& recipe = *catalogue.food(place);
    if (recipes.holdsItself(place)) {
      update.faults.push_back({place, {RecipeProblem::HoldsItself, recipe.number}});
      continue;
    }
    const RecipeValues values = computeRecipe(recipe, lookup);
    for (const RecipeFault& fault : values.faults) {
      update.faults.push_back({place, fault});
    }
    Food fresh = withComputedValues(recipe, values);
    if (fresh == recipe) {
      continue;
    }
    auto [file, _] = changed.try_emplace(place.file, *catalogue.file(place.file));
    file->second.foods[static_cast<std::size_t>(place.index)] = fresh;
    if (catalogue.placeOf(recipe.number) == place) {
      recomputed[recipe.number] = std::move(fresh);
    }
  }
  for (auto& [fileNumber, file] : changed) {
    update.changedFiles.push_back(fileNumber);
    catalogue.putFile(fileNumber, std::move(file));
  }
  return update;
}

bool wouldHoldItself(const FoodCatalogue& catalogue, std::int32_t recipe, std::int32_t ingredient) {
  std::vector<std::int32_t> pending{ingredient};
  std::set<std::int32_t> seen;
  while (!pending.empty()) {
    const std::int32_t number = pending.back();
    pending.pop_back();
    if (number == recipe) {
      return true;
    }
    if (!seen.insert(number).second) {
      continue;
    }
    if (const Food* food = catalogue.foodNumbered(number)) {
      for (const auto& inner : food->ingredients) {
        pending.push_back(inner.foodNumber);
      }
    }
  }
  return false;
}

std::string faultText(const RecipeFault& fault) {
  const std::string food = "food " + std::to_string(fault.foodNumber);
  switch (fault.problem) {
    case RecipeProblem::MissingIngredient:
      return food + " is no longer there";
    case RecipeProblem::NoServingWeight:
      return food + " is given in grams, but the weight of its serving is not known";
    case RecipeProblem::NoServings:
      return "the recipe makes no servings";
    case RecipeProblem::DoesNotFit:
      return "a value of one serving is too large for a food file";
    case RecipeProblem::HoldsItself:
      return "the recipe is among its own ingredients";
  }
  return "the recipe cannot be computed";
}

}  // namespace nutrition
