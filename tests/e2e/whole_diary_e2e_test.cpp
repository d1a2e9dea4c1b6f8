// The whole diary from nothing, in a real terminal, as a person goes: `numo`
// started in an empty directory warns that there is no configuration; the
// utilities (item 8) write one, with the starter foods and the activity
// table that come with NUMOLOG, and add a person; the requirements section
// (item 4) computes hers and takes a copy as her manual ones; the food
// section (item 3) makes a recipe of three starter foods; the diary (item 1)
// gets two days of meals, activities and a weight, foods found by name and
// picked from their files; and the analysis (item 2) shows the one-day
// report of each day and the range report over both.
//
// Every figure expected is worked out here from the food files and the
// activity table read through formats/ (the recipe, the shares, the rest of
// the day, the roundings) and from the person's inputs by the published
// equations, and is checked on the screens and in the files on the disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "formats/activity_table.hpp"
#include "formats/food_file.hpp"
#include "formats/person_data_file.hpp"
#include "formats/requirement_inputs_record.hpp"
#include "tests/support/expected_diary.hpp"
#include "tests/support/report_table.hpp"
#include "tests/support/screen_conditions.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
namespace food = formats::food;
namespace person_data = formats::person_data;
using test_support::allOf;
using test_support::DayValues;
using test_support::rowIs;
using test_support::rowStartsWith;
using test_support::shows;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;
const fs::path kShippedDir = kBinDir.parent_path() / "share" / "numolog";

// The starter foods of the road, by their numbers in the food files.
constexpr std::int32_t kOatmeal = 8121;      // cooked, 1 cup
constexpr std::int32_t kBlueberries = 9050;  // raw, 1 cup
constexpr std::int32_t kHoney = 19296;       // 1 tbsp
constexpr std::int32_t kBanana = 9040;       // 1 medium
constexpr std::int32_t kMilk = 1077;         // whole, 1 cup
constexpr std::int32_t kEgg = 1129;          // hard-boiled, 1 large
constexpr std::int32_t kBread = 18075;       // whole-wheat, 1 slice
constexpr int kFruitFile = 8;
constexpr int kBreadFile = 17;
constexpr int kRecipeFile = 22;

const std::string kPerson = "Ruth Miller";
const std::string kPause = std::string(12, ' ') + " PRESS ANY KEY";

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Typed keys for a message: Enter as "<Enter>".
std::string shownKeys(const std::string& keys) {
  std::string shown;
  for (const char key : keys) shown += key == '\r' ? std::string("<Enter>") : std::string(1, key);
  return shown;
}

// "324.75" for 324750 thousandths: as the food section shows a decimal.
std::string decimalText(std::int64_t milli) {
  std::string text = std::to_string(milli / 1000);
  const std::int64_t rest = milli % 1000;
  if (rest != 0) {
    std::string digits = std::to_string(rest + 1000).substr(1);
    digits.erase(digits.find_last_not_of('0') + 1);
    text += "." + digits;
  }
  return text;
}

// A day of this year, of the wall clock.
struct Day {
  int dayOfYear = 0;
  std::string text;  // " 5 JAN 1990", as the date editor writes it
};

Day dayFromToday(int offset) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_mday += offset;
  local.tm_isdst = -1;
  std::mktime(&local);
  static constexpr const char* kMonths[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                            "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  std::ostringstream text;
  text << ' ' << local.tm_mday << ' ' << kMonths[local.tm_mon] << ' ' << local.tm_year + 1900;
  return {local.tm_yday + 1, text.str()};
}

// Today and the day beside it in the same year: the day before, or the day
// after on 1 January.
struct TwoDays {
  Day first;  // today
  Day second;
};

TwoDays twoDaysOfThisYear() {
  const Day today = dayFromToday(0);
  return {today, dayFromToday(today.dayOfYear > 1 ? -1 : 1)};
}

// The person's inputs and what the published equations make of them.
constexpr double kHeight_in = 65;
constexpr double kWeight_lb = 150;
constexpr int kAge = 45;
constexpr double kKgPerLb = 0.45359237;
constexpr double kLightActivityFactor = 1.375;

// Mifflin-St Jeor for a woman: 10 W + 6.25 H - 5 A - 161 (kg, cm, years).
double restingRate() {
  return 10 * kWeight_lb * kKgPerLb + 6.25 * kHeight_in * 2.54 - 5 * kAge - 161;
}
long calorieNeeds() {
  return std::lround(restingRate() * kLightActivityFactor);
}
// Devine for a woman: 45.5 kg and 2.3 kg for each inch over five feet.
long idealWeight_lb() {
  return std::lround((45.5 + 2.3 * (kHeight_in - 60)) / kKgPerLb);
}
// Fat 35 % and saturated fat 10 % of the calorie needs, at 9 kcal a gram.
long fatGrams(double share) {
  return std::lround(share * restingRate() * kLightActivityFactor / 9);
}

// A starter food, where the lists show it.
struct PlacedFood {
  int fileNumber = 0;  // its file, whose entry in the list of food files has that number
  int foodEntry = 0;   // its entry in its file's list
  food::Food food;
};

class WholeDiary : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    for (const char* program : {"numo", "nm2-cnf", "nm2-req", "nm2-fod", "nm2-din", "nm2-anl"}) {
      if (!fs::exists(kBinDir / program)) GTEST_SKIP() << program << " is not built";
    }
    TmuxSession::Options options;
    options.directory = dir_.path();
    options.environment = {{"NUMOLOG_PRINTER", (dir_.path() / "printout.txt").string()}};
    tmux_.emplace(std::vector<std::string>{(kBinDir / "numo").string()}, options);
  }

  TmuxSession& tmux() { return *tmux_; }
  std::string screen() const { return tmux_->screenText(); }

  // Types `keys` and waits for what they cause. After a wait that failed
  // nothing more is typed: the screens that follow would not be the ones
  // the steps expect.
  void type(const std::string& keys, const test_support::ScreenCondition& done) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tmux().typeAndWaitUntil(keys, done)) << "after " << shownKeys(keys) << ":\n"
                                                     << screen();
  }
  void type(const std::string& keys, const std::string& shown) { type(keys, shows(shown)); }
  void press(std::string_view key, const test_support::ScreenCondition& done) {
    if (HasFatalFailure()) return;
    ASSERT_TRUE(tmux().sendKeysAndWaitUntil({key}, done)) << "after " << key << ":\n" << screen();
  }
  void press(std::string_view key, const std::string& shown) { press(key, shows(shown)); }

  // The date editor on the screen steps, one day a key, to `target`.
  void stepDateTo(const Day& target) {
    const std::string julianRow = "              Which is Julian  ";
    const std::vector<std::string> rows = tmux().screen();
    ASSERT_GE(rows.size(), 9U) << screen();
    ASSERT_TRUE(rows[8].starts_with(julianRow)) << screen();
    int shown = std::stoi(rows[8].substr(julianRow.size()));
    while (shown != target.dayOfYear) {
      const bool later = shown < target.dayOfYear;
      shown += later ? 1 : -1;
      ASSERT_NO_FATAL_FAILURE(
          press(later ? "Up" : "Down", rowIs(9, julianRow + std::to_string(shown))));
    }
  }

  fs::path foodDir() const { return dir_.path() / "FOOD"; }
  fs::path dataFile() const { return dir_.path() / "PEOPLE" / "RUTH.PRS"; }

  // The numbers of the food files in the food directory, in order.
  std::vector<int> foodFileNumbers() const {
    std::vector<int> numbers;
    for (const auto& entry : fs::directory_iterator(foodDir())) {
      if (const auto number = food::fileNumberOfName(entry.path().filename().string())) {
        numbers.push_back(*number);
      }
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
  }

  food::FoodFile foodFile(int number) const {
    const auto reading = food::decodeFoodFile(bytesOf(foodDir() / food::fileName(number)));
    EXPECT_TRUE(reading.file) << food::fileName(number) << " " << reading.detail;
    return reading.file.value_or(food::FoodFile{});
  }

  PlacedFood placed(std::int32_t number) const {
    const std::vector<int> files = foodFileNumbers();
    for (std::size_t f = 0; f < files.size(); ++f) {
      const food::FoodFile file = foodFile(files[f]);
      for (std::size_t i = 0; i < file.foods.size(); ++i) {
        if (file.foods[i].number == number) {
          return {files[f], static_cast<int>(i + 1), file.foods[i]};
        }
      }
    }
    ADD_FAILURE() << "no starter food " << number;
    return {};
  }

  // An activity of the table and its entry in the diary's list of all.
  struct PlacedActivity {
    int entry = 0;
    std::int64_t metMilli = 0;
  };
  PlacedActivity activity(const std::string& name) const {
    const auto table =
        formats::activities::decodeActivityTable(bytesOf(dir_.path() / "PEOPLE" / "ACTIVITY.TBL"));
    for (std::size_t i = 0; i < table.activities.size(); ++i) {
      if (table.activities[i].name == name) {
        return {static_cast<int>(i + 1), table.activities[i].metMilli};
      }
    }
    ADD_FAILURE() << "no activity " << name;
    return {};
  }

  // Record n (1-based) of her data file.
  std::vector<std::uint8_t> recordBytes(int n) const {
    const std::vector<std::uint8_t> bytes = bytesOf(dataFile());
    const std::size_t length = person_data::kRecordLength;
    const std::size_t at = static_cast<std::size_t>(n - 1) * length;
    if (bytes.size() < at + length) {
      ADD_FAILURE() << "RUTH.PRS has no record " << n;
      return std::vector<std::uint8_t>(length);
    }
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(at);
    return {first, first + static_cast<std::ptrdiff_t>(length)};
  }
  person_data::FieldRecord record(int n) const {
    return person_data::FieldRecord::decode(recordBytes(n));
  }

  // The steps of the road.
  void configureFromNothing();
  void addThePerson();
  void computeTheRequirements();
  void enterTheRecipe();
  void putInFoodByName(const std::string& typed, const food::Food& food, const std::string& amount,
                       bool inGrams);
  void putInFoodFromItsFile(const PlacedFood& food, const std::string& amount, bool inGrams);
  void putInFoodAmount(const food::Food& food, const std::string& amount, bool inGrams);
  void putInActivityByName(const std::string& typed, const std::string& name,
                           const std::string& minutes);
  void putInActivityFromTheList(const std::string& name, const std::string& minutes);
  void putInTheFirstDay();
  void putInTheSecondDay();
  void showTheOneDayReport(const Day& day, const DayValues& values);
  void showTheRangeReport(const DayValues& averages);

  test_support::TempDir dir_;
  std::optional<TmuxSession> tmux_;
  const TwoDays days_ = twoDaysOfThisYear();
  test_support::RecipeServing recipe_;
  // The recipe as the diary takes it: its number from the file, its values
  // as worked out here.
  food::Food recipeFood_;
  DayValues first_{};
  DayValues second_{};
};

// NUMO without a configuration; the utilities' item 4 writes one and puts
// the starter files into the new installation.
void WholeDiary::configureFromNothing() {
  ASSERT_TRUE(tmux().waitForText("NM2-FIG.CNF is not on this disk")) << screen();
  type("x", "Without a configuration file, nothing will work");
  type(" ", allOf({shows("CENTRAL MENU"), shows("PLEASE RUN  8, Utilities.")}));

  type("8", "There is no configuration file yet: item 4 writes one");
  // The people and food directories, the units (pounds, inches), the
  // week's first day and the default person as offered.
  type("4",
       allOf({shows("INITIALIZE THE CONFIGURATION"), shows("Now: PEOPLE\\   Enter keeps it")}));
  type("\r", rowIs(5, "People files     PEOPLE\\"));
  type("\r", rowIs(7, "Food files       FOOD\\"));
  type("\r\r\r\r", allOf({shows("Write this configuration? <Y/N>"),
                          rowIs(17, "Directories to be made: PEOPLE\\ FOOD\\")}));
  EXPECT_FALSE(fs::exists(dir_.path() / "PEOPLE"));
  type("y", allOf({shows("The configuration is written, with an empty personnel file and starter "
                         "files"),
                   rowIs(17, "Directories made: PEOPLE\\ FOOD\\")}));

  // The food files and the activity table are those of the build.
  std::vector<std::string> shipped;
  for (const auto& entry : fs::directory_iterator(kShippedDir / "foods")) {
    const std::string name = entry.path().filename().string();
    if (!food::fileNumberOfName(name)) continue;
    shipped.push_back(name);
    EXPECT_EQ(bytesOf(foodDir() / name), bytesOf(entry.path())) << name;
  }
  EXPECT_GT(shipped.size(), 10U);
  EXPECT_EQ(foodFileNumbers().size(), shipped.size());
  EXPECT_EQ(bytesOf(dir_.path() / "PEOPLE" / "ACTIVITY.TBL"),
            bytesOf(kShippedDir / "activities" / "ACTIVITY.TBL"));
}

// Item 6 of the utilities adds her, without a password; back to NUMO, which
// finds everything.
void WholeDiary::addThePerson() {
  type("6", "0 persons, no default person");
  type("1", "ADD A PERSON");
  type("Ruth\r", rowIs(5, "First name       Ruth"));
  type("Miller\r", rowIs(7, "Second name      Miller"));
  // The message row under the form stays black between the values.
  const std::vector<std::string> coloured = tmux().screenWithAttributes();
  ASSERT_GE(coloured.size(), 24U);
  EXPECT_EQ(coloured[23].find("\x1b[43m"), std::string::npos) << coloured[23];
  type("ruth\r", "The new password for Ruth Miller");
  type("\r", "Type it again");
  type("\r", "Add Ruth Miller with the data file PEOPLE\\RUTH.PRS? <Y/N>");
  type("y", allOf({shows("Added Ruth Miller as the first person; the default person now"),
                   shows("1 person, the default person is Ruth Miller (RUTH)")}));
  type("7", "UTILITIES SECTION");
  type("8", allOf({shows("CENTRAL MENU"), shows("PEOPLE PEOPLE\\")}));
  EXPECT_EQ(screen().find("not been configured"), std::string::npos) << screen();

  // A data file of this year, of its whole length.
  EXPECT_EQ(bytesOf(dataFile()).size(),
            std::size_t{person_data::kVersionRecord} * std::size_t{person_data::kRecordLength});
  const auto version = person_data::VersionRecord::decode(recordBytes(person_data::kVersionRecord));
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  EXPECT_EQ(version.year(), local.tm_year + 1900);
}

// NUMO's item 4: her inputs, the values computed and written as her RDA
// requirements, the copy taken as her manual ones with other calorie needs.
void WholeDiary::computeTheRequirements() {
  type("4", allOf({shows("REQUIREMENTS SECTION"), shows("You are now working file on Ruth Miller"),
                   shows("RDA requirements: not set yet")}));
  type("2", "Not computed before: type each value, then press F10");
  type("65\r", rowStartsWith(6, "Height in inches                 65 "));
  type("150\r", rowStartsWith(7, "Weight in pounds                 150 "));
  type("45\r", rowStartsWith(8, "Age in years                     45 "));
  type("F\r", rowStartsWith(9, "Sex                              F "));
  // Neither pregnant nor lactating, as offered.
  type("\r", rowStartsWith(10, "Pregnant or lactating            N "));
  type("2\r", rowStartsWith(11, "Activity level                   2 "));
  type("\r", "Write these as your RDA requirements? <Y/N>");  // Mifflin-St Jeor, as offered

  // What the equations give, before anything is written.
  const auto value = [](std::string label, long number) {
    const std::string digits = std::to_string(number);
    label.resize(34 - digits.size(), ' ');
    return label + digits;
  };
  const std::string shown = screen();
  EXPECT_NE(shown.find("Woman of 45, 65 in, 150 lb, lightly active; RMR by Mifflin-St Jeor"),
            std::string::npos)
      << shown;
  for (const std::string& row :
       {value("Estimated Calorie needs", calorieNeeds()),
        value("RMR Calories", std::lround(restingRate())), value("Current Weight", 150),
        value("Ideal Weight", idealWeight_lb()),
        value("Fat --------------------(G", fatGrams(0.35)),
        value("Fat saturated ----------(G", fatGrams(0.10))}) {
    EXPECT_NE(shown.find("\n" + row + " "), std::string::npos) << row << "\n" << shown;
  }

  type("y", "Copy them into your Manual requirements, to change them there? <Y/N>");
  type("y", "A copy of the RDA requirements: change what you want");
  const std::string needs = std::to_string(calorieNeeds());
  // The RDA value ends in column 32, the manual one follows.
  std::string needsRow = "Estimated Calorie needs";
  needsRow.resize(32 - needs.size(), ' ');
  type("1800\r", rowStartsWith(6, needsRow + needs + " 1800 "));
  press("F10", "Write these as your Manual requirements? <Y/N>");
  type("y", "Manual requirements written into RUTH.PRS");

  // On the disk: the RDA record, the manual copy with its own calorie
  // needs, and what they were computed from.
  const person_data::FieldRecord rda = record(person_data::kRdaRecord);
  EXPECT_EQ(rda.field[1], calorieNeeds());
  EXPECT_EQ(rda.field[2], std::lround(restingRate()));
  EXPECT_EQ(rda.field[3], 150);
  EXPECT_EQ(rda.field[4], idealWeight_lb());
  EXPECT_EQ(rda.field[6], fatGrams(0.35));
  EXPECT_EQ(rda.field[7], fatGrams(0.10));
  // The Dietary Reference Intakes of a woman of 31 to 50: protein 46 g,
  // cholesterol 300 mg, calcium 1000 mg, iron 18 mg, vitamin A 700 ug RAE
  // (2333 IU), vitamin C 75 mg, fiber 25 g, magnesium 320 mg, vitamin D
  // 15 ug (600 IU).
  for (const auto& [field, intake] : std::vector<std::pair<int, int>>{{5, 46},
                                                                      {10, 300},
                                                                      {12, 1000},
                                                                      {14, 18},
                                                                      {17, 2333},
                                                                      {21, 75},
                                                                      {22, 25},
                                                                      {23, 320},
                                                                      {24, 600}}) {
    EXPECT_EQ(rda.field[static_cast<std::size_t>(field)], intake) << "field " << field;
  }
  person_data::FieldRecord manual = record(person_data::kManualRecord);
  EXPECT_EQ(manual.field[1], 1800);
  manual.field[1] = rda.field[1];
  EXPECT_EQ(manual.field, rda.field) << "the rest of the manual record is the copy";
  const auto inputs = person_data::RequirementInputsRecord::decode(
      recordBytes(person_data::kRequirementInputsRecord));
  EXPECT_EQ(inputs.height_mm, 1651);
  EXPECT_EQ(inputs.weight_dag, 6804);
  EXPECT_EQ(inputs.age_years, kAge);
  EXPECT_EQ(inputs.sex, person_data::kSexFemale);
  EXPECT_EQ(inputs.lifeStage, person_data::kLifeStageNone);
  EXPECT_EQ(inputs.activityLevel, 2);
  EXPECT_EQ(inputs.method, person_data::kMethodMifflinStJeor);

  type("4", allOf({shows("CENTRAL MENU"), shows("PEOPLE PEOPLE\\")}));
}

// NUMO's item 3: a recipe of oatmeal (by name, in servings), blueberries
// (from their file, in grams) and honey, making two bowls, in a new file.
void WholeDiary::enterTheRecipe() {
  const PlacedFood oatmeal = placed(kOatmeal);
  const PlacedFood blueberries = placed(kBlueberries);
  const PlacedFood honey = placed(kHoney);
  std::size_t starterFoods = 0;
  for (const int number : foodFileNumbers()) starterFoods += foodFile(number).foods.size();
  type("3", "  " + std::to_string(foodFileNumbers().size()) + " food files with " +
                std::to_string(starterFoods) + " foods in FOOD\\");

  type("6", "New recipe or Change one?");
  type("n", "Put the new recipe into which file?");
  type(std::to_string(kRecipeFile) + "\r", "FOOD22.FDT is a new food file");
  type("Recipes\r", "NEW RECIPE FOR FOOD22.FDT: ITS NAME AND SERVING");
  type("Berry oat porridge\r", rowIs(22, "Now: 1 serving   Enter keeps it"));
  type("1 bowl\r", "Serving: 1 bowl   Makes 1 serving");

  const std::string ofIt = "(" + oatmeal.food.serving + ")";
  type("a", "Pick the food from a File or by its Name?");
  type("n", "Part of the name:");
  type("oats cooked", allOf({rowIs(5, "Part of the name: oats cooked"),
                             rowStartsWith(8, "  1   " + oatmeal.food.name.substr(0, 40))}));
  press("Enter", "In Servings " + ofIt + " or in Grams?");
  type("s", "Servings of it " + ofIt + ":");
  type("2\r", rowStartsWith(6, "  1  2 x " + oatmeal.food.serving));

  type("a", "Pick the food from a File or by its Name?");
  type("f", "Entry n is the food file FOODn.FDT;");
  type(std::to_string(kFruitFile) + "\r",
       "An ingredient of Berry oat porridge: " + foodFile(kFruitFile).title);
  type(std::to_string(blueberries.foodEntry) + "\r",
       allOf({shows("In Servings (" + blueberries.food.serving + ") or in Grams?"),
              rowIs(7, "  2  (its amount below)       " + blueberries.food.name)}));
  type("g", "Grams of it:");
  type("150\r", rowIs(7, "  2  150 g                    " + blueberries.food.name));

  type("a", "Pick the food from a File or by its Name?");
  type("n", "Part of the name:");
  type("honey", allOf({rowIs(5, "Part of the name: honey"), rowStartsWith(8, "  1   Honey ")}));
  press("Enter", "In Servings (" + honey.food.serving + ") or in Grams?");
  type("s", "Servings of it (" + honey.food.serving + "):");
  type("1.5\r", rowIs(8, "  3  1.5 x " + honey.food.serving + "             " + honey.food.name));

  recipe_ = test_support::recipeServing({{&oatmeal.food, 2000, false},
                                         {&blueberries.food, 150'000, true},
                                         {&honey.food, 1500, false}},
                                        2000);
  type("s", "Servings the recipe makes:");
  type("2\r", rowIs(3, "Serving: 1 bowl   Makes 2 servings   One weighs " +
                           decimalText(recipe_.gramsMilli) + " g"));
  EXPECT_TRUE(allOf({rowIs(19, "One serving: " + decimalText(recipe_.values[4]) + " calories, " +
                                   decimalText(recipe_.values[5]) + " g protein,"),
                     rowStartsWith(20, std::string(13, ' ') + decimalText(recipe_.values[6]) +
                                           " g fat, ")})(tmux().screen()))
      << screen();
  press("F10", "Berry oat porridge is added to FOOD22.FDT");

  // On the disk: the new file with the recipe, its ingredients by number.
  const food::FoodFile file = foodFile(kRecipeFile);
  EXPECT_EQ(file.title, "Recipes");
  ASSERT_EQ(file.foods.size(), 1U);
  const food::Food& written = file.foods[0];
  EXPECT_TRUE(written.isRecipe);
  EXPECT_EQ(written.name, "Berry oat porridge");
  EXPECT_EQ(written.serving, "1 bowl");
  EXPECT_EQ(written.servingsMadeMilli, 2000);
  EXPECT_EQ(written.ingredients,
            (std::vector<food::Ingredient>{{kOatmeal, 2000, food::AmountUnit::Servings},
                                           {kBlueberries, 150'000, food::AmountUnit::Grams},
                                           {kHoney, 1500, food::AmountUnit::Servings}}));
  for (int field = formats::kCaloriesEatenField; field <= formats::kLastNutrientField; ++field) {
    EXPECT_EQ(written.values[field], recipe_.values[field]) << "field " << field;
  }
  EXPECT_EQ(written.gramsMilli, recipe_.gramsMilli);
  recipeFood_ = written;
  recipeFood_.values = recipe_.values;
  recipeFood_.gramsMilli = recipe_.gramsMilli;

  type("8", allOf({shows("CENTRAL MENU"), shows("PEOPLE PEOPLE\\")}));
}

// After the food is chosen: its serving shown, then the amount.
void WholeDiary::putInFoodAmount(const food::Food& food, const std::string& amount, bool inGrams) {
  if (inGrams) {
    type("g", "Grams eaten:");
  } else {
    press("Enter", "Servings eaten:");
  }
  const std::string unit = inGrams ? " g" : (amount == "1" ? " serving" : " servings");
  type(amount + "\r", "Added " + amount + unit + " of " + food.name.substr(0, 20));
}

void WholeDiary::putInFoodByName(const std::string& typed, const food::Food& food,
                                 const std::string& amount, bool inGrams) {
  type(typed + "\r", allOf({shows("Part of the name: " + typed),
                            rowStartsWith(8, "  1   " + food.name.substr(0, 40))}));
  press("Enter", allOf({rowIs(4, " " + food.name), shows("In servings or in grams?")}));
  ASSERT_NO_FATAL_FAILURE(putInFoodAmount(food, amount, inGrams));
}

void WholeDiary::putInFoodFromItsFile(const PlacedFood& food, const std::string& amount,
                                      bool inGrams) {
  press("Enter", "Entry n is the food file FOODn.FDT;");
  const std::string title = foodFile(food.fileNumber).title;
  type(std::to_string(food.fileNumber) + "\r",
       rowStartsWith(4, "Put In Foods Eaten: " + title.substr(0, 20)));
  type(std::to_string(food.foodEntry) + "\r",
       allOf({rowIs(4, " " + food.food.name), shows("In servings or in grams?")}));
  ASSERT_NO_FATAL_FAILURE(putInFoodAmount(food.food, amount, inGrams));
}

void WholeDiary::putInActivityByName(const std::string& typed, const std::string& name,
                                     const std::string& minutes) {
  type(typed + "\r", allOf({shows("Activities that match \"" + typed + "\""),
                            rowStartsWith(8, "  1   " + name + "  ")}));
  press("Enter", allOf({rowStartsWith(4, " " + name + ", "), shows(" Minutes:")}));
  type(minutes + "\r", "Added " + minutes + " minutes of " + name + ":");
}

void WholeDiary::putInActivityFromTheList(const std::string& name, const std::string& minutes) {
  press("Enter", "The activities");
  type(std::to_string(activity(name).entry) + "\r",
       allOf({rowStartsWith(4, " " + name + ", "), shows(" Minutes:")}));
  type(minutes + "\r", "Added " + minutes + " minutes of " + name + ":");
}

// Today: the recipe by its name, a banana from its file, milk in grams;
// a brisk walk found by name, yoga from the list; the morning's weight.
void WholeDiary::putInTheFirstDay() {
  type("1", allOf({shows("DIARY SECTION"), shows("You are now working file on Ruth Miller"),
                   shows("Change the Date of the Day: now " + days_.first.text),
                   shows("Nothing is put in for this day yet.")}));
  const PlacedFood banana = placed(kBanana);
  const PlacedFood milk = placed(kMilk);
  type("3", " Food:");
  ASSERT_NO_FATAL_FAILURE(putInFoodByName("berry oat", recipeFood_, "1.5", false));
  ASSERT_NO_FATAL_FAILURE(putInFoodFromItsFile(banana, "1", false));
  ASSERT_NO_FATAL_FAILURE(putInFoodByName("milk, whole", milk.food, "250", true));
  press("Escape", "What do you want to do?");
  const std::string walk = "Walking, 3.5 mph, brisk";
  type("4", " Activity:");
  ASSERT_NO_FATAL_FAILURE(putInActivityByName("walking, 3.5", walk, "40"));
  ASSERT_NO_FATAL_FAILURE(putInActivityFromTheList("Yoga", "30"));
  press("Escape", "What do you want to do?");
  type("5", "The day's weight in pounds:");
  type("150.5\r", "The day's weight is 150.5 LB");

  test_support::ExpectedDay day(std::lround(restingRate()), calorieNeeds());
  day.servings(recipeFood_, 1500);
  day.servings(banana.food, 1000);
  day.grams(milk.food, 250'000);
  day.activity(activity(walk).metMilli, 40);
  day.activity(activity("Yoga").metMilli, 30);
  day.weightMilli(150'500);
  first_ = day.record();
  EXPECT_TRUE(allOf({rowIs(17, " The day: 3 foods, 2 activities, weight 150.5 LB"),
                     rowIs(18, " " + std::to_string(first_[4]) + " calories eaten, " +
                                   std::to_string(first_[2]) + " used")})(tmux().screen()))
      << screen();
}

// The day beside it: the recipe from its file, eggs by name, bread from its
// file in grams; a bicycle ride. No weight that day.
void WholeDiary::putInTheSecondDay() {
  const std::string julianRow = "              Which is Julian";
  type("2", allOf({shows("Date of the Day to Work On"), rowStartsWith(9, julianRow)}));
  ASSERT_NO_FATAL_FAILURE(stepDateTo(days_.second));
  press("Enter", allOf({shows("Change the Date of the Day: now " + days_.second.text),
                        shows("Nothing is put in for this day yet.")}));
  const PlacedFood recipe = placed(recipeFood_.number);
  const PlacedFood egg = placed(kEgg);
  const PlacedFood bread = placed(kBread);
  EXPECT_EQ(bread.fileNumber, kBreadFile);
  type("3", " Food:");
  ASSERT_NO_FATAL_FAILURE(putInFoodFromItsFile(recipe, "1", false));
  ASSERT_NO_FATAL_FAILURE(putInFoodByName("egg, whole, cooked, hard", egg.food, "2", false));
  ASSERT_NO_FATAL_FAILURE(putInFoodFromItsFile(bread, "56", true));
  press("Escape", "What do you want to do?");
  const std::string ride = "Cycling, 10-12 mph, light";
  type("4", " Activity:");
  ASSERT_NO_FATAL_FAILURE(putInActivityByName("cycling, 10-12", ride, "60"));
  press("Escape", "What do you want to do?");

  test_support::ExpectedDay day(std::lround(restingRate()), calorieNeeds());
  day.servings(recipeFood_, 1000);
  day.servings(egg.food, 2000);
  day.grams(bread.food, 56'000);
  day.activity(activity(ride).metMilli, 60);
  second_ = day.record();

  // The day's screen: its entries and the record's calories eaten and used.
  type("6", "The Day's Entries");
  const std::vector<std::string> rows = tmux().screen();
  const auto record = std::find_if(rows.begin(), rows.end(), [](const std::string& row) {
    return row.starts_with("    The day's record ");
  });
  ASSERT_NE(record, rows.end()) << screen();
  std::istringstream numbers(record->substr(21));
  long eaten = 0;
  long used = 0;
  numbers >> eaten >> used;
  EXPECT_EQ(eaten, second_[4]) << *record;
  EXPECT_EQ(used, second_[2]) << *record;
  press("Enter", "What do you want to do?");
}

// Item 5 of the analysis: a day's table on the screen, in two pages.
void WholeDiary::showTheOneDayReport(const Day& day, const DayValues& values) {
  type("5", allOf({shows("Date to Display"), rowStartsWith(9, "              Which is Julian")}));
  ASSERT_NO_FATAL_FAILURE(stepDateTo(day));
  press("Enter", "Hardcopy of one day output?");
  type("n", rowIs(23, kPause));
  const std::vector<std::string> expected = test_support::reportRows(
      values, record(person_data::kManualRecord), record(person_data::kRdaRecord));
  std::vector<std::string> rows = tmux().screen();
  EXPECT_EQ(rows[5], "Look at One Days Numerical Data of Vitamin and Calorie intake");
  std::string heading = kPerson;
  heading.resize(50, ' ');
  EXPECT_EQ(rows[6], heading + day.text);
  // Daily Calories to Potassium, then the pause.
  constexpr std::size_t kFirstPage = 14;
  for (std::size_t n = 0; n < kFirstPage; ++n) EXPECT_EQ(rows[8 + n], expected[n]) << n;
  // The rest scrolls the whole table up over the pause.
  type("x", allOf({rowStartsWith(23, "VIT. D **"), rowIs(24, kPause)}));
  rows = tmux().screen();
  for (std::size_t n = 0; n < expected.size(); ++n) EXPECT_EQ(rows[n], expected[n]) << n;
  type("x", "What do you want to do?");
}

// Items 2 and 6 of the analysis: the range of the two days, and its daily
// averages on the screen.
void WholeDiary::showTheRangeReport(const DayValues& averages) {
  const bool firstIsEarlier = days_.first.dayOfYear < days_.second.dayOfYear;
  const Day& start = firstIsEarlier ? days_.first : days_.second;
  const Day& stop = firstIsEarlier ? days_.second : days_.first;
  const std::string julianRow = "              Which is Julian";
  type("2", allOf({shows("Date to start the analysis"), rowStartsWith(9, julianRow)}));
  ASSERT_NO_FATAL_FAILURE(stepDateTo(start));
  press("Enter",
        allOf({shows("Last date to include in the analysis"), rowStartsWith(9, julianRow)}));
  ASSERT_NO_FATAL_FAILURE(stepDateTo(stop));
  press("Enter", "Analysis: now  " + start.text + " to " + stop.text);

  type("6", "Hardcopy of multi day output? <Y/N>");
  type("n", rowIs(24, kPause));
  const std::vector<std::string> expected = test_support::reportRows(
      averages, record(person_data::kManualRecord), record(person_data::kRdaRecord));
  std::vector<std::string> rows = tmux().screen();
  EXPECT_EQ(rows[5], "Daily average of Calories and Vitamins");
  std::string heading = kPerson;
  heading.resize(50, ' ');
  EXPECT_EQ(rows[7], heading + start.text + " to" + stop.text);
  // Daily Calories to Potassium on the first page.
  for (std::size_t n = 0; n < 14; ++n) EXPECT_EQ(rows[9 + n], expected[n]) << n;
  // The rest runs over the prompt, up from Potassium.
  type("x", allOf({rowStartsWith(23, "VIT. D **"), rowIs(24, kPause)}));
  rows = tmux().screen();
  for (std::size_t n = 13; n < expected.size(); ++n) EXPECT_EQ(rows[n], expected[n]) << n;
  type("x", "What do you want to do?");
}

TEST_F(WholeDiary, FromAnEmptyDirectoryThroughEverySectionToTheReports) {
  ASSERT_NO_FATAL_FAILURE(configureFromNothing());
  ASSERT_NO_FATAL_FAILURE(addThePerson());
  ASSERT_NO_FATAL_FAILURE(computeTheRequirements());
  ASSERT_NO_FATAL_FAILURE(enterTheRecipe());
  ASSERT_NO_FATAL_FAILURE(putInTheFirstDay());
  ASSERT_NO_FATAL_FAILURE(putInTheSecondDay());
  ASSERT_NO_FATAL_FAILURE(type("7", allOf({shows("CENTRAL MENU"), shows("PEOPLE PEOPLE\\")})));

  // The data file holds those two days, and no other.
  for (int d = 1; d <= person_data::kLastDayRecord; ++d) {
    const person_data::FieldRecord day = record(d);
    const DayValues* expected = d == days_.first.dayOfYear    ? &first_
                                : d == days_.second.dayOfYear ? &second_
                                                              : nullptr;
    for (std::size_t k = 1; k <= person_data::kFieldCount; ++k) {
      const long want = expected != nullptr && k <= test_support::kDayItems ? (*expected)[k] : 0;
      EXPECT_EQ(day.field[k], want) << "day " << d << ", field " << k;
    }
  }

  ASSERT_NO_FATAL_FAILURE(
      type("2", allOf({shows("ANALYSIS SECTION"), shows("You are now working file on Ruth Miller"),
                       shows("What do you want to do?")})));
  ASSERT_NO_FATAL_FAILURE(showTheOneDayReport(days_.first, first_));
  ASSERT_NO_FATAL_FAILURE(showTheOneDayReport(days_.second, second_));
  ASSERT_NO_FATAL_FAILURE(showTheRangeReport(test_support::averagesOf({first_, second_})));

  ASSERT_NO_FATAL_FAILURE(type("8", allOf({shows("CENTRAL MENU"), shows("PEOPLE PEOPLE\\")})));
  tmux().type("6");
  ASSERT_TRUE(tmux().waitForExit()) << screen();
  EXPECT_EQ(tmux().exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux().sttyAfterExit()));
  EXPECT_FALSE(tmux().alternateScreen());
}

}  // namespace
