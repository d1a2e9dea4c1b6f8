#include "platform/terminal/last_screen.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/palette.hpp"

namespace platform::terminal {
namespace {

constexpr std::uint8_t kNormalForeground = 7;
constexpr std::uint8_t kNormalBackground = 0;
constexpr std::uint8_t kNoBreakSpace = 0xFF;

bool isNormal(const Cell& cell) {
  return cell.foreground == kNormalForeground && cell.background == kNormalBackground &&
         !cell.blink;
}

// A cell that shows nothing: a blank on the black background.
bool isBlank(const Cell& cell) {
  return (cell.character == ' ' || cell.character == 0 || cell.character == kNoBreakSpace) &&
         cell.background == kNormalBackground;
}

int lastNonBlankColumn(const TextScreen& screen, int row) {
  for (int column = screen.columns(); column >= 1; --column) {
    if (!isBlank(screen.cell(row, column))) return column;
  }
  return 0;
}

void appendAttributes(std::string& out, const Cell& cell, bool trueColor) {
  out += "\x1b[0";
  if (!isNormal(cell)) {
    out += ';';
    appendForegroundParameter(out, cell.foreground, trueColor);
    out += ';';
    appendBackgroundParameter(out, cell.background, trueColor);
    if (cell.blink) out += ";5";
  }
  out += 'm';
}

}  // namespace

std::string lastScreenText(const TextScreen& screen, bool trueColor) {
  int lastRow = 0;
  for (int row = 1; row <= TextScreen::kRows; ++row) {
    if (lastNonBlankColumn(screen, row) > 0) lastRow = row;
  }
  std::string out;
  for (int row = 1; row <= lastRow; ++row) {
    const int end = lastNonBlankColumn(screen, row);
    bool normal = true;
    const Cell* previous = nullptr;
    for (int column = 1; column <= end; ++column) {
      const Cell& cell = screen.cell(row, column);
      const bool changed = previous == nullptr ? !isNormal(cell)
                                               : (cell.foreground != previous->foreground ||
                                                  cell.background != previous->background ||
                                                  cell.blink != previous->blink);
      if (changed) appendAttributes(out, cell, trueColor);
      normal = isNormal(cell);
      previous = &cell;
      out += encodeUtf8(cp437ToUnicode(cell.character));
    }
    if (!normal) out += "\x1b[0m";
    out += "\r\n";
  }
  return out;
}

}  // namespace platform::terminal
