// A food file as a whole: its title and up to 99 foods, each with its
// serving and the calories and 20 nutrients of one serving, recipes with
// their ingredients. The records are in formats/food_records.hpp; a file is
// its header record, then each food's record, a recipe's followed by its
// ingredient records.
//
// A food keeps its number when it moves from one file to another, and a
// recipe names its ingredients by number, so moving foods between files
// never breaks a recipe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "formats/food_records.hpp"
#include "formats/nutrient_amounts.hpp"

namespace formats::food {

inline constexpr int kFirstFileNumber = 1;
inline constexpr int kLastFileNumber = 99;
inline constexpr int kMaxFoodsPerFile = 99;
inline constexpr int kMaxIngredients = 99;
// What a 4-byte field holds: 2,147,483.647 units.
inline constexpr std::int64_t kLargestMilli = 2'147'483'647;

enum class AmountUnit { Servings, Grams };

struct Ingredient {
  std::int32_t foodNumber = 0;
  std::int64_t amountMilli = 0;  // servings or grams of the food, in thousandths
  AmountUnit unit = AmountUnit::Servings;
  friend bool operator==(const Ingredient&, const Ingredient&) = default;
};

struct Food {
  std::int32_t number = 0;             // unique in the installation, 1 and up
  std::string name;                    // without the trailing blanks of the field
  std::string serving;                 // "1 cup, chopped"
  std::int64_t gramsMilli = 0;         // grams of the serving in thousandths; 0 when not known
  NutrientAmounts values;              // of one serving (fields 4-24)
  bool isRecipe = false;               // values computed from the ingredients
  std::int64_t servingsMadeMilli = 0;  // recipes: how many servings the ingredients make
  std::vector<Ingredient> ingredients;
  friend bool operator==(const Food&, const Food&) = default;
};

struct FoodFile {
  std::string title;  // without trailing blanks
  std::vector<Food> foods;
  friend bool operator==(const FoodFile&, const FoodFile&) = default;
};

// "FOOD07.FDT" for file 7.
std::string fileName(int fileNumber);
// The number of a food file's name in any case ("food07.fdt" gives 7);
// nullopt for any other name.
std::optional<int> fileNumberOfName(std::string_view name);

// Why a food file cannot be read. The program names the file with the
// problem and leaves the file out; it never rewrites it unasked.
enum class FileProblem {
  Short,         // fewer bytes than its records
  OverLong,      // more bytes than its records
  OtherVersion,  // the version text is not ours
  Damaged,       // a record that cannot be what it stands for
  NotAFile,      // a directory, a FIFO or a device (found by the reader of the disk)
  Unreadable,    // the disk refused to give its bytes (found by the reader of the disk)
};

struct FileReading {
  std::optional<FoodFile> file;  // set when it could be read
  FileProblem problem = FileProblem::Damaged;
  std::string detail;  // what exactly, for the message
};

// The largest file the format allows; a reader refuses a larger one before
// it reads it.
inline constexpr std::size_t kLargestFileSize =
    kRecordLength * (1 + kMaxFoodsPerFile * (1 + (kMaxIngredients + kIngredientsPerRecord - 1) /
                                                     kIngredientsPerRecord));

// The bytes of a whole file.
FileReading decodeFoodFile(std::span<const std::uint8_t> bytes);

// "is cut short", "is of another version" ...: the problem in words, to
// follow the file's name.
std::string problemText(FileProblem problem);

// Throws std::invalid_argument naming what does not fit: a text wider than
// its field, a value below 0 or beyond kLargestMilli, more than 99 foods or
// ingredients, a food number below 1. Whoever takes values in checks them
// first, so that a person is told where the value is typed.
std::vector<std::uint8_t> encodeFoodFile(const FoodFile& file);

}  // namespace formats::food
