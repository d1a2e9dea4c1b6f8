// The diary in a real terminal, on an installation written by nm2-data with
// the starter foods and one person with her computed requirements: NUMO's
// item 1, two days of meals and activities in NM2-DIN, back to NUMO, and
// NM2-ANL's one-day report (on the screen) and range report (printed)
// showing exactly the totals of those days, worked out here from the food
// files, the activity table and the requirements by the diary's method.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "formats/activity_table.hpp"
#include "formats/food_file.hpp"
#include "formats/person_data_file.hpp"
#include "tests/support/expected_diary.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_table.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
namespace person_data = formats::person_data;
using test_support::ExpectedDay;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

// The starter foods and activities the days are made of.
constexpr std::int32_t kOatmeal = 8121;
constexpr std::int32_t kMilk = 1077;
constexpr std::int32_t kBanana = 9040;

using test_support::runProgram;

std::vector<std::uint8_t> bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A day of the wall clock, and the one beside it in the same year.
struct Days {
  int today;  // day of the year
  int other;  // the day before, or after on 1 January
  bool otherIsBefore;
};

Days daysOfNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const int today = local.tm_yday + 1;
  return today > 1 ? Days{today, today - 1, true} : Days{today, today + 1, false};
}

class DiaryEndToEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    for (const char* program : {"numo", "nm2-din", "nm2-anl", "nm2-data"}) {
      if (!fs::exists(kBinDir / program)) GTEST_SKIP() << program << " is not built";
    }
    const std::string tool = (kBinDir / "nm2-data").string();
    const std::string dir = dir_.path().string();
    ASSERT_EQ(runProgram({tool, "init", dir, "--people-dir", "PEOPLE\\", "--food-dir", "FOOD\\"}),
              0);
    ASSERT_EQ(runProgram({tool, "person", "add", dir, "--first", "JANE", "--second", "DOE",
                          "--file", "JANE", "--default"},
                         "\n"),
              0);
    ASSERT_EQ(
        runProgram({tool, "requirements", "compute", "--sex", "F", "--age", "45", "--height",
                    "65in", "--weight", "150lb", "--activity", "light", "--write", dir, "JANE"}),
        0);
  }

  formats::food::Food food(std::int32_t number) const {
    for (const auto& entry : fs::directory_iterator(dir_.path() / "FOOD")) {
      const auto reading = formats::food::decodeFoodFile(bytesOf(entry.path()));
      if (!reading.file) continue;
      for (const auto& f : reading.file->foods) {
        if (f.number == number) return f;
      }
    }
    ADD_FAILURE() << "no food " << number;
    return {};
  }

  std::int64_t met(const std::string& name) const {
    const auto table =
        formats::activities::decodeActivityTable(bytesOf(dir_.path() / "PEOPLE" / "ACTIVITY.TBL"));
    for (const auto& activity : table.activities) {
      if (activity.name == name) return activity.metMilli;
    }
    ADD_FAILURE() << "no activity " << name;
    return 0;
  }

  person_data::FieldRecord record(int n) const {
    const auto bytes = bytesOf(dir_.path() / "PEOPLE" / "JANE.PRS");
    return person_data::FieldRecord::decode(std::span<const std::uint8_t>(bytes).subspan(
        static_cast<std::size_t>(n - 1) * person_data::kRecordLength, person_data::kRecordLength));
  }

  test_support::TempDir dir_;
};

// Puts in a food found by `typed` (its first match): servings, or grams
// with "g".
void putInFood(TmuxSession& tmux, const std::string& typed, const std::string& unit,
               const std::string& amount, const std::string& added) {
  ASSERT_TRUE(tmux.typeAndWaitFor(typed, typed)) << tmux.screenText();
  // The family's search screen, its matches following what was typed.
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Arrows move, Enter takes")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "In servings or in grams?")) << tmux.screenText();
  if (unit == "g") {
    ASSERT_TRUE(tmux.typeAndWaitFor("g", "Grams eaten:")) << tmux.screenText();
  } else {
    ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Servings eaten:")) << tmux.screenText();
  }
  ASSERT_TRUE(tmux.typeAndWaitFor(amount, amount)) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, added)) << tmux.screenText();
}

void putInActivity(TmuxSession& tmux, const std::string& typed, const std::string& minutes) {
  ASSERT_TRUE(tmux.typeAndWaitFor("4", " Activity:")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor(typed, typed)) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Activities that match")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, " Minutes:")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor(minutes, minutes)) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Added " + minutes + " minutes"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Escape"}, "What do you want to do?")) << tmux.screenText();
}

TEST_F(DiaryEndToEnd, TwoDaysOfMealsAndActivitiesInTheReports) {
  const Days days = daysOfNow();
  TmuxSession::Options options;
  options.directory = dir_.path();
  options.environment = {{"NUMOLOG_PRINTER", (dir_.path() / "printout.txt").string()}};
  TmuxSession tmux({(kBinDir / "numo").string()}, options);
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  // NUMO's item 1: the diary, on Jane and today.
  ASSERT_TRUE(tmux.typeAndWaitFor("1", "DIARY SECTION")) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("You are now working file on JANE DOE")) << tmux.screenText();

  // Today: oatmeal and milk, a walk, the weight.
  ASSERT_TRUE(tmux.typeAndWaitFor("3", " Food:")) << tmux.screenText();
  putInFood(tmux, "oats cooked", "", "1.5", "Added 1.5 servings");
  putInFood(tmux, "milk, whole", "g", "300", "Added 300 g");
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Escape"}, "What do you want to do?")) << tmux.screenText();
  putInActivity(tmux, "walking, 3", "45");
  ASSERT_TRUE(tmux.typeAndWaitFor("5", "The day's weight in pounds:")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("150", "150")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "The day's weight is 150 LB"))
      << tmux.screenText();

  // The day beside it: bananas and milk, a run.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Date of the Day to Work On")) << tmux.screenText();
  const std::string step = days.otherIsBefore ? "Down" : "Up";
  ASSERT_TRUE(tmux.sendKeysAndWaitUntil({step}, [&](const std::vector<std::string>& rows) {
    return rows.size() >= 9 && rows[8].ends_with("Which is Julian  " + std::to_string(days.other));
  })) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Nothing is put in for this day yet."))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("3", " Food:")) << tmux.screenText();
  putInFood(tmux, "banana", "", "2", "Added 2 servings");
  putInFood(tmux, "milk, whole", "", "1", "Added 1 serving");
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Escape"}, "What do you want to do?")) << tmux.screenText();
  putInActivity(tmux, "running, 6", "30");

  // What those days come to, by the diary's method.
  const person_data::FieldRecord manual = record(person_data::kManualRecord);
  const person_data::FieldRecord rda = record(person_data::kRdaRecord);
  ExpectedDay today(rda.field[2], rda.field[1]);
  today.servings(food(kOatmeal), 1500);
  today.grams(food(kMilk), 300'000);
  today.activity(met("Walking, 3 mph"), 45);
  today.weightMilli(150'000);
  ExpectedDay other(rda.field[2], rda.field[1]);
  other.servings(food(kBanana), 2000);
  other.servings(food(kMilk), 1000);
  other.activity(met("Running, 6 mph (10 min/mile)"), 30);
  const auto todayValues = today.record();
  const auto otherValues = other.record();
  ASSERT_GT(rda.field[2], 1000) << "resting calories from the computed requirements";

  // Back to NUMO, and its item 2: the analysis.
  ASSERT_TRUE(tmux.typeAndWaitFor("7", "CENTRAL MENU")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "ANALYSIS SECTION")) << tmux.screenText();

  // The one-day report of today, on the screen: two pages.
  ASSERT_TRUE(tmux.typeAndWaitFor("5", "Date to Display")) << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Hardcopy of one day output?"))
      << tmux.screenText();
  const std::string pause = std::string(12, ' ') + " PRESS ANY KEY";
  ASSERT_TRUE(tmux.typeAndWaitUntil("n", [&](const std::vector<std::string>& rows) {
    return rows.size() >= 23 && rows[22] == pause;
  })) << tmux.screenText();
  const std::vector<std::string> expected = test_support::reportRows(todayValues, manual, rda);
  std::vector<std::string> rows = tmux.screen();
  // Daily Calories to Potassium, then the pause.
  constexpr std::size_t kFirstPage = 14;
  for (std::size_t n = 0; n < kFirstPage; ++n) EXPECT_EQ(rows[8 + n], expected[n]) << n;
  ASSERT_TRUE(tmux.typeAndWaitUntil("x", [&](const std::vector<std::string>& shown) {
    return shown.size() >= 24 && shown[22].starts_with("VIT. D **");
  })) << tmux.screenText();
  rows = tmux.screen();
  for (std::size_t n = kFirstPage; n < expected.size(); ++n) {
    EXPECT_NE(std::find(rows.begin(), rows.end(), expected[n]), rows.end()) << expected[n];
  }
  ASSERT_TRUE(tmux.typeAndWaitFor("x", "What do you want to do?")) << tmux.screenText();

  // The range of the two days, and its report printed.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Date to start the analysis")) << tmux.screenText();
  if (days.otherIsBefore) {
    ASSERT_TRUE(tmux.sendKeysAndWaitUntil({"Down"}, [&](const std::vector<std::string>& shown) {
      return shown.size() >= 9 &&
             shown[8].ends_with("Which is Julian  " + std::to_string(days.other));
    })) << tmux.screenText();
  }
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Last date to include in the analysis"))
      << tmux.screenText();
  if (!days.otherIsBefore) {
    ASSERT_TRUE(tmux.sendKeysAndWaitUntil({"Up"}, [&](const std::vector<std::string>& shown) {
      return shown.size() >= 9 &&
             shown[8].ends_with("Which is Julian  " + std::to_string(days.other));
    })) << tmux.screenText();
  }
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "What do you want to do?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("y", "What do you want to do?")) << tmux.screenText();

  const auto averages = test_support::averagesOf({todayValues, otherValues});
  std::string printed;
  const auto deadline = std::chrono::steady_clock::now() + TmuxSession::kDefaultTimeout;
  while (printed.find("VIT. D **") == std::string::npos &&
         std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir_.path() / "printout.txt");
    printed.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // The printer gets each row with the blank after its last number.
  for (const std::string& row : test_support::reportRows(averages, manual, rda)) {
    EXPECT_NE(printed.find(row + " \n"), std::string::npos) << row << "\n" << printed;
  }

  ASSERT_TRUE(tmux.typeAndWaitFor("8", "CENTRAL MENU")) << tmux.screenText();
  tmux.type("6");
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

}  // namespace
