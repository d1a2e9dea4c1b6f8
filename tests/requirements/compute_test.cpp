// Item 2: the inputs typed in the installation's units, the computed values
// shown before anything is written, the RDA record and its inputs written
// on confirmation, and the copy into the manual record offered.
#include <gtest/gtest.h>

#include "formats/record_bytes.hpp"
#include "tests/requirements/req_harness.hpp"

namespace req_test {
namespace {

constexpr int kQuestionRow = 22;
constexpr int kFirstFieldRow = 6;
constexpr int kFieldColumn = 34;
constexpr int kAgeRow = kFirstFieldRow + 2;
constexpr int kLifeStageRow = kFirstFieldRow + 4;
constexpr int kActivityRow = kFirstFieldRow + 5;

// Slots of the requirement records.
constexpr int kCalorieNeeds = 1;
constexpr int kRmr = 2;
constexpr int kCurrentWeight = 3;
constexpr int kIdealWeight = 4;
constexpr int kFat = 6;
constexpr int kSaturatedFat = 7;
constexpr int kMonounsaturatedFat = 8;
constexpr int kPolyunsaturatedFat = 9;
constexpr int kCalcium = 12;
constexpr int kIron = 14;
constexpr int kVitaminA = 17;
constexpr int kVitaminD = 24;

// The value shown beside a label on the computed screen.
std::string shownValue(const RequirementsRun& run, std::string_view label) {
  const auto at = test_support::findText(run.screen(), label);
  if (!at) {
    return "no " + std::string(label);
  }
  const std::string row = run.screen().rowText(at->row);
  constexpr int kValueOffset = 28;  // from the label's column to its value's
  const std::size_t valueAt = static_cast<std::size_t>(at->column) - 1 + kValueOffset;
  return formats::trimBoth(row.substr(valueAt, 6));
}

// A row of the inputs form: the label, the value in the field (blank while
// the field is typed in) and the range or the choices.
std::string formRow(std::string label, std::string_view value, std::string_view explanation) {
  label.resize(kFieldColumn - 1, ' ');
  std::string field(value);
  field.resize(10, ' ');
  return label + field + std::string(explanation);
}

bool fieldIsActive(const RequirementsRun& run, int row) {
  return run.hasColors(row, kFieldColumn, 6, {4, 6});
}

struct PersonCase {
  const char* name;
  std::string_view units;
  std::string keys;  // the form
  std::string summary;
  int rmr, calorieNeeds, currentWeight, idealWeight, calcium, iron;
};

class ComputedPerson : public ::testing::TestWithParam<PersonCase> {};

// Each value worked out by hand from the equations and the tables.
const PersonCase kPersons[] = {
    // 10 x 80 + 6.25 x 180 - 5 x 30 + 5 = 1780; x 1.55 = 2759. Devine: 50 kg
    // + 2.3 kg x (70.87 - 60) in = 75.0 kg.
    {"ManOf30Metric", kMetricUnits, formKeys("180", "80", "30", "M", "", "3"),
     "Man of 30, 180 cm, 80 kg, moderately active; RMR by Mifflin-St Jeor", 1780, 2759, 80, 75,
     1000, 8},
    // 150 lb = 68.039 kg, 65 in = 165.1 cm: 680.39 + 1031.875 - 225 - 161 =
    // 1326.3; x 1.375 = 1823.6. Devine: 45.5 + 2.3 x 5 = 57 kg = 125.7 lb.
    {"WomanOf45Imperial", kImperialUnits, formKeys("65", "150", "45", "F", "N", "2"),
     "Woman of 45, 65 in, 150 lb, lightly active; RMR by Mifflin-St Jeor", 1326, 1824, 150, 126,
     1000, 18},
    // Harris-Benedict (Roza-Shizgal): 447.593 + 9.247 x 68.039 + 3.098 x
    // 165.1 - 4.330 x 45 = 1393.4; x 1.2 = 1672.1.
    {"WomanOf45HarrisBenedict", kImperialUnits, formKeys("65", "150", "45", "F", "N", "1", "2"),
     "Woman of 45, 65 in, 150 lb, sedentary; RMR by Harris-Benedict", 1393, 1672, 150, 126, 1000,
     18},
    // 680 + 1031.25 - 150 - 161 = 1400.25; x 1.2 = 1680.3. Pregnancy: iron
    // 27 mg.
    {"PregnantWomanOf30", kMetricUnits, formKeys("165", "68", "30", "F", "P", "1"),
     "Woman of 30, pregnant, 165 cm, 68 kg, sedentary; RMR by Mifflin-St Jeor", 1400, 1680, 68, 57,
     1000, 27},
};

// John's file with a day of the diary, which the writes leave alone.
void startComputing(RequirementsRun& run, const PersonCase& c, std::string_view answers) {
  DataFile data;
  data.field(5, 4, 2100);
  run.install({.units = c.units}, data);
  run.keys().type("2" + c.keys + std::string(answers));
  run.run();
}

TEST_P(ComputedPerson, IsShownBeforeAnythingIsWritten) {
  const PersonCase& c = GetParam();
  RequirementsRun run;
  startComputing(run, c, "");
  EXPECT_EQ(run.row(4), c.summary) << run.dump();
  EXPECT_EQ(shownValue(run, "RMR Calories"), std::to_string(c.rmr));
  EXPECT_EQ(shownValue(run, "Estimated Calorie needs"), std::to_string(c.calorieNeeds));
  EXPECT_EQ(shownValue(run, "Iron -"), std::to_string(c.iron));
  EXPECT_EQ(run.row(kQuestionRow), "Write these as your RDA requirements? <Y/N>");
  EXPECT_EQ(itemsAt(run.johnsFile(), 371), std::vector<int>(24, 0));
  EXPECT_EQ(fieldAt(run.johnsFile(), kInputsRecord, 1), 0);
}

TEST_P(ComputedPerson, IsWrittenOnConfirmation) {
  const PersonCase& c = GetParam();
  RequirementsRun run;
  startComputing(run, c, "YN");  // Y writes; N declines the copy
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(kStatusRow), "RDA requirements written into JOHN.PRS");
  const std::string file = run.johnsFile();
  EXPECT_EQ(fieldAt(file, 371, kRmr), c.rmr);
  EXPECT_EQ(fieldAt(file, 371, kCalorieNeeds), c.calorieNeeds);
  EXPECT_EQ(fieldAt(file, 371, kCurrentWeight), c.currentWeight);
  EXPECT_EQ(fieldAt(file, 371, kIdealWeight), c.idealWeight);
  EXPECT_EQ(fieldAt(file, 371, kCalcium), c.calcium);
  EXPECT_EQ(fieldAt(file, 371, kIron), c.iron);
  EXPECT_EQ(fieldAt(file, kInputsRecord, 8), 1990) << "the day of the computation";
  EXPECT_EQ(fieldAt(file, kInputsRecord, 9), 3);
  EXPECT_EQ(fieldAt(file, kInputsRecord, 10), 15);
  EXPECT_EQ(itemsAt(file, 367), std::vector<int>(24, 0)) << "the manual record is not touched";
  EXPECT_EQ(fieldAt(file, 5, 4), 2100);
  EXPECT_EQ(file.size(), DataFile().bytes().size());
}

INSTANTIATE_TEST_SUITE_P(Persons, ComputedPerson, ::testing::ValuesIn(kPersons),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ComputeRequirements, TheRecordsHoldEveryValueAndWhatTheyCameFrom) {
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  run.keys().type("2" + formKeys("180", "80", "30", "M", "", "3") + "YN");
  run.run();
  const std::string file = run.johnsFile();
  // Fat 35 % of 2759 kcal at 9 kcal/g, saturated 10 %, poly the AIs of
  // linoleic and alpha-linolenic acid, mono the rest; vitamin A 900 ug RAE
  // and D 15 ug in IU.
  EXPECT_EQ(fieldAt(file, 371, kFat), 107);
  EXPECT_EQ(fieldAt(file, 371, kSaturatedFat), 31);
  EXPECT_EQ(fieldAt(file, 371, kPolyunsaturatedFat), 19);
  EXPECT_EQ(fieldAt(file, 371, kMonounsaturatedFat), 58);
  EXPECT_EQ(fieldAt(file, 371, kVitaminA), 3000);
  EXPECT_EQ(fieldAt(file, 371, kVitaminD), 600);
  // Record 368: height in mm, weight in dag, age, sex 2, no life stage,
  // activity 3, Mifflin-St Jeor.
  const std::vector<int> inputs{1800, 8000, 30, 2, 0, 3, 1};
  for (int k = 1; k <= 7; ++k) {
    EXPECT_EQ(fieldAt(file, kInputsRecord, k), inputs[k - 1]) << k;
  }
}

TEST(ComputeRequirements, EarlierInputsAreOfferedInTheInstallationsUnitsAndKeptExactly) {
  RequirementsRun run;
  DataFile data;
  const int stored[] = {1800, 8000, 30, 2, 0, 3, 1, 1990, 1, 5};
  for (int k = 1; k <= 10; ++k) {
    data.field(kInputsRecord, k, stored[k - 1]);
  }
  run.install({.units = kImperialUnits}, data);
  run.keys().type("2").press(NamedKey::Down);
  run.run();
  EXPECT_EQ(run.row(4), "Computed on 5 JAN 1990 from the values below");
  EXPECT_EQ(run.row(kFirstFieldRow), formRow("Height in inches", "70.9", "55.2 to 86.6 in"));
  for (const auto& [row, value] : std::vector<std::pair<int, std::string>>{
           {kAgeRow, "30"}, {kFirstFieldRow + 3, "M"}, {kActivityRow, "3"}}) {
    EXPECT_EQ(run.screen().rowText(row).substr(kFieldColumn - 1, value.size()), value) << row;
  }
  EXPECT_EQ(run.row(22), "Now: 176.4   Enter keeps it");

  // F10 computes from the values as stored: 180 cm, not 70.9 in.
  RequirementsRun again;
  again.install({.units = kImperialUnits}, data);
  again.keys().type("2").press(NamedKey::F10).type("YN");
  again.run();
  const std::string file = again.johnsFile();
  EXPECT_EQ(fieldAt(file, kInputsRecord, 1), 1800);
  EXPECT_EQ(fieldAt(file, kInputsRecord, 2), 8000);
  EXPECT_EQ(fieldAt(file, 371, kRmr), 1780);
  EXPECT_EQ(fieldAt(file, 371, kCurrentWeight), 176) << "80 kg in pounds";
}

struct RefusalCase {
  const char* name;
  std::string keys;  // up to and including the refused value
  int fieldRow;
  std::string refusal;
};

TEST(ComputeRequirements, AValueOutsideTheEquationsIsRefusedWhereItIsTyped) {
  const std::vector<RefusalCase> cases{
      {"Height", "300\r", kFirstFieldRow,
       "Give a height from 140 to 220 cm: the adult heights the equations fit"},
      {"Weight", "180\r20\r", kFirstFieldRow + 1,
       "Give a weight from 35 to 250 kg: the adult weights the equations fit"},
      {"Age", "180\r80\r17\r", kAgeRow,
       "Give the age in whole years from 19 to 100: the adult ages the equations serve"},
      {"Sex", "180\r80\r30\rW\r", kFirstFieldRow + 3, "Type F for female or M for male"},
      {"Pregnant man", "180\r80\r30\rM\rP\r", kLifeStageRow,
       "Only a woman can be pregnant or lactating: type N"},
      {"Activity", "180\r80\r30\rM\r\r6\r", kActivityRow,
       "Type the activity level, 1 to 5, as listed below"},
      {"Equation", "180\r80\r30\rM\r\r3\r3\r", kFirstFieldRow + 6,
       "Type 1 for Mifflin-St Jeor or 2 for Harris-Benedict"},
  };
  for (const RefusalCase& c : cases) {
    SCOPED_TRACE(c.name);
    RequirementsRun run;
    run.install({.units = kMetricUnits});
    run.keys().type("2" + c.keys);
    run.run();
    EXPECT_EQ(run.row(kStatusRow), c.refusal) << run.dump();
    EXPECT_TRUE(fieldIsActive(run, c.fieldRow)) << "the field waits for another value";
  }
}

TEST(ComputeRequirements, F10WithAFieldStillEmptyGoesToItWithTheReason) {
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  run.keys().type("2180\r80\r").press(NamedKey::F10);
  run.run();
  EXPECT_EQ(run.row(kStatusRow),
            "Give the age in whole years from 19 to 100: the adult ages the equations serve");
  EXPECT_TRUE(fieldIsActive(run, kAgeRow));
}

TEST(ComputeRequirements, PregnancyPastTheTablesAgesIsRefused) {
  const std::string refusal = "Pregnancy and lactation are given for ages up to 50 years: type N";
  {
    // Where it is typed, when the age is known.
    RequirementsRun run;
    run.install({.units = kMetricUnits});
    run.keys().type("2165\r60\r55\rF\rP\r");
    run.run();
    EXPECT_EQ(run.row(kStatusRow), refusal) << run.dump();
    EXPECT_TRUE(fieldIsActive(run, kLifeStageRow));
  }
  // When the age is changed afterwards, at F10, which goes to the field.
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  run.keys().type("2165\r60\r30\rF\rP\r").press(NamedKey::Up, 3).type("55\r");
  run.keys().press(NamedKey::F10);
  run.run();
  EXPECT_EQ(run.row(kStatusRow), refusal) << run.dump();
  EXPECT_TRUE(fieldIsActive(run, kLifeStageRow));
}

TEST(ComputeRequirements, UpGoesBackToTheFieldBefore) {
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  run.keys().type("2180\r80\r").press(NamedKey::Up).press(NamedKey::Up).type("190\r");
  run.run();
  EXPECT_EQ(run.screen().rowText(kFirstFieldRow).substr(kFieldColumn - 1, 3), "190");
  EXPECT_TRUE(fieldIsActive(run, kFirstFieldRow + 1));
  EXPECT_EQ(run.row(22), "Now: 80   Enter keeps it");
}

TEST(ComputeRequirements, NothingIsWrittenWhenThePersonLeavesOrDeclines) {
  // Each ends with Escape in the form.
  const std::string form = formKeys("180", "80", "30", "M", "", "3");
  const std::vector<std::pair<const char*, std::string>> cases{
      {"Escape in the form", "180\r80\r"},
      {"N at the question", form + "N"},
      {"Enter at the question", form + "\r"},
  };
  for (const auto& [name, typed] : cases) {
    SCOPED_TRACE(name);
    RequirementsRun run;
    run.install({.units = kMetricUnits});
    const std::string before = run.johnsFile();
    run.keys().type("2" + typed).press(NamedKey::Escape);
    run.run();
    EXPECT_TRUE(run.showsMenu()) << run.dump();
    EXPECT_EQ(run.johnsFile(), before);
  }
}

TEST(ComputeRequirements, NAtTheQuestionGoesBackToTheFormWithTheValuesTyped) {
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  run.keys().type("2" + formKeys("180", "80", "30", "M", "", "3") + "N");
  run.run();
  EXPECT_EQ(run.row(kFirstFieldRow), formRow("Height in centimetres", "", "140 to 220 cm"))
      << "the height field is active";
  EXPECT_EQ(run.row(22), "Now: 180   Enter keeps it");
  EXPECT_EQ(run.screen().rowText(kAgeRow).substr(kFieldColumn - 1, 2), "30");
}

TEST(ComputeRequirements, TheCopyIsOfferedIntoTheManualRecordAndChangedThere) {
  DataFile data;
  data.field(367, 27, 5);  // a field no report reads, kept by the write
  const std::string computed = "2" + formKeys("180", "80", "30", "M", "", "3") + "Y";
  {
    RequirementsRun run;
    run.install({.units = kMetricUnits}, data);
    run.keys().type(computed);
    run.run();
    EXPECT_EQ(run.row(21), "Your Manual requirements are not set yet.");
    EXPECT_EQ(run.row(kQuestionRow),
              "Copy them into your Manual requirements, to change them there? <Y/N>");
    EXPECT_EQ(run.row(kStatusRow), "RDA requirements written into JOHN.PRS");
  }
  // The table starts as the copy; the fat changed, then written.
  RequirementsRun run;
  run.install({.units = kMetricUnits}, data);
  run.keys().type(computed + "Y").press(NamedKey::Down, 5).type("70\r");
  run.keys().press(NamedKey::F10).type("Y");
  run.run();
  EXPECT_EQ(run.row(kStatusRow), "Manual requirements written into JOHN.PRS") << run.dump();
  const std::string file = run.johnsFile();
  std::vector<int> expected = itemsAt(file, 371);
  expected[kFat - 1] = 70;
  EXPECT_EQ(itemsAt(file, 367), expected);
  EXPECT_EQ(fieldAt(file, 367, 27), 5);
}

TEST(ComputeRequirements, CtrlCInTheFormEndsTheProgramWithNothingWritten) {
  RequirementsRun run;
  run.install({.units = kMetricUnits});
  const std::string before = run.johnsFile();
  run.keys().type("2180\r8").press(NamedKey::CtrlC);
  EXPECT_EQ(run.run().kind, Kind::Ended);
  EXPECT_EQ(run.johnsFile(), before);
}

}  // namespace
}  // namespace req_test
