// The 24 slots of a requirement record (the manual record 367 and the RDA
// record 371), numbered as the record's fields 1-24 and the reports' item
// labels. Slots 5-24 are the nutrients, in the units of the day records:
// grams, milligrams, international units, and cholesterol in milligrams
// although its label says "(G": 300 mg fits a 16-bit field, 0.3 g would not.
#pragma once

namespace nutrition::slot {

inline constexpr int kCalorieNeeds = 1;
inline constexpr int kRmr = 2;
inline constexpr int kCurrentWeight = 3;
inline constexpr int kIdealWeight = 4;
inline constexpr int kProtein = 5;
inline constexpr int kFat = 6;
inline constexpr int kSaturatedFat = 7;
inline constexpr int kMonounsaturatedFat = 8;
inline constexpr int kPolyunsaturatedFat = 9;
inline constexpr int kCholesterol = 10;
inline constexpr int kCarbohydrate = 11;
inline constexpr int kCalcium = 12;
inline constexpr int kPhosphorus = 13;
inline constexpr int kIron = 14;
inline constexpr int kPotassium = 15;
inline constexpr int kSodium = 16;
inline constexpr int kVitaminA = 17;
inline constexpr int kThiamin = 18;
inline constexpr int kRiboflavin = 19;
inline constexpr int kNiacin = 20;
inline constexpr int kVitaminC = 21;
inline constexpr int kFiber = 22;
inline constexpr int kMagnesium = 23;
inline constexpr int kVitaminD = 24;

inline constexpr int kCount = 24;

}  // namespace nutrition::slot
