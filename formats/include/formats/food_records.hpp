// The three kinds of record of a food file (FOOD01.FDT .. FOOD99.FDT), each
// 400 bytes, integers signed and least significant byte first, texts padded
// with blanks, bytes not named below blank.
//
//   header (record 1)
//     bytes 0-11    version text ("VERSION 2.3A")
//     bytes 12-13   the number of records of the file, the header included
//     bytes 14-73   the file's title ("Dairy and Egg Products")
//   food (kind "F", values as entered) or recipe (kind "R", values computed)
//     byte  0       kind
//     bytes 1-4     the food's number, unique in the installation (1 and up)
//     bytes 5-204   name
//     bytes 205-294 serving ("1 cup, chopped")
//     bytes 295-298 grams of the serving, in thousandths (0: not known)
//     bytes 299-302 servings the recipe makes, in thousandths (0 for "F")
//     bytes 303-304 the recipe's number of ingredients, 0-99 (0 for "F")
//     bytes 305-388 calories and the 20 nutrients of one serving, in
//                   thousandths, 4 bytes each in the order of the day
//                   record's fields 4-24
//   ingredients (kind "I"), after a recipe: ceil(count / 33) records
//     byte  0       kind
//     bytes 1-396   33 slots of 12 bytes, slot k at 1 + 12k:
//                     +0 the ingredient food's number, +4 the amount in
//                     thousandths, +8 its unit ("S" servings, "G" grams)
//                   slots beyond the recipe's count are blank
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/nutrient_amounts.hpp"
#include "formats/record_bytes.hpp"

namespace formats::food {

inline constexpr std::size_t kRecordLength = 400;
inline constexpr std::size_t kTitleWidth = 60;
inline constexpr std::size_t kNameWidth = 200;
inline constexpr std::size_t kServingWidth = 90;
inline constexpr int kIngredientsPerRecord = 33;
inline constexpr int kValueCount = kLastNutrientField - kCaloriesEatenField + 1;  // 21

inline constexpr char kPlainFoodKind = 'F';
inline constexpr char kRecipeKind = 'R';
inline constexpr char kIngredientKind = 'I';
inline constexpr char kServingsUnit = 'S';
inline constexpr char kGramsUnit = 'G';

using Bytes = std::array<std::uint8_t, kRecordLength>;

// Byte 0 of a food or ingredient record.
char recordKind(RecordView record);

struct HeaderRecord {
  std::string versionText;       // bytes 0-11, as stored
  std::int16_t recordCount = 0;  // bytes 12-13
  std::string title;             // bytes 14-73, as stored
  static HeaderRecord decode(RecordView record);
  Bytes encode() const;
};

struct FoodRecord {
  char kind = kPlainFoodKind;
  std::int32_t number = 0;
  std::string name;     // as stored, blank-padded
  std::string serving;  // as stored, blank-padded
  std::int32_t gramsMilli = 0;
  std::int32_t servingsMadeMilli = 0;
  std::int16_t ingredientCount = 0;
  std::array<std::int32_t, kValueCount> valuesMilli{};  // [0] calories .. [20] vitamin D
  static FoodRecord decode(RecordView record);
  Bytes encode() const;
};

struct IngredientSlot {
  std::int32_t foodNumber = 0;
  std::int32_t amountMilli = 0;
  char unit = kServingsUnit;
};

struct IngredientRecord {
  std::array<IngredientSlot, kIngredientsPerRecord> slots{};
  // Decodes the first `used` slots (the rest are left empty).
  static IngredientRecord decode(RecordView record, int used);
  // Encodes the first `used` slots; the others stay blank.
  Bytes encode(int used) const;
};

}  // namespace formats::food
