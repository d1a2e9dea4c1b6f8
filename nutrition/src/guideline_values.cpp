#include "nutrition/guideline_values.hpp"

#include <algorithm>

namespace nutrition {

FatGuidelines fatGuidelines(double calorieNeeds_kcal, double linoleicAcid_g,
                            double alphaLinolenicAcid_g) {
  FatGuidelines fats{};
  fats.fat_g = kFatShareOfCalories * calorieNeeds_kcal / kCaloriesPerGramOfFat_kcal;
  fats.saturatedFat_g =
      kSaturatedFatShareOfCalories * calorieNeeds_kcal / kCaloriesPerGramOfFat_kcal;
  fats.polyunsaturatedFat_g = linoleicAcid_g + alphaLinolenicAcid_g;
  fats.monounsaturatedFat_g =
      std::max(0.0, fats.fat_g - fats.saturatedFat_g - fats.polyunsaturatedFat_g);
  return fats;
}

}  // namespace nutrition
