// The typical road in a real terminal, on a demo installation written by
// nm2-data: NUMO's title and menu, the analysis with ALEX's password, a
// range set with the date editor, its averages on the screen beside the
// requirements, back to NUMO and out; and one graph page in the text
// display of the graphics screen.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/person_data_file.hpp"
#include "tests/support/program_run.hpp"
#include "tests/support/report_table.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
namespace person_data = formats::person_data;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

#define SKIP_WITHOUT_PROGRAMS()                                                     \
  SKIP_WITHOUT_TMUX();                                                              \
  for (const char* program : {"numo", "nm2-anl", "nm2-data"}) {                     \
    if (!fs::exists(kBinDir / program)) GTEST_SKIP() << program << " is not built"; \
  }

using test_support::runProgram;

// A calendar day of the wall clock.
struct Day {
  int year;
  int month;  // 1-12
  int day;
  int dayOfYear;  // 1-366
};

Day dayOf(std::tm tm) {
  std::mktime(&tm);  // normalises a day stepped below 1
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_yday + 1};
}

Day todayPlus(int days) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_mday += days;
  local.tm_isdst = -1;
  return dayOf(local);
}

// " 5 JAN 1990", as the date editor writes a date.
std::string dateText(const Day& d) {
  static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  return " " + std::to_string(d.day) + " " + kMonths[static_cast<std::size_t>(d.month - 1)] + " " +
         std::to_string(d.year);
}

using test_support::reportRow;

// The demo person's data file as the formats read it.
class PersonFile {
 public:
  explicit PersonFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    bytes_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  person_data::FieldRecord record(int n) const {
    const std::size_t at = person_data::kRecordLength * static_cast<std::size_t>(n - 1);
    return person_data::FieldRecord::decode(
        {reinterpret_cast<const std::uint8_t*>(bytes_.data()) + at, person_data::kRecordLength});
  }
  // The daily average of field k over the days, rounded to the nearest whole
  // number with halves to the even one, in single precision.
  long average(int k, int first, int last) const {
    float sum = 0;
    for (int d = first; d <= last; ++d) sum += record(d).field[static_cast<std::size_t>(k)];
    return std::lrint(sum / static_cast<float>(last - first + 1));
  }
  int manual(int k) const {
    return record(person_data::kManualRecord).field[static_cast<std::size_t>(k)];
  }
  int rda(int k) const {
    return record(person_data::kRdaRecord).field[static_cast<std::size_t>(k)];
  }

 private:
  std::string bytes_;
};

class TypicalRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_PROGRAMS();
    ASSERT_EQ(runProgram({(kBinDir / "nm2-data").string(), "demo", dir_.path().string()}), 0);
  }

  TmuxSession::Options options(std::vector<std::pair<std::string, std::string>> environment = {}) {
    TmuxSession::Options o;
    o.directory = dir_.path();
    o.environment = std::move(environment);
    return o;
  }

  // The password dialogue of the default person ALEX (shown), answered;
  // then the analysis menu.
  static void enterAlexsPassword(TmuxSession& tmux) {
    ASSERT_TRUE(tmux.typeAndWaitFor("DEMO", "****")) << tmux.screenText();
    EXPECT_EQ(tmux.screenText().find("DEMO"), std::string::npos) << "the password is masked";
    ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "You are now working file on ALEX SAMPLE"))
        << tmux.screenText();
    ASSERT_TRUE(tmux.waitForText("What do you want to do?")) << tmux.screenText();
  }

  static constexpr std::string_view kPasswordScreen =
      "Password protection implemented.  Please put in your password";

  test_support::TempDir dir_;
};

const std::string kNumoTitle = "NUMOLOG  VERSION 2.3A";

TEST_F(TypicalRoad, NumoAnalysisRangeAveragesAndBack) {
  TmuxSession tmux({(kBinDir / "numo").string()}, options());
  tmux.recordOutput();

  // NUMO: the title, then the menu.
  ASSERT_TRUE(tmux.waitForText(kNumoTitle)) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForText("2 - Review your Calorie/Vitamin History"));

  // Item 2 loads the analysis, which asks for ALEX's password.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", kPasswordScreen)) << tmux.screenText();
  enterAlexsPassword(tmux);
  EXPECT_TRUE(tmux.waitForOutput("Loading the program to"));
  const Day today = todayPlus(0);
  EXPECT_TRUE(tmux.waitForText("Analysis: now  " + dateText(today) + " to " + dateText(today)))
      << tmux.screenText();

  // Item 2: the start date three days back with the arrow keys (at most
  // to 1 January: the editor stays in its year), the stop date kept.
  const int stepsBack = std::min(3, today.dayOfYear - 1);
  const Day start = todayPlus(-stepsBack);
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Date to start the analysis")) << tmux.screenText();
  // One step at a time, each shown before the next key.
  for (int back = 1; back <= stepsBack; ++back) {
    const std::string julian = "Which is Julian  " + std::to_string(today.dayOfYear - back);
    ASSERT_TRUE(tmux.sendKeysAndWaitUntil({"Down"}, [&](const std::vector<std::string>& rows) {
      return rows.size() >= 9 && rows[8].ends_with(julian);
    })) << tmux.screenText();
  }
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Last date to include in the analysis"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor(
      {"Enter"}, "Analysis: now  " + dateText(start) + " to " + dateText(today)))
      << tmux.screenText();

  // Item 6 on the screen: the averages beside the requirements, with a
  // pause after Potassium. (The reading of a few days with its progress
  // line is over before the screen is next brought up to date, so the
  // terminal never shows it; the headless tests of the report read it.)
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>")) << tmux.screenText();
  const std::string firstPause = std::string(12, ' ') + " PRESS ANY KEY";
  ASSERT_TRUE(tmux.typeAndWaitUntil("n", [&](const std::vector<std::string>& rows) {
    return rows.size() >= 24 && rows[23] == firstPause;
  })) << tmux.screenText();

  const PersonFile alex(dir_.path() / "PEOPLE" / "ALEX.PRS");
  const int s = start.dayOfYear;
  const int e = today.dayOfYear;
  std::vector<std::string> rows = tmux.screen();
  EXPECT_EQ(rows[5], "Daily average of Calories and Vitamins");
  EXPECT_EQ(rows[7],
            "ALEX SAMPLE" + std::string(39, ' ') + dateText(start) + " to" + dateText(today));
  EXPECT_EQ(rows[9],
            reportRow("Daily Calories", alex.average(4, s, e), alex.manual(1), alex.rda(1)));
  EXPECT_EQ(rows[10], reportRow("Weight", alex.average(3, s, e), alex.manual(4), alex.rda(4)));
  EXPECT_EQ(rows[12], reportRow("Protein ----------------(G", alex.average(5, s, e), alex.manual(5),
                                alex.rda(5)));
  const std::string potassium = reportRow("Potassium --------------(Mg", alex.average(15, s, e),
                                          alex.manual(15), alex.rda(15));
  EXPECT_EQ(rows[22], potassium);

  // The rest of the table runs over the prompt, and the report ends with
  // its own.
  ASSERT_TRUE(tmux.typeAndWaitUntil("x", [&](const std::vector<std::string>& shown) {
    return shown.size() >= 24 && shown[22].starts_with("VIT. D **") && shown[23] == firstPause;
  })) << tmux.screenText();
  rows = tmux.screen();
  ASSERT_GE(rows.size(), 24u);
  EXPECT_EQ(rows[22], reportRow("VIT. D **---------------(IU", alex.average(24, s, e),
                                alex.manual(24), alex.rda(24)));
  EXPECT_EQ(rows[23], firstPause);
  EXPECT_EQ(rows[13], potassium);
  EXPECT_EQ(rows[14].rfind("Sodium -----------------(Mg", 0), 0u) << "the prompt was erased";

  // A key returns to the menu; item 8 to NUMO, which starts again.
  ASSERT_TRUE(tmux.typeAndWaitFor("x", "What do you want to do?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("8", kNumoTitle)) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForOutput("Returning to NUMO Central Menu"));
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  // Item 6 ends the program and leaves the terminal as it was.
  tmux.type("6");
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit())) << tmux.sttyAfterExit();
  EXPECT_FALSE(tmux.alternateScreen());
}

TEST_F(TypicalRoad, AGraphPageInTheTextDisplay) {
  TmuxSession tmux({(kBinDir / "nm2-anl").string()}, options({{"NUMOLOG_GRAPHICS", "text"}}));
  ASSERT_TRUE(tmux.waitForText(kPasswordScreen)) << tmux.screenText();
  enterAlexsPassword(tmux);

  // Every item is chosen at start-up: item 4 draws the calorie balance
  // first, over the month of today's range, and at once reads the next
  // item, whose progress line and prompt stand over the start of the
  // title on row 24.
  const std::string prompt = "Press any key for next (A to Abort)";
  ASSERT_TRUE(tmux.typeAndWaitFor("4", prompt)) << tmux.screenText();
  const std::vector<std::string> rows = tmux.screen();
  ASSERT_GE(rows.size(), 24u);
  // "Differential of Cal In vs Cal Out" stands from column ((640 + 96) / 8
  // - 33) / 2 = 29.5, rounded to 30; the prompt covers columns 1-35.
  const std::string title = "Differential of Cal In vs Cal Out";
  EXPECT_EQ(rows[23], prompt + title.substr(35 - 29)) << tmux.screenText();
  EXPECT_NE(rows[1].find("ALEX SAMPLE"), std::string::npos) << rows[1];

  // "A" ends the run: back at the menu.
  ASSERT_TRUE(tmux.typeAndWaitFor("A", "What do you want to do?")) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForText("You are now working file on ALEX SAMPLE"));

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

}  // namespace
