#include "platform/graphics_screen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform {
namespace {

using PixelSet = std::set<std::pair<int, int>>;

PixelSet litPixels(const GraphicsScreen& screen) {
  PixelSet lit;
  for (int y = 0; y < screen.height_px(); ++y) {
    for (int x = 0; x < screen.width_px(); ++x) {
      if (screen.pixel(x, y) != 0) lit.insert({x, y});
    }
  }
  return lit;
}

PixelSet rowOf(int y, const std::vector<int>& xs) {
  PixelSet set;
  for (int x : xs) set.insert({x, y});
  return set;
}

PixelSet columnOf(int x, int firstY, int lastY) {
  PixelSet set;
  for (int y = std::min(firstY, lastY); y <= std::max(firstY, lastY); ++y) set.insert({x, y});
  return set;
}

GraphicsScreen screenInMode(int mode) {
  GraphicsScreen screen;
  screen.setMode(mode);
  return screen;
}

TEST(GraphicsScreenMode, SizesColoursAndStartingPosition) {
  GraphicsScreen screen;
  EXPECT_EQ(screen.mode(), 0);
  EXPECT_TRUE(screen.pixels().empty());

  screen.setMode(1);
  EXPECT_EQ(screen.width_px(), 320);
  EXPECT_EQ(screen.height_px(), 200);
  EXPECT_EQ(screen.highestColor(), 3);
  EXPECT_EQ(screen.pixels().size(), 320u * 200u);
  EXPECT_EQ(screen.position(), (Point{160, 100}));

  screen.setPixel(5, 5, 2);
  screen.setMode(2);
  EXPECT_EQ(screen.width_px(), 640);
  EXPECT_EQ(screen.highestColor(), 1);
  EXPECT_EQ(screen.position(), (Point{320, 100}));
  EXPECT_TRUE(litPixels(screen).empty()) << "changing the mode clears the pixels";

  EXPECT_THROW(screen.setMode(3), std::invalid_argument);
  EXPECT_THROW(screen.setMode(-1), std::invalid_argument);
}

TEST(GraphicsScreenMode, TextModeHasNoPixelsToDrawOn) {
  GraphicsScreen screen;
  screen.line({0, 0}, {10, 10}, 1);
  screen.draw("R5", 1);
  screen.cellWritten(1, 1, Cell{'A'});
  EXPECT_EQ(screen.pixel(0, 0), 0);
  EXPECT_TRUE(screen.pixels().empty());
}

TEST(GraphicsScreenColour, ColoursAboveTheHighestShowAsTheHighest) {
  struct Case {
    int mode;
    int color;
    int shown;
  };
  const Case cases[] = {{1, 0, 0},  {1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 3}, {1, 7, 3},
                        {1, -1, 0}, {2, 1, 1}, {2, 2, 1}, {2, 7, 1}, {2, 0, 0}};
  for (const Case& c : cases) {
    GraphicsScreen screen = screenInMode(c.mode);
    screen.setPixel(3, 4, c.color);
    screen.line({10, 10}, {12, 10}, c.color);
    EXPECT_EQ(screen.pixel(3, 4), c.shown) << "mode " << c.mode << " colour " << c.color;
    EXPECT_EQ(screen.pixel(11, 10), c.shown) << "line, mode " << c.mode << " colour " << c.color;
  }
}

TEST(GraphicsScreenColour, PixelsOutsideTheScreenAreClippedAndReadAsBackground) {
  GraphicsScreen screen = screenInMode(1);
  screen.setPixel(-1, 0, 3);
  screen.setPixel(320, 0, 3);
  screen.setPixel(0, 200, 3);
  screen.line({-5, 199}, {330, 199}, 3);
  EXPECT_EQ(screen.pixel(-1, 0), 0);
  EXPECT_EQ(screen.pixel(320, 199), 0);
  EXPECT_EQ(litPixels(screen).size(), 320u) << "only the visible part of the line is drawn";
}

struct PatternCase {
  const char* name;
  Point from;
  Point to;
  std::uint16_t pattern;
  PixelSet expected;
};

TEST(GraphicsScreenLine, PatternsStartAtTheLeftEndOrTheFirstPointOfAVerticalLine) {
  const PatternCase cases[] = {
      {"dashes left to right",
       {0, 0},
       {31, 0},
       0xFF00,
       rowOf(0, {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23})},
      {"dashes right to left",
       {31, 0},
       {0, 0},
       0xFF00,
       rowOf(0, {0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23})},
      {"dots left to right", {0, 3}, {9, 3}, 0x1111, rowOf(3, {3, 7})},
      {"dots right to left", {9, 3}, {0, 3}, 0x1111, rowOf(3, {3, 7})},
      {"dots from an offset", {2, 5}, {20, 5}, 0x1111, rowOf(5, {5, 9, 13, 17})},
      {"vertical upwards from its first point", {4, 10}, {4, 0}, 0xFF00, columnOf(4, 3, 10)},
      {"vertical downwards from its first point", {4, 0}, {4, 10}, 0xFF00, columnOf(4, 0, 7)},
      {"vertical dots upwards", {6, 9}, {6, 0}, 0x1111, {{6, 6}, {6, 2}}},
      {"diagonal dots", {0, 0}, {9, 9}, 0x1111, {{3, 3}, {7, 7}}},
      {"diagonal dots reversed", {9, 9}, {0, 0}, 0x1111, {{3, 3}, {7, 7}}},
      {"rising diagonal drawn from its left end", {9, 0}, {0, 9}, 0x1111, {{3, 6}, {7, 2}}},
      {"the mask restarts after 16 steps", {0, 1}, {40, 1}, 0x8000, rowOf(1, {0, 16, 32})},
  };
  for (const PatternCase& c : cases) {
    GraphicsScreen screen = screenInMode(2);
    screen.line(c.from, c.to, 1, c.pattern);
    EXPECT_EQ(litPixels(screen), c.expected) << c.name;
  }
}

TEST(GraphicsScreenLine, TheMaskAdvancesAlongTheMajorAxisOfASteepLine) {
  for (const auto& [from, to] : {std::pair<Point, Point>{{0, 0}, {2, 9}}, {{2, 9}, {0, 0}}}) {
    GraphicsScreen screen = screenInMode(2);
    screen.line(from, to, 1, 0xFF00);
    const PixelSet lit = litPixels(screen);
    ASSERT_EQ(lit.size(), 8u);
    for (const auto& [x, y] : lit) EXPECT_LE(y, 7) << "from the left end at the top";
  }
}

TEST(GraphicsScreenLine, AZeroBitLeavesThePixelAsItIs) {
  GraphicsScreen screen = screenInMode(1);
  screen.line({0, 0}, {15, 0}, 2);
  screen.line({0, 0}, {15, 0}, 1, 0x00FF);
  for (int x = 0; x < 8; ++x) EXPECT_EQ(screen.pixel(x, 0), 2) << x;
  for (int x = 8; x < 16; ++x) EXPECT_EQ(screen.pixel(x, 0), 1) << x;
  screen.line({0, 0}, {15, 0}, 0, 0xF000);
  EXPECT_EQ(screen.pixel(3, 0), 0) << "colour 0 erases where the bit is set";
  EXPECT_EQ(screen.pixel(4, 0), 2);
}

TEST(GraphicsScreenLine, SolidLinesAreConnectedAndIncludeBothEndPoints) {
  const std::pair<Point, Point> lines[] = {
      {{0, 0}, {0, 0}},  {{10, 10}, {20, 10}},  {{10, 10}, {10, 30}}, {{0, 0}, {5, 2}},
      {{5, 2}, {0, 0}},  {{3, 40}, {50, 7}},    {{50, 7}, {3, 40}},   {{7, 3}, {9, 60}},
      {{9, 60}, {7, 3}}, {{100, 100}, {99, 0}}, {{0, 199}, {639, 0}},
  };
  for (const auto& [from, to] : lines) {
    GraphicsScreen screen = screenInMode(2);
    screen.line(from, to, 1);
    const PixelSet lit = litPixels(screen);
    const int steps = std::max(std::abs(to.x - from.x), std::abs(to.y - from.y));
    EXPECT_EQ(lit.size(), static_cast<std::size_t>(steps + 1)) << from.x << "," << from.y;
    EXPECT_TRUE(lit.count({from.x, from.y})) << "first end point";
    EXPECT_TRUE(lit.count({to.x, to.y})) << "last end point";
    for (const auto& [x, y] : lit) {
      if (lit.size() == 1) break;
      bool hasNeighbour = false;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if ((nx != x || ny != y) && lit.count({nx, ny})) hasNeighbour = true;
        }
      }
      EXPECT_TRUE(hasNeighbour) << "gap at " << x << "," << y;
    }
    EXPECT_EQ(screen.position(), to);
  }
}

TEST(GraphicsScreenLine, LineToStartsAtTheCurrentPosition) {
  GraphicsScreen screen = screenInMode(2);
  screen.line({10, 10}, {20, 10}, 1);
  screen.lineTo({20, 15}, 1);
  EXPECT_EQ(screen.position(), (Point{20, 15}));
  EXPECT_EQ(litPixels(screen).size(), 11u + 5u);
  EXPECT_EQ(screen.pixel(20, 15), 1);
  screen.setPosition({0, 0});
  screen.lineTo({0, 2}, 1);
  EXPECT_EQ(screen.pixel(0, 1), 1);
}

TEST(GraphicsScreenLine, FarAwayEndPointsAreHandledQuickly) {
  GraphicsScreen screen = screenInMode(2);
  screen.line({-2'000'000'000, 50}, {2'000'000'000, 50}, 1);
  EXPECT_EQ(screen.pixel(0, 50), 1);
  EXPECT_EQ(screen.pixel(639, 50), 1);
  EXPECT_EQ(screen.position(), (Point{2'000'000'000, 50}));
}

PixelSet pointMarkerPixels(int x, int y) {
  return {
      {x, y},         {x, y + 1},     {x, y + 2},                                      // D2
      {x + 1, y + 1}, {x + 2, y},     {x + 3, y - 1},                                  // E3
      {x + 2, y - 1}, {x + 1, y - 1}, {x, y - 1},     {x - 1, y - 1}, {x - 2, y - 1},  // L5
      {x - 1, y},     {x + 1, y + 2},                                                  // F3
      {x + 1, y},                                                                      // U2
  };
}

TEST(GraphicsScreenPenPath, PointMarkerDrawsItsTriangleAndEndsRightOfThePoint) {
  GraphicsScreen screen = screenInMode(2);
  screen.setPosition({100, 50});
  screen.draw("D2 E3 L5 F3 U2", 7);
  EXPECT_EQ(litPixels(screen), pointMarkerPixels(100, 50));
  EXPECT_EQ(screen.position(), (Point{101, 50}));
}

TEST(GraphicsScreenPenPath, DayBoxOutlinesTheSquareAroundTheMarker) {
  GraphicsScreen screen = screenInMode(1);
  screen.setPosition({101, 50});
  screen.draw("D2 L2 U4 R4 D4 L2 U2", 7);
  PixelSet expected = {{101, 50}, {101, 51}};
  for (int i = 0; i <= 4; ++i) {
    expected.insert({99 + i, 48});
    expected.insert({99 + i, 52});
    expected.insert({99, 48 + i});
    expected.insert({103, 48 + i});
  }
  EXPECT_EQ(litPixels(screen), expected);
  EXPECT_EQ(screen.position(), (Point{101, 50}));
  EXPECT_EQ(screen.pixel(99, 48), 3) << "colour 7 shows as 3 in mode 1";
}

TEST(GraphicsScreenPenPath, EveryDirectionMovesByItsCount) {
  struct Case {
    const char* path;
    Point end;
  };
  const Case cases[] = {{"U3", {50, 47}}, {"D3", {50, 53}},     {"L3", {47, 50}}, {"R3", {53, 50}},
                        {"E3", {53, 47}}, {"F3", {53, 53}},     {"G3", {47, 53}}, {"H3", {47, 47}},
                        {"r", {51, 50}},  {"u12;l2", {48, 38}}, {"R0", {50, 50}}};
  for (const Case& c : cases) {
    GraphicsScreen screen = screenInMode(2);
    screen.setPosition({50, 50});
    screen.draw(c.path, 1);
    EXPECT_EQ(screen.position(), c.end) << c.path;
    EXPECT_EQ(screen.pixel(50, 50), 1) << c.path << " draws its start point";
    EXPECT_EQ(screen.pixel(c.end.x, c.end.y), 1) << c.path << " draws its end point";
  }
}

TEST(GraphicsScreenPenPath, AnUnknownMoveIsRefused) {
  GraphicsScreen screen = screenInMode(2);
  EXPECT_THROW(screen.draw("D2 X3", 1), std::invalid_argument);
  EXPECT_THROW(screen.draw("5", 1), std::invalid_argument);
}

std::uint8_t glyphRow(char character, int row) {
  return glyph8x8(static_cast<std::uint8_t>(character))[static_cast<std::size_t>(row)];
}

void expectCellShows(const GraphicsScreen& screen, int row, int column, char character, int color) {
  const int left = (column - 1) * 8;
  const int top = (row - 1) * 8;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool set = (glyphRow(character, r) & (0x80 >> c)) != 0;
      EXPECT_EQ(screen.pixel(left + c, top + r), set ? color : 0)
          << "'" << character << "' at pixel " << left + c << "," << top + r;
    }
  }
}

TEST(GraphicsScreenText, AWrittenCellCoversThePixelsUnderIt) {
  GraphicsScreen screen = screenInMode(2);
  for (int y = 0; y < 24; ++y) screen.line({0, y}, {639, y}, 1);
  screen.cellWritten(2, 3, Cell{'A'});
  expectCellShows(screen, 2, 3, 'A', 1);
  EXPECT_EQ(screen.pixel(15, 8), 1) << "left of the cell";
  EXPECT_EQ(screen.pixel(24, 8), 1) << "right of the cell";
  EXPECT_EQ(screen.pixel(16, 7), 1) << "above the cell";
  EXPECT_EQ(screen.pixel(16, 16), 1) << "below the cell";

  screen.cellWritten(2, 3, Cell{' '});
  for (int y = 8; y < 16; ++y) {
    for (int x = 16; x < 24; ++x) EXPECT_EQ(screen.pixel(x, y), 0);
  }
}

TEST(GraphicsScreenText, MediumResolutionCellsAreFortyToARowInTheHighestColour) {
  GraphicsScreen screen = screenInMode(1);
  screen.cellWritten(25, 40, Cell{'7', 2, 0, false});
  expectCellShows(screen, 25, 40, '7', 3);
  screen.cellWritten(1, 1, Cell{'g'});
  expectCellShows(screen, 1, 1, 'g', 3);
}

TEST(GraphicsScreenText, ScrollingMovesPixelRowsOfTheBandUp) {
  GraphicsScreen screen = screenInMode(2);
  screen.cellWritten(1, 1, Cell{'A'});
  screen.cellWritten(3, 1, Cell{'B'});
  screen.cellWritten(5, 1, Cell{'C'});
  screen.line({0, 199}, {639, 199}, 1);
  screen.scrolledUp(2, 5);
  expectCellShows(screen, 1, 1, 'A', 1);
  expectCellShows(screen, 2, 1, 'B', 1);
  expectCellShows(screen, 4, 1, 'C', 1);
  expectCellShows(screen, 5, 1, ' ', 1);
  EXPECT_EQ(screen.pixel(0, 199), 1) << "below the band";

  screen.scrolledUp(1, 25);
  expectCellShows(screen, 1, 1, 'B', 1);
  EXPECT_EQ(screen.pixel(0, 199), 0) << "the bottom row is blank after a full scroll";
}

TEST(GraphicsScreenText, ClearingRowsBlanksTheirPixelsOnly) {
  GraphicsScreen screen = screenInMode(1);
  for (int y = 0; y < 200; ++y) screen.line({0, y}, {319, y}, 2);
  screen.rowsCleared(2, 3);
  EXPECT_EQ(screen.pixel(0, 7), 2);
  EXPECT_EQ(screen.pixel(0, 8), 0);
  EXPECT_EQ(screen.pixel(319, 23), 0);
  EXPECT_EQ(screen.pixel(0, 24), 2);
  screen.clear();
  EXPECT_TRUE(litPixels(screen).empty());
}

TEST(GraphicsScreenChanges, EveryDrawingStepCountsAsAChange) {
  GraphicsScreen screen = screenInMode(2);
  std::uint64_t last = screen.changeCount();
  const auto expectChanged = [&](const char* what) {
    EXPECT_GT(screen.changeCount(), last) << what;
    last = screen.changeCount();
  };
  screen.line({0, 0}, {5, 5}, 1);
  expectChanged("line");
  screen.draw("R2", 1);
  expectChanged("pen path");
  screen.setPixel(1, 1, 1);
  expectChanged("pixel");
  screen.cellWritten(1, 1, Cell{'x'});
  expectChanged("text cell");
  screen.scrolledUp(1, 25);
  expectChanged("scroll");
  screen.rowsCleared(1, 2);
  expectChanged("rows cleared");
  screen.clear();
  expectChanged("clear");
}

TEST(Font8x8, PrintableCharactersAreDrawnAndTellApart) {
  std::set<std::vector<std::uint8_t>> drawings;
  for (int c = 33; c <= 126; ++c) {
    const auto glyph = glyph8x8(static_cast<std::uint8_t>(c));
    const std::vector<std::uint8_t> rows(glyph.begin(), glyph.end());
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](std::uint8_t r) { return r != 0; }))
        << "character " << c << " is blank";
    EXPECT_TRUE(drawings.insert(rows).second) << "character " << c << " looks like another";
    // The last column stays free, so that neighbouring characters do not touch.
    if (c != '_' && c != '-' && c != '#') {
      for (std::uint8_t r : rows) EXPECT_EQ(r & 0x01, 0) << "character " << c;
    }
  }
  for (std::uint8_t r : glyph8x8(' ')) EXPECT_EQ(r, 0);
  for (std::uint8_t r : glyph8x8(0)) EXPECT_EQ(r, 0);
}

TEST(Font8x8, BlocksAndBoxLinesJoinTheirNeighbours) {
  for (std::uint8_t r : glyph8x8(219)) EXPECT_EQ(r, 0xFF) << "full block";
  // A horizontal line reaches both sides of the cell, a vertical one the
  // top and the bottom, so that frames drawn of them are unbroken.
  const auto horizontal = glyph8x8(196);
  EXPECT_TRUE(std::count(horizontal.begin(), horizontal.end(), 0xFF) == 1);
  const auto vertical = glyph8x8(179);
  EXPECT_TRUE(std::all_of(vertical.begin(), vertical.end(),
                          [&](std::uint8_t r) { return r == vertical[0] && r != 0; }));
  const auto corner = glyph8x8(218);  // top-left corner: right and down arms
  EXPECT_EQ(corner[0], 0);
  EXPECT_NE(corner[7], 0);
  EXPECT_EQ(corner[7] & 0x80, 0);
}

}  // namespace
}  // namespace platform
