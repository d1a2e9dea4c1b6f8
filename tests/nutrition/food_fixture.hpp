// Small foods and food files for the nutrition tests, built in a line each.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "formats/food_file.hpp"
#include "nutrition/food_catalogue.hpp"

namespace nutrition_test {

namespace food = formats::food;

// A plain food with calories and protein per serving (thousandths).
inline food::Food plainFood(std::int32_t number, std::string name, std::int64_t gramsMilli = 0,
                            std::int64_t caloriesMilli = 0, std::int64_t proteinMilli = 0) {
  food::Food made;
  made.number = number;
  made.name = std::move(name);
  made.serving = "1 serving";
  made.gramsMilli = gramsMilli;
  made.values[formats::kCaloriesEatenField] = caloriesMilli;
  made.values[formats::kFirstNutrientField] = proteinMilli;
  return made;
}

inline food::Food recipeFood(std::int32_t number, std::string name, std::int64_t servingsMilli,
                             std::vector<food::Ingredient> ingredients) {
  food::Food made = plainFood(number, std::move(name));
  made.isRecipe = true;
  made.servingsMadeMilli = servingsMilli;
  made.ingredients = std::move(ingredients);
  return made;
}

inline food::Ingredient servings(std::int32_t number, std::int64_t milli) {
  return {number, milli, food::AmountUnit::Servings};
}

inline food::Ingredient grams(std::int32_t number, std::int64_t milli) {
  return {number, milli, food::AmountUnit::Grams};
}

// A catalogue of files 1, 2, ... holding the given foods.
inline nutrition::FoodCatalogue catalogueOf(const std::vector<std::vector<food::Food>>& files) {
  nutrition::FoodCatalogue catalogue;
  int number = 0;
  for (const auto& foods : files) {
    catalogue.putFile(++number, {"File " + std::to_string(number), foods});
  }
  return catalogue;
}

}  // namespace nutrition_test
