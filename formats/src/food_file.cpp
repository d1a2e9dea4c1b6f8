#include "formats/food_file.hpp"

#include <algorithm>
#include <stdexcept>

#include "formats/version.hpp"

namespace formats::food {
namespace {

constexpr std::string_view kNamePrefix = "FOOD";
constexpr std::string_view kExtension = ".FDT";
constexpr int kNumberDigits = 2;
constexpr int kLargestRecordCount = static_cast<int>(kLargestFileSize / kRecordLength);

FileReading problem(FileProblem kind, std::string detail) {
  return {std::nullopt, kind, std::move(detail)};
}

std::string recordText(int n) {
  return "record " + std::to_string(n);
}

// What is wrong with a food record, or empty.
std::string foodRecordFault(const FoodRecord& record) {
  if (record.number < 1) {
    return "a food number below 1";
  }
  if (record.gramsMilli < 0) {
    return "a negative weight";
  }
  if (std::any_of(record.valuesMilli.begin(), record.valuesMilli.end(),
                  [](std::int32_t v) { return v < 0; })) {
    return "a negative value";
  }
  if (record.kind == kPlainFoodKind) {
    if (record.ingredientCount != 0 || record.servingsMadeMilli != 0) {
      return "ingredients for a food that is no recipe";
    }
    return {};
  }
  if (record.ingredientCount < 0 || record.ingredientCount > kMaxIngredients) {
    return std::to_string(record.ingredientCount) + " ingredients";
  }
  if (record.servingsMadeMilli < 0) {
    return "a negative number of servings";
  }
  return {};
}

Food foodOf(const FoodRecord& record) {
  Food food;
  food.number = record.number;
  food.name = trimRight(record.name);
  food.serving = trimRight(record.serving);
  food.gramsMilli = record.gramsMilli;
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    food.values[field] = record.valuesMilli[static_cast<std::size_t>(field - kCaloriesEatenField)];
  }
  food.isRecipe = record.kind == kRecipeKind;
  food.servingsMadeMilli = record.servingsMadeMilli;
  return food;
}

// Reads the ingredient records of a recipe from record n on; returns the
// fault, or empty.
std::string readIngredients(std::span<const std::uint8_t> bytes, int& n, int recordCount, int count,
                            Food& food) {
  const int recipeRecord = n - 1;
  for (int done = 0; done < count;) {
    if (n > recordCount || recordKind(recordAt(bytes, kRecordLength,
                                               static_cast<std::size_t>(n))) != kIngredientKind) {
      return "the recipe of " + recordText(recipeRecord) + " lacks its ingredient records";
    }
    const int used = std::min(kIngredientsPerRecord, count - done);
    const auto record =
        IngredientRecord::decode(recordAt(bytes, kRecordLength, static_cast<std::size_t>(n)), used);
    for (int k = 0; k < used; ++k) {
      const auto& slot = record.slots[static_cast<std::size_t>(k)];
      if (slot.foodNumber < 1 || slot.amountMilli < 0 ||
          (slot.unit != kServingsUnit && slot.unit != kGramsUnit)) {
        return recordText(n) + " holds an ingredient that cannot be";
      }
      food.ingredients.push_back(
          {slot.foodNumber, slot.amountMilli,
           slot.unit == kGramsUnit ? AmountUnit::Grams : AmountUnit::Servings});
    }
    done += used;
    ++n;
  }
  return {};
}

FileReading decodeRecords(std::span<const std::uint8_t> bytes, int recordCount, std::string title) {
  FoodFile file{std::move(title), {}};
  for (int n = 2; n <= recordCount;) {
    const auto record =
        FoodRecord::decode(recordAt(bytes, kRecordLength, static_cast<std::size_t>(n)));
    if (record.kind != kPlainFoodKind && record.kind != kRecipeKind) {
      return problem(FileProblem::Damaged, recordText(n) + " is no food");
    }
    if (const std::string fault = foodRecordFault(record); !fault.empty()) {
      return problem(FileProblem::Damaged, recordText(n) + " holds " + fault);
    }
    if (static_cast<int>(file.foods.size()) == kMaxFoodsPerFile) {
      return problem(FileProblem::Damaged, "more than 99 foods");
    }
    Food food = foodOf(record);
    ++n;
    if (const std::string fault =
            readIngredients(bytes, n, recordCount, record.ingredientCount, food);
        !fault.empty()) {
      return problem(FileProblem::Damaged, fault);
    }
    file.foods.push_back(std::move(food));
  }
  return {std::move(file), FileProblem::Damaged, {}};
}

void requireFits(bool fits, const std::string& what) {
  if (!fits) {
    throw std::invalid_argument(what);
  }
}

void requireText(std::string_view text, std::size_t width, const std::string& what) {
  requireFits(text.size() <= width,
              what + " is longer than " + std::to_string(width) + " characters");
}

void requireMilli(std::int64_t milli, const std::string& what) {
  requireFits(milli >= 0 && milli <= kLargestMilli, what + " does not fit its field");
}

FoodRecord recordOf(const Food& food) {
  const std::string which = "food " + std::to_string(food.number);
  requireFits(food.number >= 1, "a food number below 1");
  requireText(food.name, kNameWidth, "the name of " + which);
  requireText(food.serving, kServingWidth, "the serving of " + which);
  requireMilli(food.gramsMilli, "the weight of " + which);
  requireMilli(food.servingsMadeMilli, "the servings of " + which);
  requireFits(static_cast<int>(food.ingredients.size()) <= kMaxIngredients,
              which + " has more than 99 ingredients");
  requireFits(food.isRecipe || (food.ingredients.empty() && food.servingsMadeMilli == 0),
              which + " has ingredients but is no recipe");
  FoodRecord record;
  record.kind = food.isRecipe ? kRecipeKind : kPlainFoodKind;
  record.number = food.number;
  record.name = food.name;
  record.serving = food.serving;
  record.gramsMilli = static_cast<std::int32_t>(food.gramsMilli);
  record.servingsMadeMilli = static_cast<std::int32_t>(food.servingsMadeMilli);
  record.ingredientCount = static_cast<std::int16_t>(food.ingredients.size());
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    requireMilli(food.values[field], "value " + std::to_string(field) + " of " + which);
    record.valuesMilli[static_cast<std::size_t>(field - kCaloriesEatenField)] =
        static_cast<std::int32_t>(food.values[field]);
  }
  return record;
}

void appendIngredients(std::vector<std::uint8_t>& bytes, const Food& food) {
  const int count = static_cast<int>(food.ingredients.size());
  for (int first = 0; first < count; first += kIngredientsPerRecord) {
    const int used = std::min(kIngredientsPerRecord, count - first);
    IngredientRecord record;
    for (int k = 0; k < used; ++k) {
      const Ingredient& ingredient =
          food.ingredients[static_cast<std::size_t>(first) + static_cast<std::size_t>(k)];
      requireFits(ingredient.foodNumber >= 1,
                  "an ingredient of food " + std::to_string(food.number) + " has a number below 1");
      requireMilli(ingredient.amountMilli,
                   "an ingredient amount of food " + std::to_string(food.number));
      record.slots[static_cast<std::size_t>(k)] = {
          ingredient.foodNumber, static_cast<std::int32_t>(ingredient.amountMilli),
          ingredient.unit == AmountUnit::Grams ? kGramsUnit : kServingsUnit};
    }
    appendRecord(bytes, record.encode(used));
  }
}

}  // namespace

std::string fileName(int fileNumber) {
  std::string digits = std::to_string(fileNumber);
  if (digits.size() < kNumberDigits) {
    digits.insert(0, kNumberDigits - digits.size(), '0');
  }
  return std::string(kNamePrefix) + digits + std::string(kExtension);
}

std::optional<int> fileNumberOfName(std::string_view name) {
  constexpr std::size_t kLength = 10;  // FOODnn.FDT
  if (name.size() != kLength) {
    return std::nullopt;
  }
  std::string upper(name);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  });
  const std::string_view text = upper;
  if (text.substr(0, kNamePrefix.size()) != kNamePrefix ||
      text.substr(kNamePrefix.size() + kNumberDigits) != kExtension) {
    return std::nullopt;
  }
  const char tens = text[kNamePrefix.size()];
  const char ones = text[kNamePrefix.size() + 1];
  if (tens < '0' || tens > '9' || ones < '0' || ones > '9') {
    return std::nullopt;
  }
  const int number = (tens - '0') * 10 + (ones - '0');
  if (number < kFirstFileNumber || number > kLastFileNumber) {
    return std::nullopt;
  }
  return number;
}

FileReading decodeFoodFile(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kRecordLength) {
    return problem(FileProblem::Short,
                   std::to_string(bytes.size()) + " bytes, less than its header record");
  }
  const auto header = HeaderRecord::decode(bytes.first(kRecordLength));
  if (!versionMatches(header.versionText)) {
    return problem(FileProblem::OtherVersion, "\"" + trimRight(header.versionText) + "\"");
  }
  const int count = header.recordCount;
  if (count < 1 || count > kLargestRecordCount) {
    return problem(FileProblem::Damaged, "its header gives " + std::to_string(count) + " records");
  }
  const std::size_t expected = kRecordLength * static_cast<std::size_t>(count);
  if (bytes.size() < expected) {
    return problem(FileProblem::Short,
                   std::to_string(bytes.size()) + " of its " + std::to_string(expected) + " bytes");
  }
  if (bytes.size() > expected) {
    return problem(FileProblem::OverLong, std::to_string(bytes.size()) + " bytes, " +
                                              std::to_string(expected) + " in its records");
  }
  return decodeRecords(bytes, count, trimRight(header.title));
}

std::string problemText(FileProblem problem) {
  switch (problem) {
    case FileProblem::Short:
      return "is cut short";
    case FileProblem::OverLong:
      return "is longer than its records";
    case FileProblem::OtherVersion:
      return "is of another version";
    case FileProblem::Damaged:
      return "is damaged";
    case FileProblem::NotAFile:
      return "is not a file";
    case FileProblem::Unreadable:
      return "cannot be read";
  }
  return "cannot be read";
}

std::vector<std::uint8_t> encodeFoodFile(const FoodFile& file) {
  requireText(file.title, kTitleWidth, "the title");
  requireFits(static_cast<int>(file.foods.size()) <= kMaxFoodsPerFile,
              "more than 99 foods in one file");
  std::vector<std::uint8_t> bytes;
  appendRecord(bytes, HeaderRecord{}.encode());  // the count is known at the end
  for (const Food& food : file.foods) {
    appendRecord(bytes, recordOf(food).encode());
    appendIngredients(bytes, food);
  }
  const auto count = static_cast<std::int16_t>(bytes.size() / kRecordLength);
  const auto header = HeaderRecord{std::string(kVersionText), count, file.title}.encode();
  std::copy(header.begin(), header.end(), bytes.begin());
  return bytes;
}

}  // namespace formats::food
