#include "tests/support/screen_reading.hpp"

#include <sstream>

namespace test_support {

std::string rowText(const platform::TextScreen& screen, int row) {
  std::string text = screen.rowText(row);
  const std::size_t end = text.find_last_not_of(' ');
  text.erase(end == std::string::npos ? 0 : end + 1);
  return text;
}

std::vector<std::string> screenRows(const platform::TextScreen& screen) {
  std::vector<std::string> rows;
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) rows.push_back(rowText(screen, row));
  return rows;
}

std::string screenDump(const platform::TextScreen& screen) {
  std::ostringstream out;
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    const std::string text = rowText(screen, row);
    if (text.empty()) continue;
    out << (row < 10 ? "0" : "") << row << '|' << text << '\n';
  }
  return out.str();
}

std::optional<Position> findText(const platform::TextScreen& screen, std::string_view text) {
  for (int row = 1; row <= platform::TextScreen::kRows; ++row) {
    const std::size_t at = screen.rowText(row).find(text);
    if (at != std::string::npos) return Position{row, static_cast<int>(at) + 1};
  }
  return std::nullopt;
}

Colors colorsAt(const platform::TextScreen& screen, int row, int column) {
  const platform::Cell& cell = screen.cell(row, column);
  return Colors{cell.foreground + (cell.blink ? kBlinkOffset : 0), cell.background};
}

::testing::AssertionResult hasColors(const platform::TextScreen& screen, int row, int column,
                                     int length, Colors colors) {
  for (int c = column; c < column + length; ++c) {
    const Colors found = colorsAt(screen, row, c);
    if (found != colors) {
      return ::testing::AssertionFailure()
             << "cell (" << row << ", " << c << ") '" << screen.cell(row, c).character
             << "' has colours " << found.foreground << " on " << found.background << ", not "
             << colors.foreground << " on " << colors.background;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace test_support
