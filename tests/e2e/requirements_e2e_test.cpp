// NM2-REQ in a real terminal, on to the analysis: the requirements of a man
// of 30, 180 cm, 80 kg, moderately active, computed and written, the copy
// taken as his manual requirements with the calorie needs changed, back to
// NUMO, and NM2-ANL's one-day report of today shows both in its Manual and
// RDA columns.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <string>

#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

int todayInItsYear() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local.tm_yday + 1;
}

// John, the default person without a password, in an installation that
// keeps kilograms and centimetres; today he ate 2100 calories, weighed
// 81 kg and had 60 g of protein.
void install(const test_support::TempDir& dir) {
  using namespace test_support;
  const std::string noPassword(kStoredBlanks);
  dir.write("NM2-FIG.CNF", configurationBytes({.note = "KGCM1", .masterPassword = noPassword}));
  dir.write("DIET/DIETPRS.PRS",
            personnelBytes("2", kCurrentVersion, {{"John", "Smith", noPassword, "JOHN"}}));
  DataFile data;
  const int today = todayInItsYear();
  data.field(today, 3, 81).field(today, 4, 2100).field(today, 5, 60);
  dir.write("DIET/JOHN.PRS", data.bytes());
}

// A row of the one-day report: the label, then the day's value, the manual
// and the RDA value at columns 40, 50 and 60, each in the number form.
std::string reportRow(std::string label, int day, int manual, int rda) {
  label.resize(39, ' ');
  label += " " + std::to_string(day) + " ";
  label.resize(49, ' ');
  label += " " + std::to_string(manual) + " ";
  label.resize(59, ' ');
  return label + " " + std::to_string(rda);
}

bool shows(const TmuxSession& tmux, const std::string& row) {
  return tmux.screenText().find(row) != std::string::npos;
}

TEST(RequirementsEndToEnd, TheRequirementsWrittenAreTheAnalysisManualAndRdaColumns) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  install(dir);
  TmuxSession::Options options;
  options.directory = dir.path();
  TmuxSession tmux({(kBinDir / "nm2-req").string()}, options);
  ASSERT_TRUE(tmux.waitForText("REQUIREMENTS SECTION")) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("You are now working file on John Smith")) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForText("RDA requirements: not set yet"));

  // The inputs in centimetres and kilograms; a height outside the
  // equations is refused where it is typed.
  tmux.type("2");
  ASSERT_TRUE(tmux.waitForText("Height in centimetres")) << tmux.screenText();
  tmux.type("300\r");
  ASSERT_TRUE(tmux.waitForText("Give a height from 140 to 220 cm")) << tmux.screenText();
  tmux.type("180\r80\r30\rM\r\r3\r1\r");
  ASSERT_TRUE(tmux.waitForText("Write these as your RDA requirements? <Y/N>")) << tmux.screenText();
  EXPECT_TRUE(shows(tmux, "Man of 30, 180 cm, 80 kg, moderately active; RMR by Mifflin-St Jeor"));
  tmux.type("y");

  // The copy into the manual requirements, with the calorie needs changed.
  ASSERT_TRUE(tmux.waitForText("Copy them into your Manual requirements")) << tmux.screenText();
  tmux.type("y");
  ASSERT_TRUE(tmux.waitForText("Manual requirements of John Smith")) << tmux.screenText();
  tmux.type("2500\r");
  tmux.sendKeys({"F10"});
  ASSERT_TRUE(tmux.waitForText("Write these as your Manual requirements? <Y/N>"))
      << tmux.screenText();
  tmux.type("y");
  ASSERT_TRUE(tmux.waitForText("Manual requirements written into JOHN.PRS")) << tmux.screenText();
  EXPECT_TRUE(shows(tmux, "RDA requirements: computed on"));

  // Back to NUMO, on to the analysis and its one-day report of today.
  tmux.type("4");
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();
  tmux.type("2");
  ASSERT_TRUE(tmux.waitForText("ANALYSIS SECTION")) << tmux.screenText();
  tmux.type("5");
  ASSERT_TRUE(tmux.waitForText("Date to Display")) << tmux.screenText();
  tmux.sendKeys({"Enter"});
  ASSERT_TRUE(tmux.waitForText("Hardcopy of one day output?")) << tmux.screenText();
  tmux.type("n");
  ASSERT_TRUE(tmux.waitForText("PRESS ANY KEY")) << tmux.screenText();
  // 1780 x 1.55 = 2759 calories; the Devine weight of 180 cm is 75 kg.
  EXPECT_TRUE(shows(tmux, reportRow("Daily Calories", 2100, 2500, 2759))) << tmux.screenText();
  EXPECT_TRUE(shows(tmux, reportRow("Weight", 81, 75, 75))) << tmux.screenText();
  EXPECT_TRUE(shows(tmux, reportRow("Protein ----------------(G", 60, 56, 56)));
  EXPECT_TRUE(shows(tmux, reportRow("Calcium ----------------(Mg", 0, 1000, 1000)));
  tmux.type(" ");
  ASSERT_TRUE(tmux.waitForText("VIT. D **")) << tmux.screenText();
  EXPECT_TRUE(shows(tmux, reportRow("VIT. D **---------------(IU", 0, 600, 600)))
      << tmux.screenText();

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 0);
}

}  // namespace
