// The graphics page as terminal text, for terminals without pixel graphics:
// each graphics text cell that holds a written character shows that
// character; every other cell shows its pixels as Unicode braille dots.
// Mode 2 gives one terminal cell per 8 x 8 cell (each dot a 4 x 2 pixel
// block); in mode 1 each 8 x 8 cell takes two terminal cells (each dot a
// 2 x 2 block). A cell's colour is its most frequent non-zero colour.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/frame.hpp"

namespace platform::terminal {

struct TextCell {
  char32_t glyph = U' ';
  std::uint8_t color = 0;  // index into the mode's palette; 0 for a blank cell
  friend bool operator==(const TextCell&, const TextCell&) = default;
};

inline constexpr int kPageColumns = 80;
inline constexpr int kPageRows = 25;

// The 80 x 25 terminal cells of the graphics page, row by row; only rows
// firstRow..lastRow (1-based) are rendered, the others stay blank.
std::vector<TextCell> renderPageAsText(const Frame& frame, int firstRow = 1,
                                       int lastRow = kPageRows);

// The bytes that draw rows firstRow..lastRow (1-based) of `cells` where
// they differ from `shown` (all of them when `shown` is empty), white or
// coloured on black; `shown` is updated to `cells` in those rows.
std::string drawTextCells(std::span<const TextCell> cells, std::vector<TextCell>& shown,
                          int firstRow, int lastRow, std::span<const Rgb> palette, bool trueColor);

}  // namespace platform::terminal
