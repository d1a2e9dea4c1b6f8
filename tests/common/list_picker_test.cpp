// listPicker: the window, paging, the highlight, typed numbers and aborts;
// and the list choice that runs it until an entry is chosen.
#include <gtest/gtest.h>

#include "common/list_choice.hpp"

#include "module_fixture.hpp"

namespace common {
namespace {

using module_test::ModuleRun;
using platform::KeyEvent;
using platform::NamedKey;
using platform::headless::Outcome;

KeyEvent k(NamedKey key) {
  return platform::keyFor(key);
}

// Entries 1 to count, "PERSON 1" and on.
std::vector<std::string> namesFor(int count) {
  std::vector<std::string> names;
  for (int i = 1; i <= count; ++i) names.push_back("PERSON " + std::to_string(i));
  return names;
}

struct Picked {
  double selection = 0;
  std::string typed;
  Outcome outcome;
};

struct Pick {
  int count;
  double start;
  TrappedKey pendingKey;  // lastTrappedKey when the picker is called
};

Pick list(int count = 20, double start = 1, TrappedKey pendingKey = TrappedKey::None) {
  return {count, start, pendingKey};
}

// Sets up the keyboard and the number field as the person selection does,
// then runs the picker with `keys`.
Picked pick(ModuleRun& r, const Pick& p, const std::vector<KeyEvent>& keys) {
  for (const KeyEvent& key : keys) r.backend.press(key);
  const std::vector<std::string> names = namesFor(p.count);
  Picked picked;
  picked.selection = p.start;
  picked.outcome = r.run([&] {
    r.module.readKeyboardState();
    r.module.chooseArrowPadMode();
    r.module.setUpKeys();
    r.pc.locate(1, 1);
    r.pc.printLine("Select new person to work");
    r.module.fieldMaxLength = 4;
    r.module.fieldStopWhenFull = 1;
    r.module.fieldNumberMode = 0;
    r.module.lastTrappedKey = p.pendingKey;
    r.module.listPicker(OneBasedSpan<const std::string>(names), p.count, picked.selection,
                        picked.typed);
  });
  return picked;
}

std::vector<KeyEvent> typing(std::string_view text) {
  std::vector<KeyEvent> keys;
  for (char c : text) keys.push_back(platform::charKey(static_cast<std::uint8_t>(c)));
  return keys;
}

std::vector<KeyEvent> operator+(std::vector<KeyEvent> a, const std::vector<KeyEvent>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

std::vector<KeyEvent> times(int n, NamedKey key) {
  return std::vector<KeyEvent>(n, k(key));
}

// The entry number shown on a window row (0 when the row shows none).
int entryOnRow(const ModuleRun& r, int row) {
  const std::string text = r.row(row);
  return text.size() > 2 ? std::atoi(text.c_str() + 1) : 0;
}

// The row of the highlight (3 on 4) in the window, 0 when there is none.
int highlightedRow(const ModuleRun& r) {
  for (int row = 8; row <= 22; ++row) {
    if (r.cell(row, 2).foreground == 3 && r.cell(row, 2).background == 4) return row;
  }
  return 0;
}

TEST(ListPicker, Returns) {
  struct Case {
    const char* what;
    Pick pick;
    std::vector<KeyEvent> keys;
    double selection;
    std::string typed;
  };
  const std::string escape = "\x1b";
  const Case cases[] = {
      {"Enter on an empty field", list(), {k(NamedKey::Enter)}, 1, ""},
      {"Enter after moving the highlight", list(), times(2, NamedKey::Down) + typing("\r"), 3, ""},
      {"a typed number", list(), times(2, NamedKey::Down) + typing("7\r"), 7, "7"},
      {"zero takes the highlighted entry", list(), times(1, NamedKey::Down) + typing("0\r"), 2,
       "0"},
      {"not a number takes the highlighted entry", list(), typing("xyz\r"), 1, "XYZ"},
      {"a number above count", list(), typing("21\r"), 0, "21"},
      {"the last entry", list(), typing("20\r"), 20, "20"},
      {"abort", list(), typing("a\r"), 0, "A"},
      {"Escape", list(), typing("3") + std::vector<KeyEvent>{k(NamedKey::Escape)}, 0, escape},
      {"F10", list(), {k(NamedKey::Down), k(NamedKey::F10)}, 2, ""},
      {"F10 after typing", list(), typing("5") + std::vector<KeyEvent>{k(NamedKey::F10)}, 1, "5"},
      {"F7", list(), {k(NamedKey::Down), k(NamedKey::Down), k(NamedKey::F7)}, 3, ""},
      {"a negative number is returned as typed", list(), typing("-3\r"), -3, "-3"},
      {"a fraction is returned as typed", list(), typing("2.5\r"), 2.5, "2.5"},
      {"a number with text after it", list(), typing("4B\r"), 4, "4B"},
      {"starting further down", list(20, 5), typing("\r"), 5, ""},
      {"F10 pending", list(20, 1, TrappedKey::F10), {}, 1, ""},
      {"Left, Right and F2 change nothing",
       list(),
       {k(NamedKey::Down), k(NamedKey::Left), k(NamedKey::Right), k(NamedKey::F2),
        k(NamedKey::Enter)},
       2,
       ""},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    const Picked picked = pick(r, c.pick, c.keys);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(picked.outcome.kind, Outcome::Kind::Ended);
    EXPECT_EQ(r.backend.keysLeft(), 0u);
    EXPECT_EQ(picked.selection, c.selection);
    EXPECT_EQ(picked.typed, c.typed);
  }
}

TEST(ListPicker, F10AndF7StayForTheCaller) {
  for (const NamedKey key : {NamedKey::F10, NamedKey::F7}) {
    ModuleRun r;
    pick(r, list(), {k(key)});
    EXPECT_EQ(r.module.lastTrappedKey, key == NamedKey::F10 ? TrappedKey::F10 : TrappedKey::F7);
  }
  ModuleRun moved;
  pick(moved, list(), {k(NamedKey::Down), k(NamedKey::Enter)});
  EXPECT_EQ(moved.module.lastTrappedKey, TrappedKey::None);
}

TEST(ListPicker, FourDigitsThenAFifthKey) {
  ModuleRun r;
  const Picked picked = pick(r, list(1500), typing("12345"));
  EXPECT_EQ(picked.typed, "1234");
  EXPECT_EQ(picked.selection, 1234);
  EXPECT_EQ(r.backend.keysLeft(), 0u) << "the fifth key ended the field and was dropped";
  EXPECT_EQ(r.row(5).substr(29), " 1234");
}

TEST(ListPicker, Paging) {
  struct Case {
    const char* what;
    Pick pick;
    std::vector<KeyEvent> keys;
    int firstShown;
    int lastShown;
    int highlighted;
  };
  const Case cases[] = {
      {"20: the first page", list(), {}, 1, 15, 1},
      {"20: PgDn shows the last full page", list(), {k(NamedKey::PgDn)}, 6, 20, 6},
      {"20: PgDn twice stays", list(), times(2, NamedKey::PgDn), 6, 20, 6},
      {"20: PgUp after", list(), times(2, NamedKey::PgDn) + times(1, NamedKey::PgUp), 1, 15, 1},
      {"20: PgUp on the first page stays", list(), {k(NamedKey::PgUp)}, 1, 15, 1},
      {"40: Down past the bottom row", list(40), times(15, NamedKey::Down), 16, 30, 16},
      {"40: then Up past the top row", list(40), times(15, NamedKey::Down) + times(1, NamedKey::Up),
       1, 15, 1},
      {"40: Down within the page", list(40), times(14, NamedKey::Down), 1, 15, 15},
      {"40: PgDn", list(40), {k(NamedKey::PgDn)}, 16, 30, 16},
      {"40: pending PgDn moves one page", list(40, 1, TrappedKey::PgDn), {}, 16, 30, 16},
      {"40: pending PgUp", list(40, 20, TrappedKey::PgUp), {}, 5, 19, 5},
      {"40: starting at 30 shows the last page", list(40, 30), {}, 26, 40, 26},
      {"5: Down past the last row", list(5), times(5, NamedKey::Down), 1, 5, 1},
      {"5: Up from the first row", list(5), {k(NamedKey::Up)}, 1, 5, 1},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    // Out of keys while the number field waits: the window shows the view.
    const Picked picked = pick(r, c.pick, c.keys);
    SCOPED_TRACE(c.what);
    EXPECT_EQ(picked.outcome.kind, Outcome::Kind::OutOfKeys);
    const int height = c.lastShown - c.firstShown + 1;
    EXPECT_EQ(entryOnRow(r, 8), c.firstShown);
    EXPECT_EQ(entryOnRow(r, 8 + height - 1), c.lastShown);
    EXPECT_EQ(r.row(8 + height), "") << "nothing below the window";
    EXPECT_EQ(entryOnRow(r, highlightedRow(r)), c.highlighted);
    EXPECT_EQ(picked.selection, c.highlighted);
  }
}

TEST(ListPicker, WindowLayoutAndColours) {
  ModuleRun r;
  pick(r, list(5), {k(NamedKey::Down)});
  EXPECT_EQ(r.row(1), "Select new person to work") << "the screen did not scroll";
  EXPECT_EQ(r.row(8), "  1   PERSON 1");
  EXPECT_EQ(r.row(9), "  2   PERSON 2");
  EXPECT_EQ(r.row(12), "  5   PERSON 5");
  EXPECT_EQ(r.row(13), "");
  for (int column = 2; column <= 39; ++column) {
    ASSERT_EQ(r.cell(8, column).foreground, 4) << column;
    ASSERT_EQ(r.cell(8, column).background, 3) << column;
    ASSERT_EQ(r.cell(9, column).foreground, 3) << column;
    ASSERT_EQ(r.cell(9, column).background, 4) << column;
  }
  EXPECT_EQ(r.cell(8, 1).background, 0);
  EXPECT_EQ(r.cell(8, 40).background, 0);
  // The number field at row 5 and the echo of the highlighted entry at row 6.
  EXPECT_EQ(r.row(6), std::string(29, ' ') + " 2");
  EXPECT_EQ(r.pc.cursorRow(), 5);
  EXPECT_EQ(r.pc.cursorColumn(), 31);
}

TEST(ListPicker, EchoLeavesNoDigitsBehind) {
  ModuleRun r;
  pick(r, list(40), times(15, NamedKey::Down) + times(1, NamedKey::Up));
  EXPECT_EQ(r.row(6), std::string(29, ' ') + " 1");
}

TEST(ListPicker, NumbersOfFourDigitsKeepTheirRow) {
  ModuleRun r;
  pick(r, list(1500, 998), {});
  EXPECT_EQ(r.row(8), "  998 PERSON 998");
  EXPECT_EQ(r.row(10), "  1000 PERSON 1000");
  EXPECT_EQ(r.row(22), "  1012 PERSON 1012");
  EXPECT_EQ(r.row(23), "");
}

TEST(ListPicker, EmptyList) {
  ModuleRun r;
  const Picked picked = pick(r, list(0), typing("\r"));
  EXPECT_EQ(picked.outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(picked.selection, 0);
}

TEST(ListPicker, DeselectsTheErrorTrap) {
  ModuleRun r;
  r.directory.write("DIETPRS.PRS", "x");
  bool trapBefore = false;
  r.backend.type("\r");
  r.run([&] {
    r.module.searchName = "DIETPRS.PRS";
    r.module.checkFileExists();
    trapBefore = r.pc.errorTrapSet();
    const auto names = namesFor(3);
    double selection = 1;
    std::string typed;
    r.module.listPicker(OneBasedSpan<const std::string>(names), 3, selection, typed);
  });
  EXPECT_TRUE(trapBefore);
  EXPECT_FALSE(r.pc.errorTrapSet());
}

// The list choice over 20 entries with `keys`: the entry chosen, and
// whether every key was taken (a choice asked again takes the keys after
// the refused one).
struct Chosen {
  int entry = -1;
  std::size_t keysLeft = 0;
};

Chosen choose(const std::vector<KeyEvent>& keys) {
  ModuleRun r;
  for (const KeyEvent& key : keys) r.backend.press(key);
  const std::vector<std::string> names = namesFor(20);
  Chosen chosen;
  r.run([&] {
    r.module.readKeyboardState();
    r.module.chooseArrowPadMode();
    r.module.setUpKeys();
    chosen.entry = pickListEntry(r.module, names);
  });
  chosen.keysLeft = r.backend.keysLeft();
  return chosen;
}

TEST(ListChoice, TakesAnEntryOrGivesUpAndAsksAgainForANumberItCannotTake) {
  struct Case {
    const char* what;
    std::vector<KeyEvent> keys;
    int entry;
  };
  const Case cases[] = {
      {"a typed number", typing("7\r"), 7},
      {"the highlighted entry", times(2, NamedKey::Down) + typing("\r"), 3},
      {"F10 takes the highlighted entry", {k(NamedKey::Down), k(NamedKey::F10)}, 2},
      {"Escape gives up", {k(NamedKey::Escape)}, 0},
      {"A gives up", typing("a\r"), 0},
      {"beyond the list: asked again", typing("21\r5\r"), 5},
      {"a negative number: asked again", typing("-3\r4\r"), 4},
      {"a fraction: asked again", typing("2.5\r6\r"), 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Chosen chosen = choose(c.keys);
    EXPECT_EQ(chosen.entry, c.entry);
    EXPECT_EQ(chosen.keysLeft, 0u);
  }
}

}  // namespace
}  // namespace common
