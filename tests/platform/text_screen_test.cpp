#include "platform/text_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace platform {
namespace {

std::string blanks(int count) {
  return std::string(static_cast<std::size_t>(count), ' ');
}
std::string repeated(char c, int count) {
  return std::string(static_cast<std::size_t>(count), c);
}

// Fills every row with its own letter (row 1 'A' ... row 25 'Y'), so that a
// scroll or a stray write shows in the row texts.
void fillWithRowLetters(TextScreen& screen) {
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    screen.locate(row, 1);
    screen.print(repeated(static_cast<char>('A' + row - 1), screen.columns()));
  }
}

std::string rowLetters(const TextScreen& screen, int row) {
  return repeated(static_cast<char>('A' + row - 1), screen.columns());
}

struct Cursor {
  int row;
  int column;
  friend bool operator==(const Cursor&, const Cursor&) = default;
};
Cursor cursorOf(const TextScreen& s) {
  return {s.row(), s.column()};
}

std::ostream& operator<<(std::ostream& out, const Cursor& c) {
  return out << "(" << c.row << ", " << c.column << ")";
}

// ---- The status line and the five blank lines of the help prompt ----

TEST(TextScreenStatusLine, SeventyNineBlanksOnRow24NeverScroll) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(24, 1);
  screen.print(blanks(79));
  screen.locate(24, 1);
  screen.print("Checking Configuration File");

  for (int row = 1; row <= 23; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  EXPECT_EQ(screen.rowText(24), "Checking Configuration File" + blanks(79 - 27) + "X");
  EXPECT_EQ(cursorOf(screen), (Cursor{24, 28}));
}

TEST(TextScreenStatusLine, EightyCharactersOnRow24HoldThenTheNextOneScrolls) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(24, 1);
  screen.print(repeated('z', 80));
  EXPECT_EQ(cursorOf(screen), (Cursor{24, 80}));
  EXPECT_TRUE(screen.cursorHeld());
  EXPECT_EQ(screen.rowText(1), rowLetters(screen, 1)) << "held cursor must not scroll yet";

  screen.print("q");
  EXPECT_EQ(screen.rowText(1), rowLetters(screen, 2));
  EXPECT_EQ(screen.rowText(23), repeated('z', 80));
  EXPECT_EQ(screen.rowText(24), "q" + blanks(79));
  EXPECT_EQ(screen.rowText(25), rowLetters(screen, 25)) << "row 25 is outside the text area";
  EXPECT_EQ(cursorOf(screen), (Cursor{24, 2}));
}

TEST(TextScreenStatusLine, SeventyNineBlanksFiveTimesFromRow17LeaveColumn80) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(17, 1);
  for (int i = 0; i < 5; ++i) screen.print(blanks(79));

  for (int row = 1; row <= 16; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  for (int row = 17; row <= 21; ++row) {
    EXPECT_EQ(screen.rowText(row), blanks(79) + static_cast<char>('A' + row - 1)) << row;
  }
  for (int row = 22; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  EXPECT_EQ(cursorOf(screen), (Cursor{21, 80}));
}

// ---- Wrapping of items ----

struct WrapCase {
  const char* name;
  int columns;
  int startColumn;
  std::string item;
  Cursor firstCharacterAt;
  Cursor cursorAfter;
  bool heldAfter;
};

class TextScreenWrap : public testing::TestWithParam<WrapCase> {};

TEST_P(TextScreenWrap, ItemStartsWhereItFits) {
  const WrapCase& c = GetParam();
  TextScreen screen(c.columns);
  screen.locate(5, c.startColumn);
  screen.print(c.item);
  EXPECT_EQ(screen.cell(c.firstCharacterAt.row, c.firstCharacterAt.column).character,
            static_cast<std::uint8_t>(c.item.front()));
  EXPECT_EQ(cursorOf(screen), c.cursorAfter);
  EXPECT_EQ(screen.cursorHeld(), c.heldAfter);
  if (c.firstCharacterAt.row != 5) {
    EXPECT_EQ(screen.rowText(5), blanks(c.columns)) << "nothing may be left on the old line";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextScreenWrap,
    testing::Values(
        WrapCase{"FitsExactlyToColumn80", 80, 70, repeated('a', 11), {5, 70}, {5, 80}, true},
        WrapCase{"OneTooManyMovesToNextLine", 80, 70, repeated('a', 12), {6, 1}, {6, 13}, false},
        WrapCase{"NumberWithTrailingBlankFits", 80, 77, " 12 ", {5, 77}, {5, 80}, true},
        WrapCase{"TrailingBlankMakesNumberMove", 80, 77, " 123 ", {6, 1}, {6, 6}, false},
        WrapCase{"LongItemAtColumn1Wraps", 80, 1, repeated('b', 100), {5, 1}, {6, 21}, false},
        WrapCase{"LongItemPastColumn1MovesThenWraps",
                 80,
                 10,
                 repeated('b', 100),
                 {6, 1},
                 {7, 21},
                 false},
        WrapCase{"FortyColumnsFitsToColumn40", 40, 31, repeated('c', 10), {5, 31}, {5, 40}, true},
        WrapCase{"FortyColumnsMovesToNextLine", 40, 31, repeated('c', 11), {6, 1}, {6, 12}, false},
        WrapCase{"FortyColumnsLongItemWraps", 40, 1, repeated('c', 45), {5, 1}, {6, 6}, false}),
    [](const testing::TestParamInfo<WrapCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(TextScreenHeldCursor, NextItemStartsNextLineAndLineEndAddsNoEmptyLine) {
  TextScreen screen;
  screen.locate(5, 1);
  screen.print(repeated('a', 80));
  screen.print("b");
  EXPECT_EQ(screen.cell(5, 80).character, 'a');
  EXPECT_EQ(screen.cell(6, 1).character, 'b');

  screen.locate(10, 1);
  screen.print(repeated('a', 80));
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{11, 1}));
  EXPECT_FALSE(screen.cursorHeld());
}

TEST(TextScreenHeldCursor, EmptyItemLeavesTheCursorHeld) {
  TextScreen screen;
  screen.locate(5, 71);
  screen.print(repeated('a', 10));
  screen.print("");
  EXPECT_EQ(cursorOf(screen), (Cursor{5, 80}));
  EXPECT_TRUE(screen.cursorHeld());
}

TEST(TextScreenHeldCursor, LocateReleasesIt) {
  TextScreen screen;
  screen.locate(5, 71);
  screen.print(repeated('a', 10));
  screen.locate(5, 80);
  screen.print("b");
  EXPECT_EQ(screen.cell(5, 80).character, 'b');
  EXPECT_EQ(screen.cell(6, 1).character, ' ');
}

TEST(TextScreenPrint, ControlCharactersAreStoredAsGlyphBytes) {
  TextScreen screen;
  screen.print(std::string("\x01\r\n\x1D", 4));
  EXPECT_EQ(screen.rowText(1).substr(0, 5), std::string("\x01\r\n\x1D ", 5));
  EXPECT_EQ(cursorOf(screen), (Cursor{1, 5}));
}

// ---- Line ends and scrolling ----

TEST(TextScreenScroll, LineEndOnRow24ScrollsRows1To24Only) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(24, 5);
  screen.newLine();
  for (int row = 1; row <= 23; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row + 1));
  EXPECT_EQ(screen.rowText(24), blanks(80));
  EXPECT_EQ(screen.rowText(25), rowLetters(screen, 25));
  EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
}

TEST(TextScreenScroll, LineEndAboveTheBottomOnlyMovesDown) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(23, 40);
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{24, 1}));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
}

TEST(TextScreenScroll, LineEndOnRow25StaysOnRow25AndScrollsNothing) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(25, 10);
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{25, 1}));
  screen.print(repeated('z', 80));
  screen.print("q");
  EXPECT_EQ(cursorOf(screen), (Cursor{25, 2}));
  for (int row = 1; row <= 24; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  EXPECT_EQ(screen.rowText(25), "q" + repeated('z', 79));
}

TEST(TextScreenScroll, GraphicsLayoutScrollsOnlyOnRow25) {
  TextScreen screen;
  screen.setLayout(40, 25);
  fillWithRowLetters(screen);
  screen.locate(24, 1);
  screen.print("TITLE");
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{25, 1}));
  EXPECT_EQ(screen.rowText(1), rowLetters(screen, 1));

  screen.newLine();
  EXPECT_EQ(screen.rowText(1), rowLetters(screen, 2));
  EXPECT_EQ(screen.rowText(23), "TITLE" + rowLetters(screen, 24).substr(5));
  EXPECT_EQ(screen.rowText(25), blanks(40));
}

TEST(TextScreenScroll, ScrolledInRowTakesTheCurrentBackground) {
  TextScreen screen;
  screen.setColor(7, 1);
  screen.locate(24, 1);
  screen.newLine();
  EXPECT_EQ(screen.cell(24, 1).background, 1);
  EXPECT_EQ(screen.cell(24, 80).background, 1);
}

// ---- TAB and print zones ----

struct TabCase {
  const char* name;
  int startColumn;
  int target;
  Cursor after;
  int firstBlank;  // first column blanked on the row the cursor ends on; 0: none
};

class TextScreenTab : public testing::TestWithParam<TabCase> {};

TEST_P(TextScreenTab, MovesAndBlanks) {
  const TabCase& c = GetParam();
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(10, c.startColumn);
  screen.tab(c.target);
  EXPECT_EQ(cursorOf(screen), c.after);

  std::string expected = rowLetters(screen, c.after.row);
  if (c.firstBlank != 0) {
    const auto from = static_cast<std::size_t>(c.firstBlank - 1);
    expected.replace(from, static_cast<std::size_t>(c.after.column - 1) - from,
                     blanks(c.after.column - c.firstBlank));
  }
  EXPECT_EQ(screen.rowText(c.after.row), expected);
  if (c.after.row != 10) {
    EXPECT_EQ(screen.rowText(10), rowLetters(screen, 10));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextScreenTab,
    testing::Values(TabCase{"BeforeBlanksUpToTarget", 5, 13, {10, 13}, 5},
                    TabCase{"AtTargetNothingMoves", 13, 13, {10, 13}, 0},
                    TabCase{"PastTargetNextLineThenTarget", 20, 13, {11, 13}, 1},
                    TabCase{"PastTargetToColumn1", 20, 1, {11, 1}, 0},
                    TabCase{"BeyondTheLineIsClampedToColumn80", 5, 200, {10, 80}, 5}),
    [](const testing::TestParamInfo<TabCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(TextScreenTabReport, NamesOfFiftyColumnsKeepTheDateOnTheirLine) {
  for (const auto& [nameLength, row] : std::vector<std::tuple<int, int>>{{50, 3}, {51, 4}}) {
    TextScreen screen;
    screen.locate(3, 1);
    screen.print(repeated('n', nameLength));
    screen.tab(51);
    screen.print(" 5 ");
    EXPECT_EQ(cursorOf(screen), (Cursor{row, 54})) << nameLength;
  }
}

TEST(TextScreenTabReport, FromAHeldCursorTabGoesToTheNextLine) {
  TextScreen screen;
  screen.locate(3, 1);
  screen.print(repeated('n', 80));
  screen.tab(80);
  EXPECT_EQ(cursorOf(screen), (Cursor{4, 80}));
  EXPECT_FALSE(screen.cursorHeld());
}

TEST(TextScreenTabReport, PromptAtColumn13OfTheNextLineAfterAFullRow) {
  TextScreen screen;
  screen.locate(22, 1);
  screen.print(repeated('x', 60));
  screen.tab(13);
  screen.print(" PRESS ANY KEY");
  EXPECT_EQ(screen.rowText(23).substr(0, 26), blanks(12) + " PRESS ANY KEY");
}

struct ZoneCase {
  int columns;
  int startColumn;
  Cursor after;
};

class TextScreenZone : public testing::TestWithParam<ZoneCase> {};

TEST_P(TextScreenZone, MovesToTheNextZoneStart) {
  const ZoneCase& c = GetParam();
  TextScreen screen(c.columns);
  screen.locate(10, c.startColumn);
  screen.nextZone();
  EXPECT_EQ(cursorOf(screen), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScreenZone,
                         testing::Values(ZoneCase{80, 1, {10, 15}}, ZoneCase{80, 14, {10, 15}},
                                         ZoneCase{80, 15, {10, 29}}, ZoneCase{80, 57, {10, 71}},
                                         ZoneCase{80, 70, {10, 71}}, ZoneCase{80, 71, {11, 1}},
                                         ZoneCase{80, 80, {11, 1}}, ZoneCase{40, 28, {10, 29}},
                                         ZoneCase{40, 29, {11, 1}}));

TEST(TextScreenZoneBlanks, BlanksBetweenAndHeldCursorGoesToNextLine) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.locate(4, 3);
  screen.nextZone();
  EXPECT_EQ(screen.rowText(4), "DD" + blanks(12) + repeated('D', 66));

  screen.locate(6, 1);
  screen.print(repeated('x', 80));
  screen.nextZone();
  EXPECT_EQ(cursorOf(screen), (Cursor{7, 1}));
}

// ---- The scroll band ----

TEST(TextScreenBand, SettingItPutsTheCursorOnItsTopRow) {
  TextScreen screen;
  screen.locate(3, 30);
  screen.setBand(8, 16);
  EXPECT_EQ(cursorOf(screen), (Cursor{8, 1}));
  EXPECT_EQ(screen.bandTop(), 8);
  EXPECT_EQ(screen.bandBottom(), 16);
}

TEST(TextScreenBand, LineEndOnItsBottomRowScrollsOnlyTheBand) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(8, 16);
  screen.locate(16, 1);
  screen.print("last");
  screen.newLine();
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  for (int row = 8; row <= 14; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row + 1));
  EXPECT_EQ(screen.rowText(15), "last" + rowLetters(screen, 16).substr(4));
  EXPECT_EQ(screen.rowText(16), blanks(80));
  for (int row = 17; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
  EXPECT_EQ(cursorOf(screen), (Cursor{16, 1}));
}

TEST(TextScreenBand, ListWindowPrintedInsideItsBandNeverScrolls) {
  // Rows 8-22 of a window printed with line ends, confined to rows 8-23.
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(8, 23);
  for (int row = 8; row <= 22; ++row) {
    screen.locate(row, 2);
    screen.print(blanks(38));
    screen.locate(row, 2);
    screen.print(" 1 ");
    screen.tab(7);
    screen.print("NAME");
    screen.newLine();
  }
  EXPECT_EQ(cursorOf(screen), (Cursor{23, 1}));
  EXPECT_EQ(screen.rowText(7), rowLetters(screen, 7));
  EXPECT_EQ(screen.rowText(23), rowLetters(screen, 23));
}

TEST(TextScreenBand, ClearBlanksOnlyTheBandAndHomesToIt) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(17, 21);
  screen.setColor(7, 1);
  screen.clear();
  EXPECT_EQ(cursorOf(screen), (Cursor{17, 1}));
  for (int row = 1; row <= 25; ++row) {
    const bool inside = row >= 17 && row <= 21;
    EXPECT_EQ(screen.rowText(row), inside ? blanks(80) : rowLetters(screen, row)) << row;
    EXPECT_EQ(screen.cell(row, 40).background, inside ? 1 : 0) << row;
  }
}

TEST(TextScreenBand, ReleaseRestoresTheWholeTextAreaAndKeepsTheCursor) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(8, 16);
  screen.locate(12, 7);
  screen.releaseBand();
  EXPECT_EQ(cursorOf(screen), (Cursor{12, 7}));
  EXPECT_EQ(screen.bandTop(), 1);
  EXPECT_EQ(screen.bandBottom(), 24);

  screen.locate(16, 1);
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{17, 1}));
  screen.locate(24, 1);
  screen.newLine();
  EXPECT_EQ(screen.rowText(1), rowLetters(screen, 2));
}

TEST(TextScreenBand, ClearWithoutABandBlanksAllRowsIncludingRow25) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.clear();
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), blanks(80)) << row;
  EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
}

TEST(TextScreenBand, RowsBelowTheBandMoveDownWithoutScrolling) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(8, 16);
  screen.locate(20, 5);
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{21, 1}));
  screen.locate(3, 5);
  screen.newLine();
  EXPECT_EQ(cursorOf(screen), (Cursor{4, 1}));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), rowLetters(screen, row));
}

TEST(TextScreenBand, OutOfRangeRowsAreClamped) {
  TextScreen screen;
  screen.setBand(0, 30);
  EXPECT_EQ(screen.bandTop(), 1);
  EXPECT_EQ(screen.bandBottom(), 25);
  screen.setBand(12, 5);
  EXPECT_EQ(screen.bandTop(), 12);
  EXPECT_EQ(screen.bandBottom(), 12);
}

// ---- Cursor left ----

struct LeftCase {
  const char* name;
  int bandTop;  // 0: no band
  Cursor start;
  Cursor after;
};

class TextScreenCursorLeft : public testing::TestWithParam<LeftCase> {};

TEST_P(TextScreenCursorLeft, Moves) {
  const LeftCase& c = GetParam();
  TextScreen screen;
  if (c.bandTop != 0) screen.setBand(c.bandTop, 20);
  screen.locate(c.start.row, c.start.column);
  screen.cursorLeft();
  EXPECT_EQ(cursorOf(screen), c.after);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextScreenCursorLeft,
                         testing::Values(LeftCase{"WithinTheRow", 0, {10, 5}, {10, 4}},
                                         LeftCase{"FromColumn1ToPreviousRow", 0, {10, 1}, {9, 80}},
                                         LeftCase{"NotAboveRow1", 0, {1, 1}, {1, 1}},
                                         LeftCase{"NotAboveTheBandTop", 8, {8, 1}, {8, 1}},
                                         LeftCase{"InsideTheBand", 8, {9, 1}, {8, 80}}),
                         [](const testing::TestParamInfo<LeftCase>& param_info) {
                           return std::string(param_info.param.name);
                         });

TEST(TextScreenCursorLeftOverwrite, NextCharacterOverwritesThePreviousPosition) {
  TextScreen screen;
  screen.locate(5, 10);
  screen.print("ab");
  screen.cursorLeft();
  screen.print(" ");
  screen.cursorLeft();
  EXPECT_EQ(screen.rowText(5).substr(9, 2), "a ");
  EXPECT_EQ(cursorOf(screen), (Cursor{5, 11}));
}

TEST(TextScreenCursorLeftOverwrite, HeldCursorOverwritesTheLastColumn) {
  TextScreen screen;
  screen.locate(5, 79);
  screen.print("ab");
  screen.cursorLeft();
  EXPECT_EQ(cursorOf(screen), (Cursor{5, 80}));
  screen.print("c");
  EXPECT_EQ(screen.rowText(5).substr(78), "ac");
  EXPECT_EQ(screen.rowText(6), blanks(80));
}

TEST(TextScreenCursorLeftOverwrite, FortyColumnsWrapsToColumn40) {
  TextScreen screen(40);
  screen.locate(10, 1);
  screen.cursorLeft();
  EXPECT_EQ(cursorOf(screen), (Cursor{9, 40}));
}

// ---- Colours ----

struct ColorCase {
  int foreground;
  int background;
  Cell expected;
};

class TextScreenColor : public testing::TestWithParam<ColorCase> {};

TEST_P(TextScreenColor, PrintedCellsCarryThePen) {
  const ColorCase& c = GetParam();
  TextScreen screen;
  screen.setColor(c.foreground, c.background);
  screen.print("x");
  EXPECT_EQ(screen.cell(1, 1), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextScreenColor,
    testing::Values(ColorCase{7, 0, {'x', 7, 0, false}}, ColorCase{4, 6, {'x', 4, 6, false}},
                    ColorCase{15, 7, {'x', 15, 7, false}}, ColorCase{16, 0, {'x', 0, 0, true}},
                    ColorCase{27, 0, {'x', 11, 0, true}}, ColorCase{31, 1, {'x', 15, 1, true}},
                    ColorCase{40, 9, {'x', 15, 1, true}}, ColorCase{-3, -1, {'x', 0, 0, false}}));

TEST(TextScreenColorPen, SetForegroundKeepsTheBackground) {
  TextScreen screen;
  screen.setColor(4, 3);
  screen.setForeground(18);
  screen.print("y");
  EXPECT_EQ(screen.cell(1, 1), (Cell{'y', 2, 3, true}));
  screen.setForeground(5);
  screen.print("z");
  EXPECT_EQ(screen.cell(1, 2), (Cell{'z', 5, 3, false}));
}

TEST(TextScreenColorPen, TabBlanksAndClearUseThePen) {
  TextScreen screen;
  screen.setColor(4, 3);
  screen.tab(5);
  EXPECT_EQ(screen.cell(1, 4), (Cell{' ', 4, 3, false}));
  EXPECT_EQ(screen.cell(1, 5), Cell{});
  screen.setColor(7, 1);
  screen.clear();
  EXPECT_EQ(screen.cell(25, 80), (Cell{' ', 7, 1, false}));
}

// ---- Layout, accessors and the observer ----

TEST(TextScreenLayout, ChangingItClearsHomesAndReleasesTheBand) {
  TextScreen screen;
  fillWithRowLetters(screen);
  screen.setBand(5, 10);
  screen.setLayout(40, 25);
  EXPECT_EQ(screen.columns(), 40);
  EXPECT_EQ(screen.bandTop(), 1);
  EXPECT_EQ(screen.bandBottom(), 25);
  EXPECT_EQ(cursorOf(screen), (Cursor{1, 1}));
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(screen.rowText(row), blanks(40));
  EXPECT_EQ(screen.cell(1, 80), Cell{});
  screen.locate(3, 60);
  EXPECT_EQ(cursorOf(screen), (Cursor{3, 40}));
}

TEST(TextScreenLayout, CellOutsideTheScreenThrows) {
  TextScreen screen;
  EXPECT_THROW(static_cast<void>(screen.cell(0, 1)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(screen.cell(26, 1)), std::out_of_range);
  EXPECT_THROW(static_cast<void>(screen.cell(1, 81)), std::out_of_range);
}

TEST(TextScreenLayout, ChangeCountGrowsWithCellsAndCursor) {
  TextScreen screen;
  std::uint64_t last = screen.changeCount();
  const auto grew = [&] {
    const bool result = screen.changeCount() > last;
    last = screen.changeCount();
    return result;
  };
  screen.print("a");
  EXPECT_TRUE(grew());
  screen.locate(5, 5);
  EXPECT_TRUE(grew());
  screen.newLine();
  EXPECT_TRUE(grew());
  screen.cursorLeft();
  EXPECT_TRUE(grew());
  screen.clear();
  EXPECT_TRUE(grew());
}

class RecordingObserver : public TextScreenObserver {
 public:
  void cellWritten(int row, int column, const Cell& cell) override {
    events.push_back("cell " + std::to_string(row) + "," + std::to_string(column) + " " +
                     static_cast<char>(cell.character));
  }
  void scrolledUp(int top, int bottom) override {
    events.push_back("scroll " + std::to_string(top) + "-" + std::to_string(bottom));
  }
  void rowsCleared(int top, int bottom) override {
    events.push_back("clear " + std::to_string(top) + "-" + std::to_string(bottom));
  }
  std::vector<std::string> events;
};

TEST(TextScreenObserverCalls, EveryChangeIsReported) {
  TextScreen screen;
  screen.setLayout(40, 25);
  RecordingObserver observer;
  screen.setObserver(&observer);

  screen.locate(25, 39);
  screen.print("abc");  // does not fit: a line end (scroll) first
  screen.tab(5);
  screen.setBand(3, 9);
  screen.clear();
  EXPECT_EQ(observer.events, (std::vector<std::string>{"scroll 1-25", "cell 25,1 a", "cell 25,2 b",
                                                       "cell 25,3 c", "cell 25,4  ", "clear 3-9"}));
}

}  // namespace
}  // namespace platform
