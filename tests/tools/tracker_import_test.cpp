// Daily-summary exports of today's trackers through nm2-data import: the
// forms the README lists as tried, each from a fixture with the trackers'
// documented column spellings, and what the options do with them.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

// Cronometer, "Daily Nutrition" (dailysummary.csv): a unit in every
// header, decimals everywhere, many columns that are no item of ours.
const std::string kCronometer =
    "Date,Energy (kcal),Alcohol (g),Caffeine (mg),Water (g),B1 (Thiamine) (mg),"
    "B2 (Riboflavin) (mg),B3 (Niacin) (mg),B12 (Cobalamin) (\xC2\xB5g),Folate (\xC2\xB5g),"
    "Vitamin A (IU),Vitamin C (mg),Vitamin D (IU),Calcium (mg),Iron (mg),Magnesium (mg),"
    "Phosphorus (mg),Potassium (mg),Sodium (mg),Zinc (mg),Carbs (g),Fiber (g),Net Carbs (g),"
    "Fat (g),Cholesterol (mg),Monounsaturated (g),Polyunsaturated (g),Saturated (g),"
    "Trans-Fats (g),Protein (g),Completed\n"
    "2024-03-01,1850.4,0.0,95.0,2100.0,1.35,1.9,22.5,4.1,410.0,5400.0,85.0,120.0,950.5,14.2,"
    "310.0,1200.0,3100.0,2300.0,9.5,210.3,28.5,181.8,65.25,250.0,24.1,12.9,19.5,0.4,85.0,"
    "true\n"
    "2024-03-02,2100.0,14.0,0.0,1900.0,1.1,1.5,18.0,2.0,300.0,4800.0,60.5,0.0,800.0,12.0,"
    "280.0,1100.0,2900.0,2500.5,8.0,250.0,22.0,228.0,70.0,310.0,26.0,14.0,22.5,0.6,95.0,"
    "true\n";

// The columns of kCronometer that no item takes.
constexpr int kCronometerOthers = 9;

// MyFitnessPal, "Nutrition" export: a row per meal, vitamins and minerals
// in percent of the daily value under names without a unit.
const std::string kMyFitnessPal =
    "Date,Meal,Time,Calories,Fat (g),Saturated Fat,Polyunsaturated Fat,Monounsaturated Fat,"
    "Trans Fat,Cholesterol,Sodium (mg),Potassium,Carbohydrates (g),Fiber,Sugar,Protein (g),"
    "Vitamin A,Vitamin C,Calcium,Iron,Note\n"
    "2024-03-01,Breakfast,8:05 AM,420.0,12.5,4.0,2.5,5.0,0.0,185.0,540.0,380.0,55.0,6.5,12.0,"
    "18.0,10.0,15.0,20.0,12.0,\n"
    "2024-03-01,Lunch,12:30 PM,650.0,22.0,6.5,5.0,9.0,0.0,75.0,980.0,720.0,70.5,8.0,9.0,"
    "40.5,25.0,40.0,10.0,20.0,\"salad, extra dressing\"\n"
    "2024-03-02,Dinner,7:00 PM,800.0,30.0,10.0,6.0,12.0,0.5,120.0,1200.0,900.0,80.0,9.5,6.0,"
    "50.0,30.0,35.0,15.0,25.0,\n";

// Lose It!, daily-calorie-summary.csv: dates month first.
const std::string kLoseIt =
    "Date,Food cals,Exercise cals,Budget cals,EER\n"
    "03/01/2024,1980.0,120,1700,2384.79\n"
    "03/02/2024,2215.5,0.0,1700,2384.79\n";

class TrackerImport : public ToolTest {
 protected:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    data = dir / "PEOPLE" / "JSMITH.PRS";
    csv = root / "export.csv";
  }

  RunResult import(const std::string& text, std::vector<std::string> options) {
    writeFile(csv, text);
    std::vector<std::string> args{"import", dir.string(), "jsmith", csv.string()};
    args.insert(args.end(), options.begin(), options.end());
    return run(args);
  }

  int field(int day, int k) const {
    return fieldOf(recordText(fileBytes(data), kDataRecord, day), k);
  }

  // The unit the installation keeps weights in (record 1, bytes 0-1).
  void setWeightUnit(std::string_view unit) {
    std::string config = fileText(dir / "NM2-FIG.CNF");
    config.replace(0, 2, unit);
    writeFile(dir / "NM2-FIG.CNF", config);
  }

  fs::path data;
  fs::path csv;
};

TEST_F(TrackerImport, CronometerDailyNutritionWithRoundAndIgnoreUnknown) {
  const RunResult result = import(kCronometer, {"--round", "--ignore-unknown"});
  ASSERT_EQ(result.status, tools::kExitOk) << result.err;
  // 1 March 2024 is day 61. Halves go to the even neighbour: 22.5 -> 22,
  // 19.5 -> 20, 950.5 -> 950, 65.25 -> 65, 1850.4 -> 1850.
  struct Expected {
    int field;
    int first;
    int second;
  };
  for (const Expected& e :
       {Expected{4, 1850, 2100},  Expected{5, 85, 95},      Expected{6, 65, 70},
        Expected{7, 20, 22},      Expected{8, 24, 26},      Expected{9, 13, 14},
        Expected{10, 250, 310},   Expected{11, 210, 250},   Expected{12, 950, 800},
        Expected{13, 1200, 1100}, Expected{14, 14, 12},     Expected{15, 3100, 2900},
        Expected{16, 2300, 2500}, Expected{17, 5400, 4800}, Expected{18, 1, 1},
        Expected{19, 2, 2},       Expected{20, 22, 18},     Expected{21, 85, 60},
        Expected{22, 28, 22},     Expected{23, 310, 280},   Expected{24, 120, 0}}) {
    EXPECT_EQ(field(61, e.field), e.first) << "field " << e.field;
    EXPECT_EQ(field(62, e.field), e.second) << "field " << e.field;
  }
  EXPECT_EQ(field(61, 3), 0) << "no weight column";
  // 1.35, 1.9, 22.5, 65.25, 19.5, 24.1, 12.9, 14.2, 1850.4, 950.5, 28.5, 210.3 on the
  // first day; 1.1, 1.5, 60.5, 22.5, 2500.5 on the second.
  EXPECT_NE(result.out.find("imported 2 days into PEOPLE\\JSMITH.PRS (17 values rounded to "
                            "whole numbers, halves to even)"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.err.find("note: skipped " + std::to_string(kCronometerOthers) +
                            " columns: \"Alcohol (g)\", \"Caffeine (mg)\", \"Water (g)\", "
                            "\"B12 (Cobalamin) (\\xC2\\xB5g)\""),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("\"Net Carbs (g)\""), std::string::npos);
  EXPECT_NE(result.err.find("\"Completed\""), std::string::npos);
}

TEST_F(TrackerImport, CronometerWithoutTheOptionsNamesEveryColumnAndDecimal) {
  const RunResult result = import(kCronometer, {});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("column 3 (Alcohol (g)): unknown column \"Alcohol (g)\" "
                            "(--ignore-unknown skips it, --map NAME=ITEM names its item"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("line 2, column 2 (Energy (kcal)): \"1850.4\" is not a whole number "
                            "(--round rounds it)"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("\"85.0\""), std::string::npos) << "85.0 is a whole number";
  EXPECT_NE(result.err.find("nothing was written"), std::string::npos);
  EXPECT_EQ(field(61, 4), 0);
}

TEST_F(TrackerImport, MyFitnessPalMealsAddedUpWithoutThePercentColumns) {
  const RunResult result = import(kMyFitnessPal, {"--add-rows", "--round", "--ignore-unknown"});
  ASSERT_EQ(result.status, tools::kExitOk) << result.err;
  EXPECT_EQ(field(61, 4), 1070);  // 420 + 650
  EXPECT_EQ(field(61, 6), 34);    // 12.5 + 22 = 34.5, to the even 34
  EXPECT_EQ(field(61, 7), 10);    // 4 + 6.5 = 10.5 -> 10
  EXPECT_EQ(field(61, 10), 260);  // cholesterol in mg without a unit
  EXPECT_EQ(field(61, 15), 1100);
  EXPECT_EQ(field(61, 16), 1520);
  EXPECT_EQ(field(61, 22), 14);  // 6.5 + 8 = 14.5 -> 14
  EXPECT_EQ(field(61, 5), 58);   // 18 + 40.5 = 58.5 -> 58
  EXPECT_EQ(field(62, 4), 800);
  EXPECT_EQ(field(61, 17), 0) << "percent of a daily value is not taken";
  EXPECT_EQ(field(61, 12), 0);
  EXPECT_NE(result.err.find("\"Vitamin A\", \"Vitamin C\", \"Calcium\", \"Iron\""),
            std::string::npos)
      << result.err;

  // Without --add-rows the second meal of a day is a day given twice, and
  // the percent columns are refused with the reason.
  const RunResult refused = import(kMyFitnessPal, {"--round", "--force"});
  EXPECT_EQ(refused.status, tools::kExitDataError);
  EXPECT_NE(refused.err.find("line 3, column 1 (date): day 61 again (first on line 2; "
                             "--add-rows adds up the rows of a day)"),
            std::string::npos)
      << refused.err;
  EXPECT_NE(refused.err.find("(Vitamin A): the header gives no unit (some trackers give percent "
                             "of a daily value here): name it, as in \"Vitamin A (IU)\""),
            std::string::npos)
      << refused.err;
}

TEST_F(TrackerImport, LoseItDailyCalorieSummaryWithUsDates) {
  const RunResult result = import(kLoseIt, {"--round", "--ignore-unknown"});
  ASSERT_EQ(result.status, tools::kExitOk) << result.err;
  EXPECT_EQ(field(61, 4), 1980);
  EXPECT_EQ(field(62, 4), 2216);  // 2215.5 -> 2216, the even neighbour
  EXPECT_EQ(field(61, 1), 2385);  // EER: the estimated calorie needs
  EXPECT_NE(result.err.find("skipped 2 columns: \"Exercise cals\", \"Budget cals\""),
            std::string::npos)
      << result.err;
}

TEST_F(TrackerImport, UnitsInTheHeaderAreConvertedToTheItems) {
  struct Case {
    const char* what;
    std::string csv;
    bool kilograms;  // the installation keeps weights in kilograms
    int field;
    int expected;
  };
  const std::vector<Case> cases{
      {"vitamin D in micrograms: 40 IU each", "date,Vitamin D (\xC2\xB5g)\n2024-01-05,12.5\n",
       false, 24, 500},
      {"Greek mu and mcg are micrograms too", "date,Vitamin D (\xCE\xBCg)\n2024-01-05,10\n", false,
       24, 400},
      {"vitamin A in micrograms, as retinol", "date,Vitamin A (mcg)\n2024-01-05,900\n", false, 17,
       3000},
      {"kilograms into an installation in pounds", "date,Weight (kg)\n2024-01-05,80\n", false, 3,
       176},
      {"pounds into an installation in kilograms", "date,Weight (lbs)\n2024-01-05,176.4\n", true, 3,
       80},
      {"kilograms into kilograms", "date,Weight (kg)\n2024-01-05,80.0\n", true, 3, 80},
      {"kilojoules into kilocalories", "date,Energy (kJ)\n2024-01-05,8368\n", false, 4, 2000},
      {"grams of sodium into milligrams", "date,Sodium (g)\n2024-01-05,2.3\n", false, 16, 2300},
      {"milligrams of fiber into grams", "date,Fibre [mg]\n2024-01-05,25000\n", false, 22, 25},
      {"our own names take the item's unit", "day,vit_d\n5,12\n", false, 24, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setWeightUnit(c.kilograms ? "KG" : "LB");
    const RunResult result = import(c.csv, {"--round", "--force"});
    ASSERT_EQ(result.status, tools::kExitOk) << result.err;
    EXPECT_EQ(field(5, c.field), c.expected);
  }
}

TEST_F(TrackerImport, MapNamesAColumnsItemOrSkipsIt) {
  const std::string text =
      "date,Kcal eaten,Sodium (mg),Mood,Steps\n2024-01-05,2100,1500,good,9000\n";
  const RunResult result =
      import(text, {"--map", "kcal EATEN=cal_eaten", "--map", "Mood=none", "--map=Steps=none"});
  ASSERT_EQ(result.status, tools::kExitOk) << result.err;
  EXPECT_EQ(field(5, 4), 2100);
  EXPECT_EQ(field(5, 16), 1500);
  EXPECT_EQ(result.err, "") << "columns skipped by --map are not listed";

  const RunResult converted =
      import("date,Vit D (ug)\n2024-01-06,10\n", {"--map", "Vit D (ug)=vit_d"});
  ASSERT_EQ(converted.status, tools::kExitOk) << converted.err;
  EXPECT_EQ(field(6, 24), 400) << "a mapped column's unit still converts";

  const RunResult missing = import(text, {"--map", "Mood=none", "--map", "Calories=cal_eaten"});
  EXPECT_EQ(missing.status, tools::kExitDataError);
  EXPECT_NE(missing.err.find("line 1: --map \"Calories\": no column has that name"),
            std::string::npos)
      << missing.err;

  for (const char* wrong : {"Mood", "=fat", "Mood=sugar"}) {
    EXPECT_EQ(import(text, {"--map", wrong}).status, tools::kExitUsage) << wrong;
  }
}

TEST_F(TrackerImport, TwoColumnsForOneItemAndUnitsThatDoNotConvert) {
  struct Case {
    std::string csv;
    std::string expected;
  };
  const std::vector<Case> cases{
      {"date,fat,Total Fat (g)\n",
       "column 3 (Total Fat (g)): gives fat again (first in column 2; --map NAME=none skips a "
       "column)"},
      {"date,Calcium (%)\n", "column 2 (Calcium (%)): the unit \"%\" cannot be converted to mg"},
      {"date,Protein (kcal)\n", "the unit \"kcal\" cannot be converted to g"},
      {"date,Weight (st)\n", "the unit \"st\" cannot be converted to lb"},
      {"date,Iron\n", "(Iron): the header gives no unit"},
  };
  for (const Case& c : cases) {
    const RunResult result = import(c.csv + "2024-01-05,1,2\n", {});
    EXPECT_EQ(result.status, tools::kExitDataError);
    EXPECT_NE(result.err.find(c.expected), std::string::npos) << c.csv << result.err;
  }
  const RunResult skipped =
      import("date,Calcium (%),Iron (mg)\n2024-01-05,20,12\n", {"--ignore-unknown"});
  ASSERT_EQ(skipped.status, tools::kExitOk) << skipped.err;
  EXPECT_EQ(field(5, 14), 12);
  EXPECT_NE(skipped.err.find("skipped 1 column: \"Calcium (%)\""), std::string::npos);
}

TEST_F(TrackerImport, RoundedAndConvertedValuesMustStillFit) {
  const RunResult result = import("date,Sodium (g),fat\n2024-01-05,40,32767.4\n", {"--round"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("column 2 (Sodium (g)): 40000 mg is outside the range -32768 to 32767"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find("(fat)"), std::string::npos) << "32767.4 rounds to 32767";
}

}  // namespace
}  // namespace tools_test
