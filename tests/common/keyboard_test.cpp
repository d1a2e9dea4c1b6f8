// The calendar tables, the keyboard set-up with its traps, the key waits,
// the hint lines and the status line.
#include <gtest/gtest.h>

#include "module_fixture.hpp"

namespace common {
namespace {

using platform::KeyEvent;
using platform::NamedKey;
using platform::headless::Outcome;
using module_test::ModuleRun;
using module_test::ModuleSetup;

ModuleSetup withKeyboard(bool enhanced, std::optional<bool> numLock = {},
                         std::optional<bool> capsLock = {}) {
  ModuleSetup setup;
  setup.options.enhancedKeyboard = enhanced;
  setup.options.numLock = numLock;
  setup.options.capsLock = capsLock;
  return setup;
}

// A cursor key from a given pad in a given lock state.
KeyEvent cursorKey(NamedKey key, bool dedicatedPad, bool numLock, bool capsLock = false) {
  KeyEvent event = platform::keyFor(key);
  event.dedicatedPad = dedicatedPad;
  event.numLock = numLock;
  event.capsLock = capsLock;
  return event;
}

void startKeyboard(CommonModule& m) {
  m.readKeyboardState();
  m.chooseArrowPadMode();
  m.setUpKeys();
}

TEST(CalendarTables, LoadedAsListed) {
  ModuleRun r;
  r.run([&] {
    r.pc.print("old text");
    r.module.loadCalendarTables();
  });
  const CommonModule& m = r.module;
  EXPECT_EQ(m.monthAbbrevText, "   JAN FEB MAR APR MAY JUN JUL AUG SEP OCT NOV DEC");
  EXPECT_EQ(m.monthAbbrevText.substr(4 * 12 - 1, 3), "DEC");
  EXPECT_EQ(m.monthAbbrevText.substr(4 * 1 - 1, 3), "JAN");
  EXPECT_EQ(m.monthName[1], "JAN");
  EXPECT_EQ(m.monthName[12], "DEC");
  EXPECT_EQ(m.monthName[13], "JAN");
  EXPECT_EQ(m.monthLength,
            (OneBasedArray<int, 12>(std::array{31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31})));
  EXPECT_EQ(m.weekdayName[1], "SUNDAY");
  EXPECT_EQ(m.weekdayName[4], "WEDNESDAY");
  EXPECT_EQ(m.weekdayName[7], "SATURDAY");
  EXPECT_EQ(r.row(1), "") << "the screen is cleared";
}

TEST(KeyboardState, ReadFromTheBiosBytes) {
  struct Case {
    bool enhanced;
    bool numLock;
    bool capsLock;
    bool enhancedKeyboard;
    bool numLockOn;
    bool capsLockOn;
    bool arrowPadMode;
  };
  const Case cases[] = {
      {true, true, false, true, true, false, true},
      {true, false, true, true, false, true, true},
      {false, false, false, false, false, false, false},
      {false, true, true, false, true, true, false},
  };
  for (const Case& c : cases) {
    ModuleRun r(withKeyboard(c.enhanced, c.numLock, c.capsLock));
    r.run([&] {
      r.module.readKeyboardState();
      r.module.chooseArrowPadMode();
    });
    SCOPED_TRACE(::testing::Message() << c.enhanced << c.numLock << c.capsLock);
    EXPECT_EQ(r.module.enhancedKeyboard, c.enhancedKeyboard);
    EXPECT_EQ(r.module.numLockOn, c.numLockOn);
    EXPECT_EQ(r.module.capsLockOn, c.capsLockOn);
    EXPECT_EQ(r.module.arrowPadMode, c.arrowPadMode);
  }
}

TEST(KeyboardState, ChooseArrowPadModeFollowsTheKeyboard) {
  ModuleRun r;
  r.module.enhancedKeyboard = false;
  r.module.arrowPadMode = true;
  r.module.chooseArrowPadMode();
  EXPECT_FALSE(r.module.arrowPadMode);
  r.module.enhancedKeyboard = true;
  r.module.chooseArrowPadMode();
  EXPECT_TRUE(r.module.arrowPadMode);
}

// Each trapped key leaves its code and step; the key after it is read.
TEST(KeyTraps, EachKeyLeavesItsValues) {
  struct Case {
    NamedKey key;
    TrappedKey lastTrappedKey;
    int verticalStep;
    int horizontalStep;
    bool selectionComplete;
  };
  const Case cases[] = {
      {NamedKey::F7, TrappedKey::F7, 0, 0, false},
      {NamedKey::F10, TrappedKey::F10, 0, 0, true},
      {NamedKey::Up, TrappedKey::Up, -1, 0, false},
      {NamedKey::Down, TrappedKey::Down, +1, 0, false},
      {NamedKey::Left, TrappedKey::Left, 0, -1, false},
      {NamedKey::Right, TrappedKey::Right, 0, +1, false},
      {NamedKey::PgUp, TrappedKey::PgUp, 0, 0, false},
      {NamedKey::PgDn, TrappedKey::PgDn, 0, 0, false},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.backend.press(c.key).type("x");
    r.run([&] {
      startKeyboard(r.module);
      r.module.waitForKey();
    });
    SCOPED_TRACE(static_cast<int>(c.lastTrappedKey));
    EXPECT_EQ(r.module.pressedKey, "X") << "the trapped key never reaches the keyboard buffer";
    EXPECT_EQ(r.module.lastTrappedKey, c.lastTrappedKey);
    EXPECT_EQ(r.module.verticalStep, c.verticalStep);
    EXPECT_EQ(r.module.horizontalStep, c.horizontalStep);
    EXPECT_EQ(r.module.selectionComplete, c.selectionComplete);
  }
}

TEST(KeyTraps, HandlersOnlyOverwrite) {
  ModuleRun r;
  r.backend.press(NamedKey::Up).press(NamedKey::Left).press(NamedKey::F7).type("x");
  r.run([&] {
    startKeyboard(r.module);
    r.module.waitForKey();
  });
  EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::F7);
  EXPECT_EQ(r.module.verticalStep, -1);
  EXPECT_EQ(r.module.horizontalStep, -1);
}

TEST(KeyTraps, SetUpSwitchesOffEveryOtherTrap) {
  ModuleRun r;
  bool f1Trapped = false;
  r.backend.press(NamedKey::F1).press(NamedKey::F3);
  r.run([&] {
    r.pc.onKey(1, [&] { f1Trapped = true; });
    r.pc.keyOn(1);
    startKeyboard(r.module);
    r.module.waitForKey();
    EXPECT_EQ(r.module.pressedKey, std::string("\0;", 2)) << "F1 arrives as an extended key";
    r.module.waitForKey();
    EXPECT_EQ(r.module.pressedKey, std::string("\0=", 2));
  });
  EXPECT_FALSE(f1Trapped);
}

TEST(KeyTraps, DedicatedPadNeedsNumLockOnAndCapsLockOff) {
  struct Case {
    KeyEvent key;
    bool trapped;
  };
  const Case cases[] = {
      {cursorKey(NamedKey::Up, true, true), true},
      {cursorKey(NamedKey::Up, true, false), false},         // NUM Lock off
      {cursorKey(NamedKey::Down, true, true, true), false},  // CAPS Lock on
      {cursorKey(NamedKey::PgDn, false, false), false},      // the numeric pad
  };
  for (const Case& c : cases) {
    ModuleRun r(withKeyboard(true, true, false));
    r.backend.press(c.key).type("x");
    r.run([&] {
      startKeyboard(r.module);
      r.module.waitForKey();
      if (!c.trapped) r.module.waitForKey();
    });
    EXPECT_TRUE(r.module.arrowPadMode);
    EXPECT_EQ(r.module.lastTrappedKey != TrappedKey::None, c.trapped) << int(c.key.scanCode);
    EXPECT_EQ(r.module.pressedKey, "X");
  }
}

TEST(KeyTraps, NumericPadNeedsBothLocksOff) {
  struct Case {
    KeyEvent key;
    bool trapped;
  };
  const Case cases[] = {
      {cursorKey(NamedKey::Left, false, false), true},
      {cursorKey(NamedKey::Left, false, true), false},          // NUM Lock on
      {cursorKey(NamedKey::Right, false, false, true), false},  // CAPS Lock on
      {cursorKey(NamedKey::Left, true, true), false},           // the dedicated pad
  };
  for (const Case& c : cases) {
    ModuleRun r(withKeyboard(false, false, false));
    r.backend.press(c.key).type("x");
    r.run([&] {
      startKeyboard(r.module);
      r.module.waitForKey();
      if (!c.trapped) r.module.waitForKey();
    });
    EXPECT_FALSE(r.module.arrowPadMode);
    EXPECT_EQ(r.module.lastTrappedKey != TrappedKey::None, c.trapped) << int(c.key.scanCode);
  }
}

TEST(F2, TogglesThePadOnAnEnhancedKeyboard) {
  ModuleRun r(withKeyboard(true, true, false));
  std::vector<bool> modes;
  r.backend.press(NamedKey::F2).type("a").press(NamedKey::F2).type("b");
  r.run([&] {
    startKeyboard(r.module);
    modes.push_back(r.module.arrowPadMode);
    for (int i = 0; i < 2; ++i) {
      r.module.waitForKey();
      modes.push_back(r.module.arrowPadMode);
      EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::F2);
      r.module.lastTrappedKey = TrappedKey::None;
    }
  });
  EXPECT_EQ(modes, (std::vector<bool>{true, false, true}));
}

TEST(F2, SetsUpTheKeysOfTheNewPad) {
  ModuleRun r(withKeyboard(true, false, false));
  r.backend.press(NamedKey::F2)
      .press(cursorKey(NamedKey::Up, true, true))      // the dedicated pad is no longer trapped
      .press(cursorKey(NamedKey::Down, false, false))  // the numeric pad is
      .type("x");
  r.run([&] {
    startKeyboard(r.module);
    r.module.waitForKey();
    EXPECT_EQ(r.module.pressedKey, std::string("\0H", 2));
    r.module.waitForKey();
  });
  EXPECT_FALSE(r.module.arrowPadMode);
  EXPECT_EQ(r.module.pressedKey, "X");
  EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::Down);
  EXPECT_EQ(r.module.verticalStep, +1);
}

TEST(F2, KeepsTheNumericPadWithoutAnEnhancedKeyboard) {
  ModuleRun r(withKeyboard(false, false, false));
  r.backend.press(NamedKey::F2).press(cursorKey(NamedKey::Up, false, false)).type("x");
  r.run([&] {
    startKeyboard(r.module);
    r.module.waitForKey();
  });
  EXPECT_FALSE(r.module.arrowPadMode);
  EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::Up) << "the numeric pad is still trapped";
}

TEST(WaitForKey, ReturnsTheKeyUpperCased) {
  struct Case {
    KeyEvent key;
    std::string pressed;
  };
  const Case cases[] = {
      {platform::charKey('q'), "Q"},
      {platform::charKey('Q'), "Q"},
      {platform::charKey('1'), "1"},
      {platform::charKey('{'), "{"},
      {platform::keyFor(NamedKey::Home), std::string("\0G", 2)},
      {platform::keyFor(NamedKey::Enter), "\r"},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.backend.press(c.key);
    r.run([&] { r.module.waitForKey(); });
    EXPECT_EQ(r.module.pressedKey, c.pressed);
  }
}

TEST(WaitForKey, CtrlCEndsTheProgram) {
  for (const bool yesNo : {false, true}) {
    ModuleRun r;
    r.backend.press(NamedKey::CtrlC).type("y");
    bool returned = false;
    const Outcome outcome = r.run([&] {
      if (yesNo) {
        r.module.waitForYesNo();
      } else {
        r.module.waitForKey();
      }
      returned = true;
    });
    EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
    EXPECT_FALSE(returned);
    EXPECT_EQ(r.backend.keysLeft(), 1u);
  }
}

TEST(WaitForKey, PromptAtColumn13) {
  ModuleRun r;
  r.backend.type("x").type("y");
  r.run([&] {
    r.pc.print("Done");
    r.module.waitForKeyWithPrompt();
    r.pc.locate(5, 20);
    r.pc.print("Past it");
    r.module.waitForKeyWithPrompt();
  });
  EXPECT_EQ(r.row(1), "Done         PRESS ANY KEY");
  EXPECT_EQ(r.row(5), std::string(19, ' ') + "Past it");
  EXPECT_EQ(r.row(6), std::string(12, ' ') + " PRESS ANY KEY");
  EXPECT_EQ(r.module.pressedKey, "Y");
}

TEST(WaitForYesNo, WaitsForYesNoOrEnter) {
  struct Case {
    std::string keys;
    std::string answer;
    std::size_t keysLeft;
  };
  const Case cases[] = {
      {"Xy!", "Y", 1},
      {"N", "N", 0},
      {"q7\r", "\r", 0},
      {"n", "N", 0},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.backend.type(c.keys);
    r.run([&] { r.module.waitForYesNo(); });
    EXPECT_EQ(r.module.yesNoAnswer, c.answer) << c.keys;
    EXPECT_EQ(r.backend.keysLeft(), c.keysLeft) << c.keys;
  }
}

// One hint text at a row and column, and its colours.
struct Hint {
  int row;
  int column;
  std::string text;
  int foreground;  // 16 more when blinking
};

void expectHint(const ModuleRun& r, const Hint& hint) {
  const std::string rowText = r.pc.textScreen().rowText(hint.row);
  EXPECT_EQ(rowText.substr(hint.column - 1, hint.text.size()), hint.text)
      << "row " << hint.row << ": " << rowText;
  for (std::size_t i = 0; i < hint.text.size(); ++i) {
    const platform::Cell& cell = r.cell(hint.row, hint.column + static_cast<int>(i));
    ASSERT_EQ(module_test::foregroundOf(cell), hint.foreground)
        << hint.text << " at column " << hint.column + static_cast<int>(i);
    ASSERT_EQ(cell.background, 0);
  }
}

TEST(KeyboardHints, RowsColoursAndRequests) {
  struct Case {
    HintRows rows;
    bool arrowPadMode;
    bool numLockOn;
    bool capsLockOn;
    std::vector<Hint> hints;
  };
  const Case cases[] = {
      {kAnalysisHintRows,
       true,
       true,
       false,
       {{20, 1, "Use dedicated arrow pad", 5},
        {21, 5, "F2 change arrow pad", 5},
        {21, 27, "NUM Lock On", 11},
        {20, 27, "CAPS Lock off", 11}}},
      {kAnalysisHintRows,
       true,
       false,
       false,
       {{21, 27, "Please put NUM Lock On", 27}, {20, 27, "CAPS Lock off", 11}}},
      {kAnalysisHintRows,
       false,
       true,
       false,
       {{20, 1, "Use arrows on Numeric Pad", 6},
        {21, 5, "F2 change arrow pad", 5},
        {21, 27, "Please Put Num Lock Off", 27}}},
      {kAnalysisHintRows,
       false,
       false,
       true,
       {{21, 27, "Num Lock Off", 11}, {20, 27, "Please put CAPS Lock off", 27}}},
      {kCentralMenuHintRows,
       true,
       true,
       true,
       {{22, 1, "Use dedicated arrow pad", 5},
        {23, 5, "F2 change arrow pad", 5},
        {22, 27, "NUM Lock On", 11},
        {23, 27, "Please put CAPS Lock off", 27}}},
      {kCentralMenuHintRows,
       false,
       false,
       false,
       {{22, 1, "Use arrows on Numeric Pad", 6},
        {22, 27, "Num Lock Off", 11},
        {23, 27, "CAPS Lock off", 11}}},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.module.arrowPadMode = c.arrowPadMode;
    r.module.numLockOn = c.numLockOn;
    r.module.capsLockOn = c.capsLockOn;
    r.run([&] { r.module.showKeyboardHints(c.rows); });
    SCOPED_TRACE(::testing::Message() << c.arrowPadMode << c.numLockOn << c.capsLockOn);
    for (const Hint& hint : c.hints) expectHint(r, hint);
  }
}

TEST(KeyboardHints, OnlyTheLinesOfTheMode) {
  ModuleRun r;
  r.module.arrowPadMode = true;
  r.module.numLockOn = true;
  r.run([&] { r.module.showKeyboardHints(kAnalysisHintRows); });
  EXPECT_EQ(r.row(20), "Use dedicated arrow pad   CAPS Lock off");
  EXPECT_EQ(r.row(21), "    F2 change arrow pad   NUM Lock On");

  ModuleRun n;
  n.module.arrowPadMode = false;
  n.module.numLockOn = false;
  n.run([&] { n.module.showKeyboardHints(kCentralMenuHintRows); });
  EXPECT_EQ(n.row(22), "Use arrows on Numeric Pad Num Lock Off");
  EXPECT_EQ(n.row(23), "    F2 change arrow pad   CAPS Lock off");
}

TEST(StatusLine, Row24ClearedThenTheMessage) {
  ModuleRun r;
  r.run([&] {
    r.pc.locate(1, 1);
    r.pc.print("Title");
    r.pc.locate(24, 1);
    r.pc.print(std::string(79, 'x'));
    r.module.showStatus("Checking Configuration File");
  });
  EXPECT_EQ(r.row(24), "Checking Configuration File");
  EXPECT_EQ(r.row(1), "Title") << "nothing scrolled";
  EXPECT_EQ(r.pc.cursorRow(), 24);
  EXPECT_EQ(r.pc.cursorColumn(), 28);
}

}  // namespace
}  // namespace common
