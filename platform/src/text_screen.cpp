#include "platform/text_screen.hpp"

#include <algorithm>
#include <stdexcept>

namespace platform {

namespace {

constexpr int kNarrowColumns = 40;
constexpr int kTextModeLastRow = 24;
constexpr int kMaxForeground = 31;  // 15 plus the blink offset
constexpr int kBlinkOffset = 16;
constexpr int kBackgroundMask = 7;

}  // namespace

TextScreen::TextScreen(int columns) {
  setLayout(columns, kTextModeLastRow);
}

void TextScreen::setLayout(int columns, int lastTextRow) {
  columns_ = columns <= kNarrowColumns ? kNarrowColumns : kMaxColumns;
  lastTextRow_ = std::clamp(lastTextRow, kTextModeLastRow, kRows);
  bandTop_ = 1;
  bandBottom_ = lastTextRow_;
  bandSet_ = false;
  blankRows(1, kRows);
  row_ = 1;
  column_ = 1;
  held_ = false;
  touch();
}

void TextScreen::clear() {
  if (bandSet_) {
    blankRows(bandTop_, bandBottom_);
  } else {
    blankRows(1, kRows);
  }
  row_ = bandTop_;
  column_ = 1;
  held_ = false;
  touch();
}

void TextScreen::locate(int row, int column) {
  row_ = std::clamp(row, 1, kRows);
  column_ = std::clamp(column, 1, columns_);
  held_ = false;
  touch();
}

void TextScreen::setColor(int foreground, int background) {
  setForeground(foreground);
  pen_.background = static_cast<std::uint8_t>(std::max(background, 0) & kBackgroundMask);
}

void TextScreen::setForeground(int foreground) {
  const int value = std::clamp(foreground, 0, kMaxForeground);
  pen_.blink = value >= kBlinkOffset;
  pen_.foreground = static_cast<std::uint8_t>(value % kBlinkOffset);
}

void TextScreen::print(std::string_view item) {
  if (item.empty()) return;
  const int room = held_ ? 0 : columns_ - column_ + 1;
  if (column_ > 1 && static_cast<int>(item.size()) > room) newLine();
  for (const char c : item) putCharacter(static_cast<std::uint8_t>(c));
}

void TextScreen::newLine() {
  held_ = false;
  column_ = 1;
  if (row_ == bandBottom_) {
    scrollBand();
  } else if (row_ < kRows) {
    ++row_;
  }
  touch();
}

void TextScreen::tab(int column) {
  const int target = std::clamp(column, 1, columns_);
  if (held_ || column_ > target) newLine();
  blankTo(target);
}

void TextScreen::nextZone() {
  const int logicalColumn = held_ ? columns_ + 1 : column_;
  const int zoneStart = ((logicalColumn - 1) / kZoneWidth + 1) * kZoneWidth + 1;
  if (zoneStart > columns_) {
    newLine();
    return;
  }
  blankTo(zoneStart);
}

void TextScreen::setBand(int top, int bottom) {
  bandTop_ = std::clamp(top, 1, kRows);
  bandBottom_ = std::clamp(bottom, bandTop_, kRows);
  bandSet_ = true;
  row_ = bandTop_;
  column_ = 1;
  held_ = false;
  touch();
}

void TextScreen::releaseBand() {
  bandTop_ = 1;
  bandBottom_ = lastTextRow_;
  bandSet_ = false;
  touch();
}

void TextScreen::cursorLeft() {
  if (held_) {
    held_ = false;
  } else if (column_ > 1) {
    --column_;
  } else if (row_ != bandTop_ && row_ > 1) {
    --row_;
    column_ = columns_;
  }
  touch();
}

const Cell& TextScreen::cell(int row, int column) const {
  if (row < 1 || row > kRows || column < 1 || column > kMaxColumns) {
    throw std::out_of_range("text screen cell outside 25 x 80");
  }
  return cells_[row - 1][column - 1];
}

void TextScreen::putCell(int row, int column, const Cell& cell) {
  if (row < 1 || row > kRows || column < 1 || column > columns_) {
    throw std::out_of_range("text screen cell outside the screen");
  }
  cells_[row - 1][column - 1] = cell;
  touch();
  if (observer_ != nullptr) {
    observer_->cellWritten(row, column, cell);
  }
}

std::string TextScreen::rowText(int row) const {
  std::string text;
  text.reserve(static_cast<std::size_t>(columns_));
  for (int column = 1; column <= columns_; ++column) {
    text.push_back(static_cast<char>(cell(row, column).character));
  }
  return text;
}

// Writes at the cursor; a cursor held in the last column first moves to the
// next line, and a character written into the last column holds it there.
void TextScreen::putCharacter(std::uint8_t character) {
  if (held_) newLine();
  writeCell(row_, column_, character);
  if (column_ == columns_) {
    held_ = true;
  } else {
    ++column_;
  }
  touch();
}

void TextScreen::writeCell(int row, int column, std::uint8_t character) {
  Cell& target = cells_[row - 1][column - 1];
  target = pen_;
  target.character = character;
  touch();
  if (observer_ != nullptr) observer_->cellWritten(row, column, target);
}

void TextScreen::blankRows(int top, int bottom) {
  const Cell empty = blank();
  for (int row = top; row <= bottom; ++row) cells_[row - 1].fill(empty);
  touch();
  if (observer_ != nullptr) observer_->rowsCleared(top, bottom);
}

// Writes blanks from the cursor up to (not including) the given column of
// the current row; the cursor ends there.
void TextScreen::blankTo(int column) {
  while (column_ < column) {
    writeCell(row_, column_, ' ');
    ++column_;
  }
  touch();
}

void TextScreen::scrollBand() {
  for (int row = bandTop_; row < bandBottom_; ++row) cells_[row - 1] = cells_[row];
  cells_[bandBottom_ - 1].fill(blank());
  touch();
  if (observer_ != nullptr) observer_->scrolledUp(bandTop_, bandBottom_);
}

Cell TextScreen::blank() const {
  Cell empty = pen_;
  empty.character = ' ';
  return empty;
}

}  // namespace platform
