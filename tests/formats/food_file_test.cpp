// Food files against bytes built here by hand, at the offsets the format
// documents, so that a writer and a reader sharing a fault cannot hide it.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/food_file.hpp"
#include "record_text.hpp"

namespace {

namespace food = formats::food;
using formats_test::bytesOf;
using formats_test::RecordText;
constexpr std::size_t kRecord = 400;

// A food file record of blanks, to put fields in by offset.
RecordText blankFoodRecord() {
  return RecordText(kRecord);
}

RecordText header(int records, const std::string& title) {
  return blankFoodRecord().text(0, "VERSION 2.3A").int16(12, records).text(14, title);
}

// A food record: calories at 305, field f at 305 + 4 (f - 4).
RecordText foodRecord(char kind, std::int32_t number, const std::string& name,
                      const std::string& serving, std::int64_t gramsMilli) {
  return blankFoodRecord()
      .text(0, std::string(1, kind))
      .int32(1, number)
      .text(5, name)
      .text(205, serving)
      .int32(295, gramsMilli)
      .int32(299, 0)
      .int16(303, 0)
      .int32(305, 0);
}

RecordText& values(RecordText& record) {
  for (int field = 4; field <= 24; ++field) {
    record.int32(305 + 4 * static_cast<std::size_t>(field - 4), 0);
  }
  return record;
}

// Butter and a recipe of two ingredients (one in servings, one in grams).
std::string handBuiltFile() {
  RecordText butter = foodRecord('F', 1001, "Butter, salted", "1 tbsp", 14'200);
  values(butter).int32(305, 101'814).int32(309, 121).int32(345, 5'000).int32(381, 71);
  RecordText toast = foodRecord('R', 100'001, "Buttered toast", "1 slice", 0);
  values(toast).int32(299, 2'000).int16(303, 2).int32(305, 150'000);
  const RecordText ingredients = blankFoodRecord()
                                     .text(0, "I")
                                     .int32(1, 1001)
                                     .int32(5, 1'500)
                                     .text(9, "S")
                                     .int32(13, 18064)
                                     .int32(17, 56'000)
                                     .text(21, "G");
  return header(4, "Dairy and Egg Products").str() + butter.str() + toast.str() + ingredients.str();
}

TEST(FoodFile, ReadsFoodsAndRecipesAtTheirOffsets) {
  const auto reading = food::decodeFoodFile(bytesOf(handBuiltFile()));
  ASSERT_TRUE(reading.file) << reading.detail;
  EXPECT_EQ(reading.file->title, "Dairy and Egg Products");
  ASSERT_EQ(reading.file->foods.size(), 2u);

  const food::Food& butter = reading.file->foods[0];
  EXPECT_EQ(butter.number, 1001);
  EXPECT_EQ(butter.name, "Butter, salted");
  EXPECT_EQ(butter.serving, "1 tbsp");
  EXPECT_EQ(butter.gramsMilli, 14'200);
  EXPECT_FALSE(butter.isRecipe);
  EXPECT_EQ(butter.values[4], 101'814);  // calories
  EXPECT_EQ(butter.values[5], 121);      // protein
  EXPECT_EQ(butter.values[14], 5'000);   // iron
  EXPECT_EQ(butter.values[23], 71);      // magnesium
  EXPECT_EQ(butter.values[24], 0);

  const food::Food& toast = reading.file->foods[1];
  EXPECT_TRUE(toast.isRecipe);
  EXPECT_EQ(toast.servingsMadeMilli, 2'000);
  EXPECT_EQ(toast.values[4], 150'000);
  const std::vector<food::Ingredient> expected{{1001, 1'500, food::AmountUnit::Servings},
                                               {18064, 56'000, food::AmountUnit::Grams}};
  EXPECT_EQ(toast.ingredients, expected);
}

TEST(FoodFile, WritesExactlyTheDocumentedBytes) {
  const auto reading = food::decodeFoodFile(bytesOf(handBuiltFile()));
  ASSERT_TRUE(reading.file);
  const auto encoded = food::encodeFoodFile(*reading.file);
  EXPECT_EQ(std::string(encoded.begin(), encoded.end()), handBuiltFile());
}

TEST(FoodFile, LongRecipesContinueInFurtherIngredientRecords) {
  food::FoodFile file{"Recipes", {}};
  food::Food stew{7, "Stew", "1 bowl", 350'000, {}, true, 6'000, {}};
  for (int i = 1; i <= 40; ++i) {
    stew.ingredients.push_back(
        {i, std::int64_t{i} * 250, i % 2 ? food::AmountUnit::Grams : food::AmountUnit::Servings});
  }
  stew.values[4] = 412'500;
  file.foods.push_back(stew);
  file.foods.push_back({8, "Bread", "1 slice", 28'000, {}, false, 0, {}});

  const auto bytes = food::encodeFoodFile(file);
  EXPECT_EQ(bytes.size(), 5 * kRecord);  // header, stew, two ingredient records, bread
  EXPECT_EQ(bytes[2 * kRecord], 'I');
  EXPECT_EQ(bytes[3 * kRecord], 'I');
  const auto reading = food::decodeFoodFile(bytes);
  ASSERT_TRUE(reading.file) << reading.detail;
  EXPECT_EQ(*reading.file, file);
}

struct DamageCase {
  const char* what;
  std::string bytes;
  food::FileProblem problem;
};

std::string plainFood(std::int32_t number) {
  RecordText record = foodRecord('F', number, "Egg", "1 large", 50'000);
  return values(record).str();
}

TEST(FoodFile, DamagedFilesNameTheirProblem) {
  const std::string good = header(2, "Eggs").str() + plainFood(1123);
  std::string hundredFoods = header(101, "Too many").str();
  for (int i = 1; i <= 100; ++i) {
    hundredFoods += plainFood(i);
  }
  RecordText negative = foodRecord('F', 5, "Odd", "1", 0);
  values(negative).int32(309, -1);
  RecordText recipe = foodRecord('R', 6, "Soup", "1 cup", 0);
  values(recipe).int16(303, 2);
  const RecordText badUnit =
      blankFoodRecord().text(0, "I").int32(1, 1).int32(5, 1000).text(9, "X").int32(13, 2).int32(
          17, 1000);

  const std::vector<DamageCase> cases{
      {"empty", "", food::FileProblem::Short},
      {"part of the header", good.substr(0, 300), food::FileProblem::Short},
      {"a record missing", header(3, "Eggs").str() + plainFood(1123), food::FileProblem::Short},
      {"cut inside a record", good.substr(0, good.size() - 1), food::FileProblem::Short},
      {"bytes after the records", good + "x", food::FileProblem::OverLong},
      {"another version", "VERSION 3.0A" + good.substr(12), food::FileProblem::OtherVersion},
      {"no version", std::string(800, '\0'), food::FileProblem::OtherVersion},
      {"a count of none", header(0, "Eggs").str(), food::FileProblem::Damaged},
      {"a record of no kind", header(2, "Eggs").str() + "Z" + plainFood(1).substr(1),
       food::FileProblem::Damaged},
      {"ingredients where a food belongs", header(2, "Eggs").str() + "I" + plainFood(1).substr(1),
       food::FileProblem::Damaged},
      {"food number 0", header(2, "Eggs").str() + plainFood(0), food::FileProblem::Damaged},
      {"a negative value", header(2, "Eggs").str() + negative.str(), food::FileProblem::Damaged},
      {"a recipe without its ingredients", header(3, "Soup").str() + recipe.str() + plainFood(9),
       food::FileProblem::Damaged},
      {"an ingredient of no unit", header(3, "Soup").str() + recipe.str() + badUnit.str(),
       food::FileProblem::Damaged},
      {"100 foods", hundredFoods, food::FileProblem::Damaged},
  };
  for (const auto& c : cases) {
    const auto reading = food::decodeFoodFile(bytesOf(c.bytes));
    EXPECT_FALSE(reading.file) << c.what;
    EXPECT_EQ(reading.problem, c.problem) << c.what << ": " << reading.detail;
    EXPECT_FALSE(reading.detail.empty()) << c.what;
  }
  EXPECT_TRUE(food::decodeFoodFile(bytesOf(good)).file);
}

TEST(FoodFile, RefusesToWriteWhatDoesNotFit) {
  const food::Food egg{1123, "Egg", "1 large", 50'000, {}, false, 0, {}};
  auto withName = egg;
  withName.name = std::string(201, 'x');
  auto withValue = egg;
  withValue.values[16] = food::kLargestMilli + 1;
  auto withNegative = egg;
  withNegative.values[5] = -1;
  auto withNumber = egg;
  withNumber.number = 0;
  auto withIngredients = egg;
  withIngredients.ingredients.push_back({1, 1000, food::AmountUnit::Servings});
  for (const auto& bad : {withName, withValue, withNegative, withNumber, withIngredients}) {
    EXPECT_THROW(food::encodeFoodFile({"Eggs", {bad}}), std::invalid_argument) << bad.name;
  }
  EXPECT_THROW(food::encodeFoodFile({"Eggs", std::vector<food::Food>(100, egg)}),
               std::invalid_argument);
  EXPECT_THROW(food::encodeFoodFile({std::string(61, 't'), {egg}}), std::invalid_argument);

  auto widest = egg;
  widest.name = std::string(200, 'n');
  widest.serving = std::string(90, 's');
  widest.values[17] = food::kLargestMilli;
  const auto reading = food::decodeFoodFile(food::encodeFoodFile({std::string(60, 't'), {widest}}));
  ASSERT_TRUE(reading.file);
  EXPECT_EQ(reading.file->foods.front(), widest);
}

TEST(FoodFile, FileNamesAreFood01ToFood99) {
  EXPECT_EQ(food::fileName(1), "FOOD01.FDT");
  EXPECT_EQ(food::fileName(99), "FOOD99.FDT");
  const std::vector<std::pair<std::string, std::optional<int>>> names{
      {"FOOD07.FDT", 7},
      {"food42.fdt", 42},
      {"Food99.Fdt", 99},
      {"FOOD00.FDT", std::nullopt},
      {"FOOD7.FDT", std::nullopt},
      {"FOOD07.FDX", std::nullopt},
      {"FOODAB.FDT", std::nullopt},
      {"FOOD100.FDT", std::nullopt},
      {"XFOOD07.FDT", std::nullopt}};
  for (const auto& [name, number] : names) {
    EXPECT_EQ(food::fileNumberOfName(name), number) << name;
  }
}

}  // namespace
