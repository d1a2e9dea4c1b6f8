// The items for which the Dietary Reference Intakes give no amount: total
// fat, saturated and monounsaturated fat, and cholesterol. Each takes the
// published guideline that fits; docs/requirements.md names the sources.
#pragma once

namespace nutrition {

// Food energy of a gram of fat (Atwater's general factor).
inline constexpr double kCaloriesPerGramOfFat_kcal = 9.0;

// Total fat: the upper end of the adults' Acceptable Macronutrient
// Distribution Range (20-35 % of energy), as the intake not to exceed.
inline constexpr double kFatShareOfCalories = 0.35;

// Saturated fat: less than 10 % of the calories a day (Dietary Guidelines
// for Americans 2020-2025).
inline constexpr double kSaturatedFatShareOfCalories = 0.10;

// Cholesterol: the Daily Value of the food labels, 300 mg.
inline constexpr double kCholesterol_mg = 300.0;

struct FatGuidelines {
  double fat_g;
  double saturatedFat_g;
  double monounsaturatedFat_g;
  double polyunsaturatedFat_g;
};

// The fats for the calorie needs. Polyunsaturated fat is the sum of the
// adequate intakes of its two essential fatty acids (linoleic and
// alpha-linolenic acid, given here); monounsaturated fat has no guideline
// of its own and takes what is left of the total fat, so the three parts
// add up to the whole.
FatGuidelines fatGuidelines(double calorieNeeds_kcal, double linoleicAcid_g,
                            double alphaLinolenicAcid_g);

}  // namespace nutrition
