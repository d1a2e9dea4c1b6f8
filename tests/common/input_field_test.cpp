// inputField: what it returns, what it shows, and when it gives way.
#include <gtest/gtest.h>

#include "module_fixture.hpp"

namespace common {
namespace {

using module_test::ModuleRun;
using module_test::ModuleSetup;
using platform::KeyEvent;
using platform::NamedKey;
using platform::headless::Outcome;

KeyEvent k(NamedKey key) {
  return platform::keyFor(key);
}

struct Field {
  int maxLength;
  int stopWhenFull;
  int numberMode;
  std::string exitKeys;
  bool upperCase;
};

// The password field's settings unless told otherwise.
Field field(int maxLength = 8, int stopWhenFull = 1, int numberMode = 0, std::string exitKeys = "",
            bool upperCase = true) {
  return {maxLength, stopWhenFull, numberMode, std::move(exitKeys), upperCase};
}

struct Typed {
  std::string entry;
  int numberError = -1;  // -1: untouched
  Outcome outcome;
};

// Types `text` (one key per character) after `before`, then runs the field
// at row 5, column 31 with the keyboard set up.
Typed type(ModuleRun& r, const Field& f, std::string_view text,
           const std::vector<KeyEvent>& before = {}) {
  for (const KeyEvent& key : before) r.backend.press(key);
  r.backend.type(text);
  Typed typed;
  typed.outcome = r.run([&] {
    r.module.readKeyboardState();
    r.module.chooseArrowPadMode();
    r.module.setUpKeys();
    r.pc.locate(5, 31);
    r.module.inputField(typed.entry, f.maxLength, f.stopWhenFull, f.numberMode, typed.numberError,
                        f.exitKeys, f.upperCase);
  });
  return typed;
}

std::string fieldOnScreen(const ModuleRun& r) {
  const std::string row = r.row(5);
  return row.size() > 30 ? row.substr(30) : "";
}

TEST(InputField, TextModeReturns) {
  struct Case {
    const char* what;
    Field field;
    std::string keys;
    std::string entry;
    std::string shown;
    std::size_t keysLeft;
  };
  const Case cases[] = {
      {"Enter at once", field(), "\r", "", "", 0},
      {"upper-cased", field(), "abc\r", "ABC", "ABC", 0},
      {"as typed", field(8, 1, 0, "", false), "aBc\r", "aBc", "aBc", 0},
      {"full field ends at the next key", field(), "abcdefghij", "ABCDEFGH", "ABCDEFGH", 1},
      {"Enter before the limit", field(), "abc\rd", "ABC", "ABC", 1},
      {"limit without stopWhenFull has no effect", field(2, 0), "abcd\r", "ABCD", "ABCD", 0},
      {"Backspace erases", field(), "ab\b\rx", "A", "A", 1},
      {"Backspace on nothing is ignored", field(), "ab\b\b\bc\r", "C", "C", 0},
      {"Backspace in a full field", field(2), "ab\bc\r", "AC", "AC", 0},
      {"Escape discards what was typed", field(),
       "12\x1b"
       "3",
       "\x1b", "12", 1},
      {"control keys are ignored", field(),
       "a\x01\x07"
       "b\r",
       "AB", "AB", 0},
      {"exit keys count only in number mode", field(8, 1, 0, "A"), "ab\r", "AB", "AB", 0},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    const Typed typed = type(r, c.field, c.keys);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(typed.entry, c.entry);
    EXPECT_EQ(typed.numberError, -1) << "untouched in text mode";
    EXPECT_EQ(fieldOnScreen(r), c.shown);
    EXPECT_EQ(r.backend.keysLeft(), c.keysLeft);
  }
}

TEST(InputField, BackspaceMovesTheCursorBack) {
  ModuleRun r;
  r.backend.type("ab").press(NamedKey::Backspace);
  r.run([&] {
    r.pc.locate(5, 31);
    std::string entry;
    int error = 0;
    r.module.inputField(entry, 8, 1, 0, error, "", true);
  });
  EXPECT_EQ(fieldOnScreen(r), "A");
  EXPECT_EQ(r.pc.cursorColumn(), 32);
}

TEST(InputField, NumberMode) {
  struct Case {
    std::string keys;
    std::string entry;
    int numberError;
  };
  const Case cases[] = {
      {"\r", "", 0},           {"-1.25\r", "-1.25", 0},
      {"12.5\r", "12.5", 0},   {".5\r", ".5", 0},
      {"1-2\r", "1-2", 1},     {"--1\r", "--1", 1},
      {"1.2.3\r", "1.2.3", 1}, {"1.234\r", "1.234", 1},
      {"1/a2 x\r", "12", 0},  // a slash, letters and blanks are ignored
  };
  for (const Case& c : cases) {
    ModuleRun r;
    const Typed typed = type(r, field(8, 0, 1), c.keys);
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(typed.entry, c.entry);
    EXPECT_EQ(typed.numberError, c.numberError);
  }
}

TEST(InputField, NumberModeLimitAndExitKeys) {
  ModuleRun full;
  const Typed limited = type(full, field(3, 0, 1), "1.234");
  EXPECT_EQ(limited.entry, "1.2");
  EXPECT_EQ(limited.numberError, 0);
  EXPECT_EQ(full.backend.keysLeft(), 1u) << "the fourth key ended the entry and was dropped";

  ModuleRun stops;
  const Typed stopped = type(stops, field(3, 1, 1), "1-23");
  EXPECT_EQ(stopped.entry, "1-2");
  EXPECT_EQ(stopped.numberError, -1) << "stopWhenFull returns before the check";

  ModuleRun exits;
  const Typed exited = type(exits, field(8, 1, 1, "AQ"), "12q");
  EXPECT_EQ(exited.entry, "Q");
  EXPECT_EQ(fieldOnScreen(exits), "12");
}

TEST(InputField, TrappedKeyEndsTheEntry) {
  ModuleRun r;
  const Typed typed = type(r, field(), "", {platform::charKey('1'), k(NamedKey::Up)});
  EXPECT_EQ(typed.outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(typed.entry, "1");
  EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::Up);
}

TEST(InputField, UntrappedArrowIsIgnored) {
  ModuleSetup setup;
  setup.options.numLock = true;
  ModuleRun r(setup);
  KeyEvent up = k(NamedKey::Up);
  up.dedicatedPad = true;
  up.numLock = false;  // the wrong lock state for the dedicated pad
  const Typed typed = type(r, field(), "2\r", {platform::charKey('1'), up});
  EXPECT_EQ(typed.entry, "12");
  EXPECT_EQ(r.module.lastTrappedKey, TrappedKey::None);
}

TEST(InputField, PendingTrappedKeyReturnsAtOnceAndLosesOneKey) {
  ModuleRun r;
  std::string entry;
  int error = 0;
  std::string next;
  r.backend.typeAhead("ab");
  r.run([&] {
    r.module.lastTrappedKey = TrappedKey::PgDn;
    r.module.inputField(entry, 8, 1, 0, error, "", true);
    next = r.pc.inkey();
  });
  EXPECT_EQ(entry, "");
  EXPECT_EQ(next, "b");
}

TEST(InputField, CtrlCEndsTheProgram) {
  ModuleRun r;
  bool returned = false;
  r.backend.type(
      "ab\x03"
      "c\r");
  const Outcome outcome = r.run([&] {
    std::string entry;
    int error = 0;
    r.module.inputField(entry, 8, 1, 0, error, "", true);
    returned = true;
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_FALSE(returned);
}

TEST(InputField, MaskedEchoShowsOnlyAsterisks) {
  ModuleRun r;
  r.module.fieldMasked = true;
  const Typed typed = type(r, field(), "se\bcret\r");
  EXPECT_EQ(typed.entry, "SCRET");
  EXPECT_EQ(fieldOnScreen(r), "*****");
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    const std::string text = r.pc.textScreen().rowText(row);
    EXPECT_EQ(text.find_first_of("SECRTsecrt"), std::string::npos) << row << ": " << text;
  }
  EXPECT_TRUE(r.module.fieldMasked) << "the caller switches it back";

  ModuleRun full;
  full.module.fieldMasked = true;
  const Typed eight = type(full, field(), "password9");
  EXPECT_EQ(eight.entry, "PASSWORD");
  EXPECT_EQ(fieldOnScreen(full), "********");
}

// What a caller typed before the field came: shown, counted towards the
// limit, and taken back by Backspace like the rest.
TEST(InputField, AnEntryGivenIsTakenAsTypedAlready) {
  struct Case {
    const char* what;
    Field field;
    std::string given;
    std::string keys;
    std::string entry;
    std::string shown;
    std::size_t keysLeft;
  };
  const Case cases[] = {
      {"the rest follows it", field(8, 0, 1), "1", ".5\r", "1.5", "1.5", 0},
      {"Backspace takes it back", field(8, 0, 1), "1", "\b\b2\r", "2", "2", 0},
      {"it counts towards the limit", field(2, 0, 1), "1", "234", "12", "12", 1},
      {"a text too", field(), "J", "ohn\r", "JOHN", "JOHN", 0},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.backend.type(c.keys);
    std::string entry = c.given;
    int numberError = 0;
    r.run([&] {
      r.pc.locate(5, 31);
      r.module.inputField(entry, c.field.maxLength, c.field.stopWhenFull, c.field.numberMode,
                          numberError, c.field.exitKeys, c.field.upperCase);
    });
    SCOPED_TRACE(c.what);
    EXPECT_EQ(entry, c.entry);
    EXPECT_EQ(fieldOnScreen(r), c.shown);
    EXPECT_EQ(r.backend.keysLeft(), c.keysLeft);
  }
}

// A comma stays out of a number, as every key that does not fit; where the
// caller asks for it, the field says on that row how decimals are written,
// in white on black, and goes on in its own colours where it was.
TEST(InputField, ACommaInANumberIsAnsweredWhereTheCallerAsks) {
  ModuleRun r;
  r.backend.type("1,5\r");
  std::string entry;
  int numberError = -1;
  r.run([&] {
    r.module.fieldCommaHint = {.row = 24, .fieldForeground = 4, .fieldBackground = 6};
    r.pc.color(4, 6);
    r.pc.locate(5, 31);
    r.module.inputField(entry, 8, 0, 1, numberError, "", false);
  });
  EXPECT_EQ(entry, "15");
  EXPECT_EQ(numberError, 0);
  EXPECT_EQ(fieldOnScreen(r), "15");
  EXPECT_EQ(r.row(24), "Decimals are written with a point: 1.5, not 1,5");
  EXPECT_EQ(r.cell(24, 1).foreground, 7);
  EXPECT_EQ(r.cell(24, 1).background, 0);
  EXPECT_EQ(r.cell(5, 32).foreground, 4) << "the 5 after the comma in the field's colours";
  EXPECT_EQ(r.cell(5, 32).background, 6);

  // Without the caller's row, and in text mode, nothing is said.
  for (const int numberMode : {1, 0}) {
    ModuleRun quiet;
    quiet.backend.type("1,5\r");
    std::string typed;
    quiet.run([&] {
      if (numberMode == 0) quiet.module.fieldCommaHint.row = 24;
      quiet.pc.locate(5, 31);
      quiet.module.inputField(typed, 8, 0, numberMode, numberError, "", false);
    });
    EXPECT_EQ(quiet.row(24), "") << numberMode;
    EXPECT_EQ(typed, numberMode == 1 ? "15" : "1,5");
  }
}

}  // namespace
}  // namespace common
