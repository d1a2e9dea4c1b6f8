// The range-of-days report in a real terminal, printed through the printer
// setting to a file: NM2-ANL's item 6 answered Y for today's range, and the
// file holds the report of today's values.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

std::tm localNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// John, the default person without a password, with entries on today's
// day record and his requirements.
void install(const test_support::TempDir& dir, int today) {
  using namespace test_support;
  const std::string noPassword(kStoredBlanks);
  dir.write("NM2-FIG.CNF", configurationBytes({.masterPassword = noPassword}));
  dir.write("DIET/DIETPRS.PRS",
            personnelBytes("2", kCurrentVersion, {{"John", "Smith", noPassword, "JOHN"}}));
  DataFile data;
  data.field(today, 2, 2500).field(today, 3, 180).field(today, 4, 2100).field(today, 6, -100);
  data.field(DataFile::kManualRecord, 1, 2400).field(DataFile::kRdaRecord, 1, 2200);
  dir.write("DIET/JOHN.PRS", data.bytes());
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Waits until the file holds a whole report (its last row printed).
bool waitForReport(const test_support::TempDir& dir, const std::string& name) {
  const auto deadline = std::chrono::steady_clock::now() + TmuxSession::kDefaultTimeout;
  while (std::chrono::steady_clock::now() < deadline) {
    if (dir.read(name).find("VIT. D **") != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

TEST(ReportEndToEnd, PrintsTheRangeReportIntoThePrinterFile) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  const std::tm now = localNow();
  install(dir, now.tm_yday + 1);
  TmuxSession::Options options;
  options.directory = dir.path();
  options.environment = {{"NUMOLOG_PRINTER", (dir.path() / "printout.txt").string()}};
  TmuxSession tmux({(kBinDir / "nm2-anl").string()}, options);
  ASSERT_TRUE(tmux.waitForText("You are now working file on John Smith")) << tmux.screenText();

  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>")) << tmux.screenText();
  // Printed, then back at the menu.
  EXPECT_TRUE(tmux.typeAndWaitFor("y", "What do you want to do?")) << tmux.screenText();
  ASSERT_TRUE(waitForReport(dir, "printout.txt")) << tmux.screenText();

  static constexpr std::array<const char*, 12> kMonths{"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                                       "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const std::string todayText = " " + std::to_string(now.tm_mday) + " " +
                                kMonths[static_cast<std::size_t>(now.tm_mon)] + " " +
                                std::to_string(now.tm_year + 1900);
  auto twoDigits = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
  const std::string date = twoDigits(now.tm_mon + 1) + "-" + twoDigits(now.tm_mday) + "-" +
                           std::to_string(now.tm_year + 1900);

  const std::vector<std::string> lines = linesOf(dir.read("printout.txt"));
  ASSERT_EQ(lines.size(), 33u) << dir.read("printout.txt");
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1], std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_TRUE(std::regex_match(
      lines[3],
      std::regex("Print Out as of [0-2][0-9]:[0-5][0-9]:[0-5][0-9]   on " + std::string(date))))
      << lines[3];
  EXPECT_EQ(lines[5], "Daily average of Calories and Vitamins");
  EXPECT_EQ(lines[7], "John Smith" + std::string(40, ' ') + todayText + " to" + todayText);
  EXPECT_EQ(lines[8], "");
  EXPECT_EQ(lines[9], "ITEM" + std::string(35, ' ') + "Average   Manual    RDA");
  EXPECT_EQ(lines[10], "Daily Calories" + std::string(25, ' ') + " 2100      2400      2200 ");
  EXPECT_EQ(lines[11], "Weight" + std::string(33, ' ') + " 180       0         0 ");
  EXPECT_EQ(lines[12], "Calories expended" + std::string(22, ' ') + " 2500 ");
  EXPECT_EQ(lines[14],
            "Fat --------------------(G" + std::string(13, ' ') + "-100       0         0 ");

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 0);
}

}  // namespace
