#include "platform/terminal/braille_renderer.hpp"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

#include "platform/cp437.hpp"

namespace platform::terminal {
namespace {

constexpr char32_t kBrailleBase = U'\u2800';
// The dot bits of a braille pattern by dot row (0-3) and column (0-1).
constexpr std::array<std::array<unsigned, 2>, 4> kDotBits = {{
    {0x01, 0x08},
    {0x02, 0x10},
    {0x04, 0x20},
    {0x40, 0x80},
}};
constexpr int kDotRows = 4;
constexpr int kDotColumns = 2;
constexpr int kMaxColors = 4;

bool holdsText(std::uint8_t character) {
  return character != ' ' && character != 0 && character != 0xFF;
}

// One row of a cell's pixels (`width` of them, 4 or 8) as one word: 0 when
// they are all 0.
template <typename Word>
Word rowWord(const std::uint8_t* pixels) {
  Word word = 0;
  std::memcpy(&word, pixels, sizeof(Word));
  return word;
}

// Whether the pixels of a cell, eight rows of `width_px`, are all 0.
bool isBlank(const std::uint8_t* topLeft, std::size_t pageWidth, int width_px) {
  std::uint64_t any = 0;
  for (int y = 0; y < GraphicsScreen::kCellSize_px; ++y) {
    const std::uint8_t* row = topLeft + static_cast<std::size_t>(y) * pageWidth;
    if (width_px == sizeof(std::uint64_t)) {
      any |= rowWord<std::uint64_t>(row);
    } else if (width_px == sizeof(std::uint32_t)) {
      any |= rowWord<std::uint32_t>(row);
    } else {
      for (int x = 0; x < width_px; ++x) any |= row[x];
    }
  }
  return any == 0;
}

// One terminal cell of pixels from (left, top), `width_px` wide and 8 tall
// (inside the page).
TextCell brailleCell(const GraphicsScreen& graphics, int left, int top, int width_px) {
  const int dotWidth = width_px / kDotColumns;
  const int dotHeight = GraphicsScreen::kCellSize_px / kDotRows;
  const auto pageWidth = static_cast<std::size_t>(graphics.width_px());
  const std::span<const std::uint8_t> pixels = graphics.pixels();
  const std::uint8_t* topLeft =
      pixels.data() + static_cast<std::size_t>(top) * pageWidth + static_cast<std::size_t>(left);
  if (isBlank(topLeft, pageWidth, width_px)) return {};  // most cells of a page
  std::array<int, kMaxColors> counts{};
  unsigned dots = 0;
  for (int dotRow = 0; dotRow < kDotRows; ++dotRow) {
    for (int y = dotRow * dotHeight; y < (dotRow + 1) * dotHeight; ++y) {
      const std::uint8_t* row = topLeft + static_cast<std::size_t>(y) * pageWidth;
      for (int dotColumn = 0; dotColumn < kDotColumns; ++dotColumn) {
        const unsigned bit =
            kDotBits[static_cast<std::size_t>(dotRow)][static_cast<std::size_t>(dotColumn)];
        for (int x = dotColumn * dotWidth; x < (dotColumn + 1) * dotWidth; ++x) {
          const std::uint8_t color = row[x];
          if (color == 0) continue;
          dots |= bit;
          if (color < kMaxColors) ++counts[color];
        }
      }
    }
  }
  if (dots == 0) return {};
  std::uint8_t dominant = 1;
  for (std::uint8_t color = 2; color < kMaxColors; ++color) {
    if (counts[color] > counts[dominant]) dominant = color;
  }
  return {kBrailleBase + dots, dominant};
}

// The standard 16 terminal colours as the CGA shows them, with their SGR
// foreground numbers, for terminals without 24-bit colour.
struct AnsiColor {
  Rgb rgb;
  int foreground;
};
constexpr AnsiColor kAnsiColors[] = {
    {{0x00, 0x00, 0x00}, 30}, {{0xAA, 0x00, 0x00}, 31}, {{0x00, 0xAA, 0x00}, 32},
    {{0xAA, 0x55, 0x00}, 33}, {{0x00, 0x00, 0xAA}, 34}, {{0xAA, 0x00, 0xAA}, 35},
    {{0x00, 0xAA, 0xAA}, 36}, {{0xAA, 0xAA, 0xAA}, 37}, {{0x55, 0x55, 0x55}, 90},
    {{0xFF, 0x55, 0x55}, 91}, {{0x55, 0xFF, 0x55}, 92}, {{0xFF, 0xFF, 0x55}, 93},
    {{0x55, 0x55, 0xFF}, 94}, {{0xFF, 0x55, 0xFF}, 95}, {{0x55, 0xFF, 0xFF}, 96},
    {{0xFF, 0xFF, 0xFF}, 97},
};

int nearestAnsiForeground(Rgb color) {
  int best = 97;
  int bestDistance = -1;
  for (const AnsiColor& ansi : kAnsiColors) {
    const int dr = ansi.rgb.red - color.red;
    const int dg = ansi.rgb.green - color.green;
    const int db = ansi.rgb.blue - color.blue;
    const int distance = dr * dr + dg * dg + db * db;
    if (bestDistance < 0 || distance < bestDistance) {
      best = ansi.foreground;
      bestDistance = distance;
    }
  }
  return best;
}

std::string colorSequence(std::uint8_t color, std::span<const Rgb> palette, bool trueColor) {
  const Rgb rgb = color < palette.size() ? palette[color] : Rgb{0xFF, 0xFF, 0xFF};
  if (trueColor) {
    return "\x1b[0;38;2;" + std::to_string(rgb.red) + ';' + std::to_string(rgb.green) + ';' +
           std::to_string(rgb.blue) + ";48;2;0;0;0m";
  }
  return "\x1b[0;" + std::to_string(nearestAnsiForeground(rgb)) + ";40m";
}

}  // namespace

std::vector<TextCell> renderPageAsText(const Frame& frame, int firstRow, int lastRow) {
  const GraphicsScreen& graphics = frame.graphics;
  std::vector<TextCell> cells(static_cast<std::size_t>(kPageColumns * kPageRows));
  if (graphics.mode() == 0) return cells;
  const int graphicsColumns = graphics.width_px() / GraphicsScreen::kCellSize_px;
  const int span = kPageColumns / graphicsColumns;  // terminal cells per graphics cell
  const auto textColor = static_cast<std::uint8_t>(graphics.highestColor());
  for (int row = std::max(firstRow, 1); row <= std::min(lastRow, kPageRows); ++row) {
    for (int column = 1; column <= graphicsColumns; ++column) {
      const auto first = static_cast<std::size_t>(row - 1) * kPageColumns +
                         static_cast<std::size_t>((column - 1) * span);
      const std::uint8_t character =
          column <= frame.text.columns() ? frame.text.cell(row, column).character : ' ';
      if (holdsText(character)) {
        cells[first] = {cp437ToUnicode(character), textColor};
        continue;
      }
      const int left = (column - 1) * GraphicsScreen::kCellSize_px;
      const int top = (row - 1) * GraphicsScreen::kCellSize_px;
      const int width = GraphicsScreen::kCellSize_px / span;
      for (int part = 0; part < span; ++part) {
        cells[first + static_cast<std::size_t>(part)] =
            brailleCell(graphics, left + part * width, top, width);
      }
    }
  }
  return cells;
}

std::string drawTextCells(std::span<const TextCell> cells, std::vector<TextCell>& shown,
                          int firstRow, int lastRow, std::span<const Rgb> palette, bool trueColor) {
  const bool full = shown.size() != cells.size();
  if (full) shown.assign(cells.size(), TextCell{});
  std::string out;
  int penColor = -1;  // no colour set yet in these bytes
  for (int row = firstRow; row <= lastRow; ++row) {
    int nextColumn = -1;  // where the terminal cursor is after the last cell written
    for (int column = 1; column <= kPageColumns; ++column) {
      const auto at = static_cast<std::size_t>((row - 1) * kPageColumns + column - 1);
      const TextCell& cell = cells[at];
      if (!full && cell == shown[at]) continue;
      if (column != nextColumn) {
        out += "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
      }
      // A blank shows only its black background: any pen will do.
      const bool blank = cell.glyph == U' ';
      if (penColor < 0 || (!blank && penColor != cell.color)) {
        out += colorSequence(cell.color, palette, trueColor);
        penColor = cell.color;
      }
      out += encodeUtf8(cell.glyph);
      shown[at] = cell;
      nextColumn = column + 1;
    }
  }
  return out;
}

}  // namespace platform::terminal
