// nm2-data's food commands write every food file they change all or
// nothing, and check names the food files the programs leave out and the
// recipes that keep their values.
#include <gtest/gtest.h>

#include <map>

#include "food_source_fixture.hpp"
#include "formats/food_file.hpp"

namespace tools_test {
namespace {

namespace food = formats::food;
using platform::host::WriteStep;

class FoodWritesTest : public FoodSourceTest {
 public:
  fs::path foodPath(int number) const { return dir / "FOOD" / food::fileName(number); }

  // Every file of the food directory with its bytes.
  std::map<std::string, std::string> foodFiles() const {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::directory_iterator(dir / "FOOD")) {
      files[entry.path().filename().string()] = fileText(entry.path());
    }
    return files;
  }

  void writeFoodFile(int number, const food::FoodFile& file) const {
    const auto bytes = food::encodeFoodFile(file);
    writeFile(foodPath(number), std::string(bytes.begin(), bytes.end()));
  }
};

TEST_F(FoodWritesTest, AnImportThatFailsAtAnyFileWritesNone) {
  // The archive makes three files: each one's rename fails in turn.
  for (int file = 1; file <= 3; ++file) {
    writeFaults.fail(WriteStep::Rename, EIO, file);
    const auto result = run({"foods", "import", dir.string(), archive.string()});
    EXPECT_EQ(result.status, tools::kExitDataError) << file;
    EXPECT_TRUE(foodFiles().empty()) << "file " << file << " failed";
    writeFaults.clear();
  }
  ok({"foods", "import", dir.string(), archive.string()});
  EXPECT_EQ(foodFiles().size(), 3U);
}

TEST_F(FoodWritesTest, AnAddThatFailsLeavesEveryFileAsItWas) {
  ok({"foods", "import", dir.string(), archive.string()});
  // A recipe in file 3 of butter (file 1), which the CSV changes: files 1,
  // 3 and the new file 9 are written together.
  food::FoodFile recipes = {"Recipes", {}};
  food::Food toast{100'001,   "Buttered toast",
                   "1 slice", 0,
                   {},        true,
                   1'000,     {{1001, 1'000, food::AmountUnit::Servings}}};
  recipes.foods.push_back(toast);
  writeFoodFile(4, recipes);
  const fs::path csv = root / "more.csv";
  writeFile(csv, "file,name,serving,calories\n1,Kefir,1 cup,110\n9,Tea,1 cup,2\n");
  const auto before = foodFiles();
  for (const WriteStep step : {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::Rename}) {
    for (int file = 1; file <= 2; ++file) {
      writeFaults.fail(step, ENOSPC, file);
      EXPECT_EQ(run({"foods", "add-csv", dir.string(), csv.string()}).status,
                tools::kExitDataError);
      EXPECT_EQ(foodFiles(), before) << "step " << static_cast<int>(step) << ", file " << file;
      writeFaults.clear();
    }
  }
  ok({"foods", "add-csv", dir.string(), csv.string()});
  EXPECT_TRUE(fs::exists(foodPath(9)));
}

TEST_F(FoodWritesTest, CheckNamesDamagedFoodFilesAndRecipesThatKeepTheirValues) {
  ok({"foods", "import", dir.string(), archive.string()});
  auto cut = fileBytes(foodPath(2));
  cut.resize(cut.size() - 10);
  writeFile(foodPath(2), std::string(cut.begin(), cut.end()));
  food::Food stew{
      100'001,
      "Stew",
      "1 bowl",
      0,
      {},
      true,
      2'000,
      {{1001, 1'000, food::AmountUnit::Servings}, {99'999, 1'000, food::AmountUnit::Servings}}};
  writeFoodFile(4, {"Recipes", {stew}});

  const auto result = run({"check", dir.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.out.find("error: FOOD\\FOOD02.FDT is cut short ("), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find(": the programs leave it out"), std::string::npos);
  EXPECT_NE(result.out.find("note: the recipe FOOD04.FDT food 100001 (Stew) keeps its values: "
                            "food 99999 is no longer there"),
            std::string::npos)
      << result.out;
}

TEST_F(FoodWritesTest, CheckIsQuietOnGoodFoodFiles) {
  ok({"foods", "import", dir.string(), archive.string()});
  const auto result = run({"check", dir.string()});
  EXPECT_EQ(result.out.find("FOOD0"), std::string::npos) << result.out;
}

}  // namespace
}  // namespace tools_test
