// The starter food files committed under data/foods, checked against the
// database's known values, and put into new installations by init and demo.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "formats/food_file.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

namespace food = formats::food;

const fs::path kStarterDirectory = fs::path(NUMOLOG_SOURCE_DIR) / "data" / "foods";

std::map<int, food::FoodFile> starterFiles() {
  std::map<int, food::FoodFile> files;
  for (const auto& entry : fs::directory_iterator(kStarterDirectory)) {
    if (const auto number = food::fileNumberOfName(entry.path().filename().string())) {
      const auto reading = food::decodeFoodFile(fileBytes(entry.path()));
      EXPECT_TRUE(reading.file) << entry.path() << ": " << reading.detail;
      files[*number] = reading.file.value_or(food::FoodFile{});
    }
  }
  return files;
}

const food::Food* starterFood(const std::map<int, food::FoodFile>& files, std::int32_t number) {
  for (const auto& [_, file] : files) {
    for (const auto& food : file.foods) {
      if (food.number == number) {
        return &food;
      }
    }
  }
  return nullptr;
}

TEST(StarterFoods, MoreThan500FoodsInTitledFilesEachWithAServingAndItsWeight) {
  const auto files = starterFiles();
  EXPECT_EQ(files.size(), 21u);
  std::set<std::int32_t> numbers;
  std::size_t foods = 0;
  for (const auto& [number, file] : files) {
    EXPECT_FALSE(file.title.empty()) << number;
    for (const auto& food : file.foods) {
      ++foods;
      EXPECT_TRUE(numbers.insert(food.number).second) << food.number << " twice";
      EXPECT_FALSE(food.name.empty()) << food.number;
      EXPECT_FALSE(food.serving.empty()) << food.number;
      EXPECT_GT(food.gramsMilli, 0) << food.number;
    }
  }
  EXPECT_GT(foods, 500u);
}

TEST(StarterFoods, ValuesAreTheDatabasesPer100GramsTimesTheServing) {
  const auto files = starterFiles();
  struct Known {
    std::int32_t number;
    const char* serving;
    std::int64_t gramsMilli;
    std::int64_t caloriesPer100g;
  };
  const Known known[] = {
      {1001, "1 tbsp", 14'200, 717},              // butter, salted
      {1077, "1 cup", 244'000, 61},               // whole milk
      {1123, "1 large", 50'000, 143},             // egg
      {9003, "1 medium (3\" dia)", 182'000, 52},  // apple
  };
  for (const auto& k : known) {
    const food::Food* found = starterFood(files, k.number);
    ASSERT_NE(found, nullptr) << k.number;
    EXPECT_EQ(found->serving, k.serving);
    EXPECT_EQ(found->gramsMilli, k.gramsMilli);
    EXPECT_EQ(found->values[formats::kCaloriesEatenField], k.caloriesPer100g * k.gramsMilli / 100)
        << k.number;
  }
  // Salted butter's thiamine: 0.005 mg per 100 g, 0.00071 mg a tablespoon.
  EXPECT_EQ(starterFood(files, 1001)->values[18], 1);
  EXPECT_EQ(files.at(1).title, "Dairy and Egg Products");
}

class StarterInstallTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    settings.programDirectory = NUMOLOG_BIN_DIR;
  }
};

TEST_F(StarterInstallTest, InitAndDemoPutTheStarterFilesIntoTheFoodDirectory) {
  ok({"init", dir.string(), "--food-dir", "FOOD\\"});
  const fs::path demo = root / "demo";
  ok({"demo", demo.string(), "--year", "2024"});
  for (const auto& entry : fs::directory_iterator(kStarterDirectory)) {
    const std::string name = entry.path().filename().string();
    if (!food::fileNumberOfName(name)) {
      continue;
    }
    EXPECT_EQ(fileBytes(dir / "FOOD" / name), fileBytes(entry.path())) << name;
    EXPECT_EQ(fileBytes(demo / "FOOD" / name), fileBytes(entry.path())) << name;
  }
}

TEST_F(StarterInstallTest, AFoodDirectoryThatHoldsFoodFilesIsLeftAsItIs) {
  fs::create_directories(dir / "FOOD");
  writeFile(dir / "FOOD" / "FOOD07.FDT", "my own foods");
  ok({"init", dir.string(), "--food-dir", "FOOD\\"});
  EXPECT_EQ(fileText(dir / "FOOD" / "FOOD07.FDT"), "my own foods");
  EXPECT_FALSE(fs::exists(dir / "FOOD" / "FOOD01.FDT"));
}

TEST_F(StarterInstallTest, WithoutTheStarterFilesInitSaysSoAndStillWrites) {
  // An installation of NUMOLOG with the activity table but no food files.
  settings.programDirectory = root / "elsewhere" / "bin";
  const fs::path activities = root / "elsewhere" / "share" / "numolog" / "activities";
  fs::create_directories(activities);
  fs::copy_file(
      fs::path(NUMOLOG_BIN_DIR).parent_path() / "share" / "numolog" / "activities" / "ACTIVITY.TBL",
      activities / "ACTIVITY.TBL");
  const auto result = ok({"init", dir.string(), "--food-dir", "FOOD\\"});
  EXPECT_NE(result.err.find("no starter food files"), std::string::npos) << result.err;
  EXPECT_TRUE(fs::exists(dir / "NM2-FIG.CNF"));
}

}  // namespace
}  // namespace tools_test
