// nm2-data foods export and foods add-csv: the CSV form of the food files,
// which comes back unchanged, and the checks on foods added from CSV.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "food_source_fixture.hpp"
#include "formats/food_file.hpp"
#include "tools/decimal_text.hpp"

namespace tools_test {
namespace {

namespace food = formats::food;

constexpr std::string_view kHeader =
    "file,number,name,serving,grams,calories,protein,fat,sat_fat,mono_fat,poly_fat,cholesterol,"
    "carbs,calcium,phosphorus,iron,potassium,sodium,vit_a,vit_b1,vit_b2,vit_b3,vit_c,fiber,"
    "magnesium,vit_d\n";

class FoodCsvTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    ok({"init", dir.string(), "--food-dir", "FOOD\\"});
    removeStarterFoods(dir / "FOOD");
  }

  void importArchive() {
    const fs::path archive = root / "usda_sr24.jar";
    writeFile(archive, sr24Archive().bytes());
    ok({"foods", "import", dir.string(), archive.string()});
  }

  fs::path foodPath(int number) { return dir / "FOOD" / food::fileName(number); }
};

TEST_F(FoodCsvTest, ExportWritesEveryFoodPerServingInFullPrecision) {
  importArchive();
  const auto result = ok({"foods", "export", dir.string()});
  ASSERT_EQ(result.out.substr(0, kHeader.size()), kHeader);
  EXPECT_NE(result.out.find("\n1,1001,\"Butter, salted\",1 cup,227,1627.59,1.93,184.12,0,0,0,"
                            "488.05,0,0,0,0,0,1620.78,5672.73,0.011,0,0,0,0,0,136.2\n"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\n2,43536,\"Babyfood, dessert, peach yogurt\",100 g,100,90,"),
            std::string::npos);
}

TEST_F(FoodCsvTest, AnExportAddedToAnEmptyInstallationExportsUnchanged) {
  importArchive();
  // A recipe and a name with quotes and a character beyond ASCII.
  auto dairy = food::decodeFoodFile(fileBytes(foodPath(1))).file.value();
  food::Food toast{100'001,   "Buttered toast, \"crème\"",
                   "1 slice", 0,
                   {},        true,
                   2'000,     {{1001, 1'000, food::AmountUnit::Servings}}};
  toast.name = "Buttered toast, \"cr\x8Ame\"";
  toast.values[4] = 813'795;
  dairy.foods.push_back(toast);
  const auto bytes = food::encodeFoodFile(dairy);
  writeFile(foodPath(1), std::string(bytes.begin(), bytes.end()));

  const std::string exported = ok({"foods", "export", dir.string()}).out;
  EXPECT_NE(exported.find("\"Buttered toast, \"\"crème\"\"\""), std::string::npos) << exported;
  const fs::path csv = root / "foods.csv";
  writeFile(csv, exported);

  const fs::path other = root / "other";
  ok({"init", other.string(), "--food-dir", "FOOD\\"});
  removeStarterFoods(other / "FOOD");
  ok({"foods", "add-csv", other.string(), csv.string()});
  EXPECT_EQ(ok({"foods", "export", other.string()}).out, exported);
}

TEST_F(FoodCsvTest, AddedFoodsGetNewNumbersAboveEveryNumberInUse) {
  importArchive();
  const fs::path csv = root / "mine.csv";
  writeFile(csv,
            "name,file,serving,calories,grams,number\n"
            "Grandma's soup,1,1 bowl,180.5,350,\n"
            "Granola bar,7,1 bar,\"95\",24,\n"
            "Kefir,7,1 cup,110,243,200000\n");
  ok({"foods", "add-csv", dir.string(), csv.string()});
  const auto dairy = food::decodeFoodFile(fileBytes(foodPath(1))).file.value();
  ASSERT_EQ(dairy.foods.size(), 3u);
  EXPECT_EQ(dairy.foods[2].name, "Grandma's soup");
  EXPECT_EQ(dairy.foods[2].number, 200'001);  // above the 200000 the CSV gives
  EXPECT_EQ(dairy.foods[2].values[4], 180'500);
  EXPECT_EQ(dairy.foods[2].gramsMilli, 350'000);
  const auto made = food::decodeFoodFile(fileBytes(foodPath(7))).file.value();
  EXPECT_EQ(made.title, "Food file 7");
  ASSERT_EQ(made.foods.size(), 2u);
  EXPECT_EQ(made.foods[0].number, 200'002);
  EXPECT_EQ(made.foods[1].number, 200'000);
}

TEST_F(FoodCsvTest, AddCsvNamesEveryProblemAndWritesNothing) {
  importArchive();
  const auto before = fileBytes(foodPath(1));
  std::string full = "file,number,name,serving,calories\n";
  for (int i = 0; i < 98; ++i) {
    full += "9,,Food " + std::to_string(i) + ",1 cup,1\n";
  }
  const fs::path csv = root / "bad.csv";
  writeFile(csv,
            "file,number,name,serving,calories,sodium\n"
            "100,,Stew,1 bowl,10,\n"
            "1,1001,Butter again,1 tbsp,100,\n"
            "1,5,Five,1 cup,1,\n"
            "1,5,Five again,1 cup,1,\n"
            "1,,,1 cup,1,\n"
            "1,,Wide,1 cup,lots,\n"
            "1,,Salty,1 cup,1,-3\n"
            "1,,Huge,1 cup,2147483.648,\n"
            "1,,Tab\tinside,1 cup,1,\n" +
                full.substr(full.find('\n') + 1) + "9,,One too many,1 cup,1,\n9,,Two,1 cup,1,\n");
  const auto result = run({"foods", "add-csv", dir.string(), csv.string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  for (const std::string expected :
       {"line 2, column 1 (file): \"100\" is not a food file 1-99",
        "line 3, column 2 (number): food 1001 is already in FOOD01.FDT",
        "line 5, column 2 (number): food 5 is given on line 4 as well",
        "line 6, column 3 (name): it is empty",
        "line 7, column 5 (calories): \"lots\" is not a number",
        "line 8, column 6 (sodium): \"-3\" is below 0",
        "line 9, column 5 (calories): \"2147483.648\" does not fit",
        "line 10, column 3 (name): \"Tab\\x09inside\" holds characters",
        "line 110, column 1 (file): FOOD09.FDT would hold more than 99 foods"}) {
    EXPECT_NE(result.err.find(expected), std::string::npos) << expected << "\n" << result.err;
  }
  EXPECT_EQ(fileBytes(foodPath(1)), before);
  EXPECT_FALSE(fs::exists(foodPath(9)));
}

TEST_F(FoodCsvTest, ADamagedFoodFileIsNamedLeftOutOfTheExportAndBlocksAdding) {
  importArchive();
  auto cut = fileBytes(foodPath(2));
  cut.resize(cut.size() - 10);
  writeFile(foodPath(2), std::string(cut.begin(), cut.end()));
  fs::create_directory(foodPath(4));
  ASSERT_EQ(::mkfifo(foodPath(5).c_str(), 0600), 0);

  const auto exported = run({"foods", "export", dir.string()});
  EXPECT_EQ(exported.status, tools::kExitDataError);
  EXPECT_NE(exported.out.find("Butter, salted"), std::string::npos);
  EXPECT_EQ(exported.out.find("Babyfood"), std::string::npos);
  EXPECT_NE(exported.err.find("FOOD02.FDT is cut short"), std::string::npos) << exported.err;
  EXPECT_NE(exported.err.find("FOOD04.FDT is not a file (a directory)"), std::string::npos);
  EXPECT_NE(exported.err.find("FOOD05.FDT is not a file (not a plain file)"), std::string::npos);

  const fs::path csv = root / "one.csv";
  writeFile(csv, "file,name,serving\n1,Tea,1 cup\n");
  const auto added = run({"foods", "add-csv", dir.string(), csv.string()});
  EXPECT_EQ(added.status, tools::kExitDataError);
  EXPECT_NE(added.err.find("FOOD02.FDT is cut short"), std::string::npos) << added.err;
  EXPECT_EQ(fileBytes(foodPath(2)), cut);  // never rewritten unasked
}

TEST(DecimalText, ReadsDecimalsExactlyAndRoundsHalvesToEven) {
  struct Case {
    const char* text;
    int decimals;
    std::optional<std::int64_t> expected;
  };
  const Case cases[] = {
      {"717", 3, 717'000},
      {"0.0050", 6, 5'000},
      {"0.0005", 3, 0},
      {"0.0015", 3, 2},
      {"0.00051", 3, 1},
      {"-1.5", 3, -1'500},
      {"1e-3", 3, 1},
      {"2.5E2", 0, 250},
      {".5", 0, 0},
      {"1.5", 0, 2},
      {"12.", 1, 120},
      {"", 3, std::nullopt},
      {"1.2.3", 3, std::nullopt},
      {"abc", 3, std::nullopt},
      {"1e", 3, std::nullopt},
      {"99999999999999999999", 0, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(tools::parseScaledDecimal(c.text, c.decimals), c.expected) << c.text;
  }
  EXPECT_EQ(tools::milliText(5), "0.005");
  EXPECT_EQ(tools::milliText(717'000), "717");
  EXPECT_EQ(tools::milliText(81'110), "81.11");
  EXPECT_EQ(tools::milliText(-1'500), "-1.5");
  EXPECT_EQ(tools::milliText(0), "0");
}

}  // namespace
}  // namespace tools_test
