// The central menu as drawn: every row, its colours, and the warnings for a
// configuration that is missing, of another version or not configured.
#include <gtest/gtest.h>

#include <string>

#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using Kind = Outcome::Kind;

// Fills the text with blanks so that whatever is appended starts at column width + 1: with 39,
// "FOOD" lands in column 40 of row 21. A text longer than width would lose its end.
std::string padded(std::string_view text, std::size_t width) {
  std::string result(text);
  result.resize(width, ' ');
  return result;
}

TEST(MenuScreen, ConfiguredMenuRowByRow) {
  NumoRun run;
  run.configure();
  // No key is scripted, so the run stops with the menu waiting for input, and the screen it left
  // can be read.
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);

  // Screen rows count from 1, so entry 0 is a filler and rows[8] is item 1. Row 12 stays blank
  // because there is no item 5.
  const std::array<std::string, 26> rows{
      "",
      std::string(14, ' ') + "NUMOLOG VERSION 2.3A",
      "",
      "",
      "",
      std::string(19, ' ') + "CENTRAL MENU",
      "",
      "",
      "  1 - Put In Your Activities and Meals",
      "  2 - Review your Calorie/Vitamin History",
      "  3 - Add Foods to the Food Data Files",
      "  4 - Determine Your Daily Requirements",
      "",
      "  6 - Terminate (stop) the Program",
      padded("  7 - Descriptions of the different sections", 49) + "<-----",
      "  8 - Utilities Section (file location, set data to zero, etc)",
      "",
      "RED indicates a warning",
      "GREEN indicates a Hot Key. NO RETURN required",
      "",
      "NUMOLOG will look for data files in the following directories",
      padded("PEOPLE C:\\DIET\\", 39) + "FOOD C:\\FOOD\\",
      padded("Use dedicated arrow pad", 26) + "NUM Lock On",
      padded("    F2 change arrow pad", 26) + "CAPS Lock off",
      "",
      "",
  };
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(run.row(row), rows[row]) << "row " << row;

  EXPECT_TRUE(colouredAs(run, 1, 15, 34, 7, 1));
  EXPECT_TRUE(colouredAs(run, 1, 35, 36, 7, 0));
  EXPECT_TRUE(colouredAs(run, 5, 20, 31, 7, 1));
  // Columns 1 to 38 are the whole text with its two leading blanks. highlightedItem in the harness
  // looks at column 1, so it relies on those blanks being coloured too.
  EXPECT_TRUE(colouredAs(run, 8, 1, 38, 4, 6)) << "item 1 is highlighted, digit included";
  EXPECT_TRUE(colouredAs(run, 8, 39, 40, 7, 0)) << "the highlight ends with the text";
  // Rows of items 2 to 4 and 6 to 8. Column 1 shows that the highlight is absent, column 3 is the
  // digit, and columns 6 to 20 reach into the description.
  for (int row : {9, 10, 11, 13, 14, 15}) {
    EXPECT_TRUE(colouredAs(run, row, 1, 1, 7, 0));
    EXPECT_TRUE(colouredAs(run, row, 3, 3, 2, 0)) << "the item number is green";
    EXPECT_TRUE(colouredAs(run, row, 6, 20, 7, 0));
  }
  EXPECT_TRUE(colouredAs(run, 14, 50, 55, 14, 0, true)) << "the arrow blinks in yellow";
  EXPECT_TRUE(colouredAs(run, 17, 1, 3, 4, 0));
  EXPECT_TRUE(colouredAs(run, 17, 4, 23, 7, 0));
  EXPECT_TRUE(colouredAs(run, 18, 1, 5, 2, 0));
  EXPECT_TRUE(colouredAs(run, 18, 6, 45, 7, 0));
  EXPECT_TRUE(colouredAs(run, 21, 1, 52, 7, 0));
  EXPECT_TRUE(colouredAs(run, 22, 1, 23, 5, 0));
  EXPECT_TRUE(colouredAs(run, 22, 27, 37, 11, 0));
  EXPECT_TRUE(colouredAs(run, 23, 5, 23, 5, 0));
  EXPECT_TRUE(colouredAs(run, 23, 27, 39, 11, 0));
}

// How the configuration is set up, and what rows 19 to 21 and the
// highlight then show.
struct WarningCase {
  std::string name;
  // When false, config is ignored and no file is written; the run then has to get past the prompt
  // for the missing file.
  bool fileThere;
  Configuration config;
  std::string row19, row20, row21;
  int highlighted;
};

// These 63 characters set the width of the warning on rows 19 and 20. kWarning2 has 43, and the
// coloured blanks after it hide the rest of the 61-character directories line that row 20
// otherwise shows.
const std::string kWarning1 = "The program has not been configured.  It will be unable to find";
const std::string kWarning2 = "                   the required data files.";
// At 35 characters it covers the people part of row 21 and stops short of column 40, where the
// food part starts. The expected rows therefore add four blanks before "FOOD".
const std::string kWarning3 = "          PLEASE RUN  8, Utilities.";

class MenuWarnings : public ::testing::TestWithParam<WarningCase> {};

TEST_P(MenuWarnings, RowsNineteenToTwentyOneAndTheHighlight) {
  const WarningCase& c = GetParam();
  NumoRun run;
  if (c.fileThere) run.configure(c.config);
  // Both keys are queued before the run, one for the disk prompt and one for the warning screen.
  // Without them the run would end before the menu is drawn.
  if (!c.fileThere) run.keys().type(kGiveUpConfiguration);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMenu());

  EXPECT_EQ(run.row(19), c.row19);
  EXPECT_EQ(run.row(20), c.row20);
  EXPECT_EQ(run.row(21), c.row21);
  EXPECT_EQ(run.highlightedItem(), c.highlighted);
  if (c.highlighted == 8) {
    EXPECT_TRUE(colouredAs(run, 19, 1, 63, 4, 7));
    EXPECT_TRUE(colouredAs(run, 20, 1, 63, 4, 7));
    EXPECT_TRUE(colouredAs(run, 21, 1, 35, 4, 7));
    EXPECT_TRUE(colouredAs(run, 21, 36, 44, 7, 0)) << "what lies beyond the warning stays";
  }
}

// Version and directories keep their defaults, and the file is still used: the warning appears,
// yet row 21 goes on naming the food directory.
Configuration notConfigured() {
  Configuration config;
  config.status = "SYSTEM NOT CONFIGURED";
  return config;
}

// With another major number the directories in the file are not shown, so row 21 has "FOOD" with
// nothing after it.
Configuration otherVersion() {
  Configuration config;
  config.version = "VERSION 3.0";
  return config;
}

// Differs from 2.3A only behind the major number, which brings no warning.
Configuration minorVersion() {
  Configuration config;
  config.version = "VERSION 2.1B";
  return config;
}

Configuration longPeopleDirectory() {
  Configuration config;
  // "PEOPLE " and it fill columns 1 to 39: the food part still starts at
  // column 40 of the same row.
  config.peopleDir = "C:\\NUMOLOG\\DATA\\PEOPLE\\FAMILY\\X\\";
  return config;
}

INSTANTIATE_TEST_SUITE_P(
    Configurations, MenuWarnings,
    ::testing::Values(
        WarningCase{"Configured",
                    true,
                    {},
                    "",
                    "NUMOLOG will look for data files in the following directories",
                    padded("PEOPLE C:\\DIET\\", 39) + "FOOD C:\\FOOD\\",
                    1},
        WarningCase{"OtherMinorVersionIsCurrent", true, minorVersion(), "",
                    "NUMOLOG will look for data files in the following directories",
                    padded("PEOPLE C:\\DIET\\", 39) + "FOOD C:\\FOOD\\", 1},
        WarningCase{"NotConfigured", true, notConfigured(), kWarning1, kWarning2,
                    kWarning3 + "    FOOD C:\\FOOD\\", 8},
        WarningCase{"OtherVersion", true, otherVersion(), kWarning1, kWarning2,
                    kWarning3 + "    FOOD", 8},
        WarningCase{"FileMissing", false, {}, kWarning1, kWarning2, kWarning3 + "    FOOD", 8},
        WarningCase{"LongPeopleDirectory", true, longPeopleDirectory(), "",
                    "NUMOLOG will look for data files in the following directories",
                    "PEOPLE C:\\NUMOLOG\\DATA\\PEOPLE\\FAMILY\\X\\FOOD C:\\FOOD\\", 1}),
    [](const auto& p) { return p.param.name; });

// The people part takes column 40 itself, so the food part can't start there on row 21 and goes to
// column 40 of row 22. One character less, as in longPeopleDirectory, and both fit on row 21.
TEST(MenuScreen, LongPeopleDirectoryPushesFoodToColumnFortyOfTheNextRow) {
  NumoRun run;
  Configuration config;
  config.peopleDir = "C:\\NUMOLOG\\DATA\\PEOPLE\\FAMILY\\XY\\";  // 40 columns with "PEOPLE "
  run.configure(config);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(21), "PEOPLE C:\\NUMOLOG\\DATA\\PEOPLE\\FAMILY\\XY\\");
  // Row 22 also carries the arrow pad hint from column 1, so just the 13 columns of the food part
  // are read.
  EXPECT_EQ(run.text(22, 40, 13), "FOOD C:\\FOOD\\");
}

// The hint lines come from the lock states read at each drawing; a request
// to change a lock key blinks.
struct HintCase {
  std::string name;
  platform::headless::Options options;
  // One F2 press for each '2'; other characters are passed over.
  std::string keys;
  std::string row22, row23;
  int numLockRequest;   // 0 or the first column of a blinking request on row 22
  int capsLockRequest;  // the same on row 23
};

class MenuHints : public ::testing::TestWithParam<HintCase> {};

TEST_P(MenuHints, RowsTwentyTwoAndTwentyThree) {
  const HintCase& c = GetParam();
  // Lock states and keyboard type belong to the back end, which NumoRun builds in its constructor,
  // so they are handed over here and not with the configuration.
  NumoRun run(c.options);
  run.configure();
  for (char key : c.keys) {
    if (key == '2') run.keys().press(platform::NamedKey::F2);
  }
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(22), c.row22);
  EXPECT_EQ(run.row(23), c.row23);
  if (c.numLockRequest) {
    EXPECT_TRUE(colouredAs(run, 22, 27, 37, 11, 0, true));
  }
  if (c.capsLockRequest) {
    EXPECT_TRUE(colouredAs(run, 23, 27, 37, 11, 0, true));
  }
}

// An empty optional leaves a lock state unknown. The hint then names the wanted state plainly,
// without a blinking request.
platform::headless::Options locks(std::optional<bool> numLock, std::optional<bool> capsLock,
                                  bool enhanced = true) {
  platform::headless::Options options;
  options.numLock = numLock;
  options.capsLock = capsLock;
  options.enhancedKeyboard = enhanced;
  return options;
}

// The dedicated pad wants Num Lock on, the numeric pad wants it off, and Caps Lock is wanted off
// with both. With locks(true, false) the first drawing requests nothing; F2 then switches to the
// numeric pad, and the redrawn row 22 blinks "Please Put Num Lock Off".
INSTANTIATE_TEST_SUITE_P(
    LockStates, MenuHints,
    ::testing::Values(HintCase{"DedicatedPadNumLockOff", locks(false, false), "",
                               padded("Use dedicated arrow pad", 26) + "Please put NUM Lock On",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 27, 0},
                      HintCase{"CapsLockOn", locks(true, true), "",
                               padded("Use dedicated arrow pad", 26) + "NUM Lock On",
                               padded("    F2 change arrow pad", 26) + "Please put CAPS Lock off",
                               0, 27},
                      HintCase{"F2ToNumericPadWithNumLockOn", locks(true, false), "2",
                               padded("Use arrows on Numeric Pad", 26) + "Please Put Num Lock Off",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 27, 0},
                      HintCase{"F2ToNumericPadUnknownLocks", locks({}, {}), "2",
                               padded("Use arrows on Numeric Pad", 26) + "Num Lock Off",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 0, 0},
                      HintCase{"F2TwiceBackToDedicatedPad", locks({}, {}), "22",
                               padded("Use dedicated arrow pad", 26) + "NUM Lock On",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 0, 0},
                      HintCase{"KeyboardWithoutDedicatedPad", locks(false, false, false), "",
                               padded("Use arrows on Numeric Pad", 26) + "Num Lock Off",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 0, 0},
                      HintCase{"F2KeepsNumericPadWithoutDedicatedPad", locks(false, false, false),
                               "2", padded("Use arrows on Numeric Pad", 26) + "Num Lock Off",
                               padded("    F2 change arrow pad", 26) + "CAPS Lock off", 0, 0}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace numo_test
