// NM2-ANL in a real terminal: started by NUMO's item 2, its menu shows the
// default person and today's range, and item 8 hands back to NUMO.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <string_view>

#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

// An installation in a directory of its own: NM2-FIG.CNF with John as the
// default person and no passwords, DIET\DIETPRS.PRS and DIET\JOHN.PRS.
class Installation {
 public:
  Installation() {
    using namespace test_support;
    const std::string noPassword(kStoredBlanks);
    dir_.write("NM2-FIG.CNF", configurationBytes({.masterPassword = noPassword}));
    dir_.write("DIET/DIETPRS.PRS",
               personnelBytes("2", kCurrentVersion, {{"John", "Smith", noPassword, "JOHN"}}));
    dir_.write("DIET/JOHN.PRS", DataFile().bytes());
  }
  const fs::path& path() const { return dir_.path(); }

 private:
  test_support::TempDir dir_;
};

// Today as the date editor writes it: " 5 JAN 1990".
std::string todayText() {
  static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return " " + std::to_string(local.tm_mday) + " " +
         kMonths[static_cast<std::size_t>(local.tm_mon)] + " " +
         std::to_string(local.tm_year + 1900);
}

bool showsAnalysisMenu(TmuxSession& tmux) {
  return tmux.waitForText("ANALYSIS SECTION") &&
         tmux.waitForText("You are now working file on John Smith");
}

TEST(AnalysisEndToEnd, ShowsTheDefaultPersonAndTodaysRangeAndEndsCleanlyOnCtrlC) {
  SKIP_WITHOUT_TMUX();
  Installation installation;
  TmuxSession tmux({(kBinDir / "nm2-anl").string()},
                   {.directory = installation.path(), .environment = {}});
  ASSERT_TRUE(showsAnalysisMenu(tmux)) << tmux.screenText();
  const std::string today = todayText();
  EXPECT_TRUE(tmux.waitForText("Analysis: now  " + today + " to " + today)) << tmux.screenText();
  EXPECT_TRUE(tmux.waitForText("on a High resolution monitor"));

  EXPECT_TRUE(tmux.typeAndWaitFor("7", "on a Medium resolution monitor")) << tmux.screenText();

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

TEST(AnalysisEndToEnd, NumoStartsTheAnalysisWhichReturnsToNumo) {
  SKIP_WITHOUT_TMUX();
  if (!fs::exists(kBinDir / "numo")) GTEST_SKIP() << "numo is not built";
  Installation installation;
  TmuxSession tmux({(kBinDir / "numo").string()},
                   {.directory = installation.path(), .environment = {}});
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  ASSERT_TRUE(tmux.typeAndWaitFor("2", "ANALYSIS SECTION")) << tmux.screenText();
  ASSERT_TRUE(showsAnalysisMenu(tmux)) << tmux.screenText();
  const std::string today = todayText();
  EXPECT_TRUE(tmux.waitForText(today + " to " + today)) << tmux.screenText();

  ASSERT_TRUE(tmux.typeAndWaitUntil("8", [](const std::vector<std::string>& rows) {
    return rows.size() >= 5 && rows[4].find("CENTRAL MENU") != std::string::npos;
  })) << tmux.screenText();
}

}  // namespace
