// Start-up: the title for one timer period, the keyboard set-up and the
// configuration check with its messages.
#include <gtest/gtest.h>

#include <string>

#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using Kind = Outcome::Kind;
using namespace std::chrono_literals;

const std::string kTitleRow = std::string(14, ' ') + "NUMOLOG  VERSION 2.3A";

bool showsTitleAlone(const platform::TextScreen& screen) {
  std::string firstRow = screen.rowText(1);
  firstRow.erase(firstRow.find_last_not_of(' ') + 1);
  if (firstRow != kTitleRow) return false;
  for (int row = 2; row <= 25; ++row) {
    if (screen.rowText(row) != std::string(80, ' ')) return false;
  }
  return true;
}

TEST(StartUp, TitleAloneForOneSecondThenTheMenu) {
  NumoRun run;
  run.configure();
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMenu());

  const auto& shown = run.backend().shown;
  ASSERT_FALSE(shown.empty());
  ASSERT_TRUE(showsTitleAlone(shown.front().screen)) << shown.front().screen.rowText(1);
  const platform::TextScreen& title = shown.front().screen;
  for (int column = 15; column <= 35; ++column) {
    EXPECT_EQ(title.cell(1, column).background, 1) << "column " << column;
    EXPECT_EQ(title.cell(1, column).foreground, 7) << "column " << column;
  }
  EXPECT_EQ(title.cell(1, 36).background, 0);

  // Every screen shown before one second had passed is the title; the
  // menu comes after it.
  for (const auto& frame : shown) {
    if (frame.at < 1000ms) {
      EXPECT_TRUE(showsTitleAlone(frame.screen)) << frame.at.count();
    }
  }
  EXPECT_GE(run.backend().elapsed(), 1000ms);
}

// Start-up alone, to see what it leaves on the screen before the menu
// clears it.
struct StartedUp {
  NumoRun run;
  std::unique_ptr<menu::Numo> numo;
  Outcome outcome;
};

void startUp(StartedUp& s) {
  s.outcome = s.run.run([&s](platform::Pc& pc) {
    s.numo = std::make_unique<menu::Numo>(pc);
    s.numo->startUp();
  });
}

TEST(StartUp, ConfiguredShowsOnlyTheStatusLine) {
  StartedUp s;
  s.run.configure();
  startUp(s);
  ASSERT_EQ(s.outcome.kind, Kind::Ended);
  EXPECT_EQ(s.run.row(1), kTitleRow);
  EXPECT_EQ(s.run.row(24), "Checking Configuration File");
  for (int row = 2; row <= 23; ++row) EXPECT_EQ(s.run.row(row), "") << "row " << row;
  EXPECT_TRUE(s.numo->common.configured);
}

TEST(StartUp, OtherVersionIsReportedAfterTheStatusLine) {
  StartedUp s;
  Configuration config;
  config.version = "VERSION 1.0";
  s.run.configure(config);
  startUp(s);
  ASSERT_EQ(s.outcome.kind, Kind::Ended);
  // The message follows the status text on row 24; ending its line
  // scrolls the screen up by one.
  EXPECT_EQ(s.run.row(23), "Checking Configuration File Configuration file is non current version");
  EXPECT_EQ(s.run.row(24), "");
  EXPECT_FALSE(s.numo->common.configured);
}

TEST(StartUp, MissingFileGivesBothMessages) {
  StartedUp s;
  s.run.keys().type(kGiveUpConfiguration);
  startUp(s);
  ASSERT_EQ(s.outcome.kind, Kind::Ended);
  int noFile = 0;
  int notCurrent = 0;
  for (int row = 1; row <= 24; ++row) {
    const std::string text = s.run.row(row);
    if (text.ends_with(" no Configuration file")) noFile = row;
    if (text == " Configuration file is non current version") notCurrent = row;
  }
  ASSERT_NE(noFile, 0);
  EXPECT_EQ(notCurrent, noFile + 1);
  EXPECT_FALSE(s.numo->common.configured);
}

}  // namespace
}  // namespace numo_test
