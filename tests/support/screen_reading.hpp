// Reading the emulated text screen in tests: row texts, where a text stands,
// and the colours of cells.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_screen.hpp"

namespace test_support {

// The characters of a row (code page 437 bytes) without the blanks at its
// right end.
std::string rowText(const platform::TextScreen& screen, int row);
// Rows 1-25 as rowText gives them (index 0 is row 1).
std::vector<std::string> screenRows(const platform::TextScreen& screen);
// The rows that are not blank, numbered ("05|CENTRAL MENU"): for the
// message of a failed assertion.
std::string screenDump(const platform::TextScreen& screen);

struct Position {
  int row = 0;
  int column = 0;
  friend bool operator==(const Position&, const Position&) = default;
};
// The first place (row by row) where a text stands on the screen.
std::optional<Position> findText(const platform::TextScreen& screen, std::string_view text);

// Colours written as the programs write them: a foreground above 15 means
// the colour less 16, blinking.
inline constexpr int kBlinkOffset = 16;
struct Colors {
  int foreground = 7;
  int background = 0;
  friend bool operator==(const Colors&, const Colors&) = default;
};
Colors colorsAt(const platform::TextScreen& screen, int row, int column);

// Whether `length` cells from (row, column) all have these colours; the
// message names the first cell that differs.
::testing::AssertionResult hasColors(const platform::TextScreen& screen, int row, int column,
                                     int length, Colors colors);

}  // namespace test_support
