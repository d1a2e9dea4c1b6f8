// nm2-data foods import: both forms of the database, small copies written
// here, into the food files of an installation.
#include <gtest/gtest.h>

#include "food_source_fixture.hpp"
#include "formats/food_file.hpp"

namespace tools_test {
namespace {

namespace food = formats::food;

class FoodImportTest : public FoodSourceTest {
 public:
  food::FoodFile foodFile(int number) {
    const auto reading = food::decodeFoodFile(fileBytes(dir / "FOOD" / food::fileName(number)));
    EXPECT_TRUE(reading.file) << reading.detail;
    return reading.file.value_or(food::FoodFile{});
  }

  std::vector<std::string> foodFileNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir / "FOOD")) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(FoodImportTest, TheArchiveBecomesFilesByFoodGroup) {
  ok({"foods", "import", dir.string(), archive.string()});
  EXPECT_EQ(foodFileNames(), (std::vector<std::string>{"FOOD01.FDT", "FOOD02.FDT", "FOOD03.FDT"}));

  const auto dairy = foodFile(1);
  EXPECT_EQ(dairy.title, "Dairy and Egg Products");
  ASSERT_EQ(dairy.foods.size(), 2u);  // the food of an earlier release is left out
  const food::Food& butter = dairy.foods[0];
  EXPECT_EQ(butter.number, 1001);
  EXPECT_EQ(butter.name, "Butter, salted");
  EXPECT_EQ(butter.serving, "1 cup");
  EXPECT_EQ(butter.gramsMilli, 227'000);
  EXPECT_EQ(butter.values[4], 1'627'590);   // 717 kcal per 100 g
  EXPECT_EQ(butter.values[5], 1'930);       // protein
  EXPECT_EQ(butter.values[10], 488'050);    // cholesterol in mg
  EXPECT_EQ(butter.values[16], 1'620'780);  // sodium
  EXPECT_EQ(butter.values[17], 5'672'730);  // vitamin A in IU
  EXPECT_EQ(butter.values[18], 11);         // thiamine: 0.01135 mg to the thousandth
  EXPECT_EQ(butter.values[24], 136'200);    // vitamin D in IU
  EXPECT_EQ(dairy.foods[1].serving, "1 large");
  EXPECT_EQ(dairy.foods[1].values[4], 71'500);

  // 43536 lies outside the baby foods' numbers; its name puts it with them.
  const auto baby = foodFile(2);
  EXPECT_EQ(baby.title, "Baby Foods");
  ASSERT_EQ(baby.foods.size(), 2u);
  EXPECT_EQ(baby.foods[1].number, 43536);
  EXPECT_EQ(baby.foods[1].serving, "100 g");
  EXPECT_EQ(baby.foods[1].gramsMilli, 100'000);
  EXPECT_EQ(foodFile(3).title, "Other Foods");
}

TEST_F(FoodImportTest, TheCsvDownloadGivesTheSameFoods) {
  const fs::path csv = root / "sr_legacy";
  writeSrLegacyCsv(csv);
  ok({"foods", "import", dir.string(), csv.string()});
  const auto dairy = foodFile(1);
  ASSERT_EQ(dairy.foods.size(), 2u);
  EXPECT_EQ(dairy.foods[0].number, 1001);
  EXPECT_EQ(dairy.foods[0].serving, "1 cup");  // the first measure by its sequence
  EXPECT_EQ(dairy.foods[0].values[4], 1'627'590);
  EXPECT_EQ(dairy.foods[0].values[18], 11);
  EXPECT_EQ(dairy.foods[1].number, 1123);
  const auto grains = foodFile(2);
  EXPECT_EQ(grains.title, "Cereal Grains and Pasta");
  ASSERT_EQ(grains.foods.size(), 1u);         // the branded food is no SR Legacy food
  EXPECT_EQ(grains.foods[0].number, 169756);  // no NDB number given: the fdc_id
  EXPECT_EQ(grains.foods[0].serving, "100 g");
}

TEST_F(FoodImportTest, EveryProblemIsNamedAndNothingIsWritten) {
  const fs::path csv = root / "broken";
  writeSrLegacyCsv(csv);
  writeFile(csv / "food_nutrient.csv",
            "\"id\",\"fdc_id\",\"nutrient_id\",\"amount\"\n"
            "\"1\",\"173410\",\"1008\",\"717\"\n"
            "\"2\",\"173410\",\"1003\",\"a lot\"\n"
            "\"3\",\"171287\",\"1008\",\"-1\"\n");
  auto result = run({"foods", "import", dir.string(), csv.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("food_nutrient.csv, line 3, column 4 (amount): \"a lot\""),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("food_nutrient.csv, line 4, column 4 (amount)"), std::string::npos);
  EXPECT_NE(result.err.find("nothing was written"), std::string::npos);

  fs::remove(csv / "food_portion.csv");
  result = run({"foods", "import", dir.string(), csv.string()});
  EXPECT_NE(result.err.find("food_portion.csv is missing"), std::string::npos) << result.err;

  const std::string badFood =
      "<food uid=\"01001\" name=\"Butter, salted\">\n<nutrient amount=\"7x\" name=\"Energy\"/>"
      "<measure amount=\"1.0\" name=\"cup\"/></food>";
  writeFile(archive, ZipBuilder().add("usda_sr24/01001.xml", badFood).bytes());
  result = run({"foods", "import", dir.string(), archive.string()});
  EXPECT_NE(result.err.find("usda_sr24.jar: usda_sr24/01001.xml, line 2, column 11 (amount)"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("line 2, column 38 (measure): the attribute grams is missing"),
            std::string::npos)
      << result.err;
  EXPECT_TRUE(foodFileNames().empty());
}

TEST_F(FoodImportTest, ASelectionChoosesFoodsServingsFilesAndTitles) {
  const fs::path list = root / "selection.csv";
  writeFile(list,
            "file,ndb,serving,title,name\n"
            "3,01123,1 large,Breakfast,\"Egg, whole, raw, fresh\"\n"
            "3,01001,\"1 pat (1\"\" sq, 1/3\"\" high)\",,\n"
            "5,03100,1 tbsp,,\n");
  ok({"foods", "import", dir.string(), archive.string(), "--select", list.string()});
  EXPECT_EQ(foodFileNames(), (std::vector<std::string>{"FOOD03.FDT", "FOOD05.FDT"}));
  const auto breakfast = foodFile(3);
  EXPECT_EQ(breakfast.title, "Breakfast");
  ASSERT_EQ(breakfast.foods.size(), 2u);
  EXPECT_EQ(breakfast.foods[0].number, 1123);
  EXPECT_EQ(breakfast.foods[1].serving, "1 pat (1\" sq, 1/3\" high)");
  EXPECT_EQ(breakfast.foods[1].values[4], 35'850);
  EXPECT_EQ(foodFile(5).title, "Baby Foods");  // the group of its first food
}

TEST_F(FoodImportTest, ASelectionsMistakesAreNamedWithLineAndColumn) {
  const fs::path list = root / "selection.csv";
  writeFile(list,
            "file,ndb,serving,title,name\n"
            "1,01001,1 tbsp,Dairy,\n"
            "1,01001,1 cup,,\n"
            "2,99999,1 cup,,\n"
            "2,01123,1 bowl,,\n"
            "0,03100,1 tbsp,,\n"
            "1,93600,100 g,Other,\n"
            "4,43536,100 g,,\"Babyfood, peach\"\n");
  const auto result =
      run({"foods", "import", dir.string(), archive.string(), "--select", list.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  const std::vector<std::string> expectedProblems{
      "line 3, column 2 (ndb): food 01001 is chosen twice",
      "line 4, column 2 (ndb): \"99999\" is no food of the database",
      std::string("line 5, column 3 (serving): \"1 bowl\" is not a measure of 01123 ") +
          "(\"1 large\", \"1 cup (4.86 large eggs)\", \"100 g\")",
      "line 6, column 1 (file): \"0\" is not a file 1-99",
      "line 7, column 4 (title): the file is already titled \"Dairy\"",
      "line 8, column 5 (name): food 43536 is \"Babyfood, dessert, peach yogurt\""};
  for (const std::string& expected : expectedProblems) {
    EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
  }
  EXPECT_TRUE(foodFileNames().empty());
}

TEST_F(FoodImportTest, FoodFilesThereAreReplacedOnlyWithForceAndOnlyAllOfThem) {
  ok({"foods", "import", dir.string(), archive.string()});
  auto result = run({"foods", "import", dir.string(), archive.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("--force replaces them"), std::string::npos) << result.err;
  ok({"foods", "import", dir.string(), archive.string(), "--force"});

  const auto before = fileBytes(dir / "FOOD" / "FOOD01.FDT");
  writeFile(dir / "FOOD" / "FOOD50.FDT", "someone's own foods");
  result = run({"foods", "import", dir.string(), archive.string(), "--force"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("FOOD\\FOOD50.FDT is not among the files imported"), std::string::npos)
      << result.err;
  EXPECT_EQ(fileBytes(dir / "FOOD" / "FOOD01.FDT"), before);
}

TEST_F(FoodImportTest, FoodsAloneAsksWhichFoodsCommand) {
  const auto result = run({"foods", dir.string()});
  EXPECT_EQ(result.status, tools::kExitUsage);
  EXPECT_NE(result.err.find("'foods' is followed by one of import, export, add-csv"),
            std::string::npos)
      << result.err;
}

}  // namespace
}  // namespace tools_test
