#include "platform/terminal/braille_renderer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/cp437.hpp"

namespace platform::terminal {
namespace {

// A graphics page and the text screen whose cells it draws, as the Pc
// keeps them in a graphics mode.
struct Page {
  explicit Page(int mode) {
    graphics.setMode(mode);
    text.setLayout(mode == 1 ? 40 : 80, 25);
    text.setObserver(&graphics);
  }
  void write(int row, int column, std::string_view item) {
    text.locate(row, column);
    text.print(item);
  }
  const TextCell& at(int row, int column) {
    cells = renderPageAsText(Frame{text, graphics});
    return cells[static_cast<std::size_t>((row - 1) * kPageColumns + column - 1)];
  }
  GraphicsScreen graphics;
  TextScreen text;
  std::vector<TextCell> cells;
};

TEST(BrailleRenderer, HighResolutionDotsAreFourByTwoPixelBlocks) {
  struct Case {
    const char* name;
    std::vector<Point> pixels;
    char32_t glyph;
  };
  const Case cases[] = {
      {"nothing", {}, U' '},
      {"top left pixel", {{0, 0}}, U'\u2801'},
      {"last pixel of the top left block", {{3, 1}}, U'\u2801'},
      {"top right block", {{4, 0}}, U'\u2808'},
      {"left, third row", {{0, 4}}, U'\u2804'},
      {"bottom left", {{2, 6}}, U'\u2840'},
      {"bottom right", {{7, 7}}, U'\u2880'},
      {"a vertical line", {{0, 0}, {0, 2}, {0, 4}, {0, 6}}, U'\u2847'},
  };
  for (const Case& c : cases) {
    Page page(2);
    // Cell (3, 5) of the page: pixels from (32, 16).
    for (const Point& p : c.pixels) page.graphics.setPixel(32 + p.x, 16 + p.y, 1);
    const TextCell& cell = page.at(3, 5);
    EXPECT_EQ(cell.glyph, c.glyph) << c.name;
    EXPECT_EQ(cell.color, c.pixels.empty() ? 0 : 1) << c.name;
    EXPECT_EQ(page.at(3, 4).glyph, U' ') << c.name << ": the neighbour stays blank";
  }
  Page full(2);
  for (int y = 0; y < 8; ++y) full.graphics.line({0, y}, {7, y}, 1);
  EXPECT_EQ(full.at(1, 1).glyph, U'\u28FF');
}

TEST(BrailleRenderer, MediumResolutionCellsTakeTwoTerminalCellsOfTwoByTwoDots) {
  Page page(1);
  page.graphics.setPixel(8, 0, 1);   // cell 2, left half: dot 1
  page.graphics.setPixel(14, 7, 2);  // cell 2, right half, right column, last row: dot 8
  page.graphics.setPixel(13, 2, 2);  // right half, left column, second row: dot 2
  EXPECT_EQ(page.at(1, 3).glyph, U'\u2801');
  EXPECT_EQ(page.at(1, 3).color, 1);
  EXPECT_EQ(page.at(1, 4).glyph, U'\u2882');
  EXPECT_EQ(page.at(1, 4).color, 2);
  EXPECT_EQ(page.at(1, 2).glyph, U' ');
}

TEST(BrailleRenderer, ACellTakesItsMostFrequentNonZeroColour) {
  Page page(1);
  page.graphics.line({0, 0}, {3, 0}, 1);  // four pixels of colour 1
  page.graphics.line({0, 1}, {2, 1}, 3);  // three of colour 3
  EXPECT_EQ(page.at(1, 1).color, 1);
  page.graphics.line({0, 5}, {3, 5}, 3);  // now seven of colour 3
  EXPECT_EQ(page.at(1, 1).color, 3);
}

TEST(BrailleRenderer, WrittenTextShowsAsItsCharactersOverThePixels) {
  Page high(2);
  high.graphics.line({0, 0}, {639, 199}, 1);
  high.write(24, 30, "Jan 1");
  high.graphics.line({0, 188}, {639, 188}, 1);  // a line drawn over the text afterwards
  EXPECT_EQ(high.at(24, 30).glyph, U'J');
  EXPECT_EQ(high.at(24, 31).glyph, U'a');
  EXPECT_EQ(high.at(24, 32).glyph, U'n');
  EXPECT_NE(high.at(24, 33).glyph, U' ') << "a written blank shows the pixels under it";
  EXPECT_EQ(high.at(24, 34).glyph, U'1');
  EXPECT_EQ(high.at(24, 34).color, 1);

  Page medium(1);
  medium.write(2, 3, "RDA\xF8");
  EXPECT_EQ(medium.at(2, 5).glyph, U'R');
  EXPECT_EQ(medium.at(2, 5).color, 3);
  EXPECT_EQ(medium.at(2, 6).glyph, U' ');
  EXPECT_EQ(medium.at(2, 7).glyph, U'D');
  EXPECT_EQ(medium.at(2, 11).glyph, U'\u00B0') << "code page 437 characters show as Unicode";
}

std::string brailleUtf8(unsigned dots) {
  return encodeUtf8(0x2800 + dots);
}

TEST(BrailleRenderer, OnlyTheRowsAskedForAreRendered) {
  Page page(2);
  page.graphics.setPixel(0, 0, 1);    // row 1, column 1
  page.graphics.setPixel(0, 192, 1);  // row 25, column 1
  page.write(25, 2, "A");
  const std::vector<TextCell> cells = renderPageAsText(Frame{page.text, page.graphics}, 25, 25);
  const auto at = [&cells](int row, int column) {
    return cells[static_cast<std::size_t>((row - 1) * kPageColumns + column - 1)];
  };
  EXPECT_EQ(at(1, 1), TextCell{}) << "row 1 was not asked for";
  EXPECT_EQ(at(25, 1).glyph, U'\u2801');
  EXPECT_EQ(at(25, 2).glyph, U'A');
}

TEST(BrailleDrawing, AFullDrawThenOnlyTheChangedCells) {
  Page page(2);
  page.write(1, 1, "Hi");
  std::vector<TextCell> shown;
  const std::string first = drawTextCells(renderPageAsText(Frame{page.text, page.graphics}), shown,
                                          1, 25, cgaPalette(2), false);
  EXPECT_EQ(first.substr(0, 20), "\x1b[1;1H\x1b[0;97;40mHi  ");
  for (int row = 2; row <= 25; ++row) {
    EXPECT_NE(first.find("\x1b[" + std::to_string(row) + ";1H"), std::string::npos) << row;
  }
  EXPECT_EQ(first.find("\x1b[0;", 10), std::string::npos) << "a blank page needs one colour";

  EXPECT_EQ(drawTextCells(renderPageAsText(Frame{page.text, page.graphics}), shown, 1, 25,
                          cgaPalette(2), false),
            "")
      << "nothing changed";

  page.graphics.setPixel(72, 16, 1);  // row 3, column 10
  page.graphics.setPixel(80, 16, 1);  // row 3, column 11
  page.graphics.setPixel(639, 199, 1);
  EXPECT_EQ(drawTextCells(renderPageAsText(Frame{page.text, page.graphics}), shown, 1, 25,
                          cgaPalette(2), false),
            "\x1b[3;10H\x1b[0;97;40m" + brailleUtf8(0x01) + brailleUtf8(0x01) + "\x1b[25;80H" +
                brailleUtf8(0x80));
}

TEST(BrailleDrawing, ColoursFollowThePaletteInTwentyFourBitOrSixteenColours) {
  Page page(1);
  page.graphics.setPixel(0, 0, 1);
  page.graphics.setPixel(8, 0, 2);
  const auto cells = renderPageAsText(Frame{page.text, page.graphics});
  std::vector<TextCell> shown;
  const std::string sixteen = drawTextCells(cells, shown, 1, 1, cgaPalette(1), false);
  EXPECT_EQ(sixteen.substr(0, 33),
            "\x1b[1;1H\x1b[0;96;40m" + brailleUtf8(0x01) + " \x1b[0;95;40m" + brailleUtf8(0x01));
  shown.clear();
  const std::string full = drawTextCells(cells, shown, 1, 1, cgaPalette(1), true);
  EXPECT_EQ(full.substr(0, 37), "\x1b[1;1H\x1b[0;38;2;85;255;255;48;2;0;0;0m");
  EXPECT_NE(full.find("\x1b[0;38;2;255;85;255;48;2;0;0;0m"), std::string::npos);
}

}  // namespace
}  // namespace platform::terminal
