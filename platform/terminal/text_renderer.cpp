#include "platform/terminal/text_renderer.hpp"

#include "platform/cp437.hpp"
#include "platform/terminal/palette.hpp"

namespace platform::terminal {
namespace {

constexpr const char* kCsi = "\x1b[";
constexpr const char* kResetAndClear = "\x1b[0m\x1b[2J";
constexpr const char* kShowCursor = "\x1b[?25h";
constexpr const char* kHideCursor = "\x1b[?25l";
constexpr int kSgrBlink = 5;
constexpr int kSgrNoBlink = 25;
constexpr std::uint8_t kFirstGlyphOnly = 0x20;  // 01h-1Fh and 7Fh show pictures
constexpr std::uint8_t kHouse = 0x7F;

const Cell kBlank{};

int digits(int value) {
  return value >= 100 ? 3 : value >= 10 ? 2 : 1;
}

// The pictures of the control bytes (U+263A and friends) are drawn two
// cells wide by some terminals; after one, the cursor column is not sure.
bool mayBeWide(std::uint8_t character) {
  return (character > 0 && character < kFirstGlyphOnly) || character == kHouse;
}

}  // namespace

TextRenderer::TextRenderer(bool trueColor) : trueColor_(trueColor) {
  for (int byte = 0; byte < 256; ++byte) {
    glyphs_[static_cast<std::size_t>(byte)] =
        encodeUtf8(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  }
}

void TextRenderer::invalidate() {
  shownValid_ = false;
  pen_.reset();
  positionKnown_ = false;
  cursorShown_.reset();
}

void TextRenderer::render(const TextScreen& screen, std::string& out) {
  std::string changes;
  if (!shownValid_) {
    changes += kResetAndClear;
    pen_.reset();
    positionKnown_ = false;
  }
  for (int row = 1; row <= kRows; ++row) renderRow(row, screen, changes);
  shownValid_ = true;
  if (changes.empty()) return;
  // The cursor would flicker over the cells being written.
  if (cursorShown_ != false) {
    out += kHideCursor;
    cursorShown_ = false;
  }
  out += changes;
}

void TextRenderer::renderRow(int row, const TextScreen& screen, std::string& out) {
  auto& shownRow = shown_[static_cast<std::size_t>(row - 1)];
  for (int column = 1; column <= kColumns; ++column) {
    const Cell& want = column <= screen.columns() ? screen.cell(row, column) : kBlank;
    Cell& shown = shownRow[static_cast<std::size_t>(column - 1)];
    if (shownValid_ && shown == want) continue;
    if (positionKnown_ && row_ == row && column_ < column &&
        cheaperToRewrite(row, column_, column)) {
      // Rewriting the few unchanged cells in between is shorter than a move.
      for (int between = column_; between < column; ++between) {
        putCell(row, between, shownRow[static_cast<std::size_t>(between - 1)], out);
      }
    } else {
      moveTo(row, column, out);
    }
    putCell(row, column, want, out);
  }
}

bool TextRenderer::cheaperToRewrite(int row, int fromColumn, int toColumn) const {
  const int gap = toColumn - fromColumn;
  const std::size_t moveCost = 3 + static_cast<std::size_t>(digits(gap));  // CSI n C
  std::size_t rewriteCost = 0;
  const auto& shownRow = shown_[static_cast<std::size_t>(row - 1)];
  for (int column = fromColumn; column < toColumn; ++column) {
    const Cell& cell = shownRow[static_cast<std::size_t>(column - 1)];
    if (!pen_ || penOf(cell) != *pen_ || mayBeWide(cell.character)) return false;
    rewriteCost += glyphs_[cell.character].size();
    if (rewriteCost > moveCost) return false;
  }
  return true;
}

void TextRenderer::moveTo(int row, int column, std::string& out) {
  if (positionKnown_ && row_ == row && column_ == column) return;
  if (positionKnown_ && row_ == row && column > column_) {
    const int gap = column - column_;
    out += kCsi;
    if (gap > 1) out += std::to_string(gap);
    out += 'C';
  } else if (positionKnown_ && row == row_ + 1 && column == 1) {
    // Raw output: LF only goes down, CR to column 1. Row 25 is reached
    // from row 24, so this never scrolls.
    out += "\r\n";
  } else {
    out += kCsi;
    if (row != 1 || column != 1) out += std::to_string(row);
    if (column != 1) {
      out += ';';
      out += std::to_string(column);
    }
    out += 'H';
  }
  row_ = row;
  column_ = column;
  positionKnown_ = true;
}

void TextRenderer::setPen(const Pen& pen, std::string& out) {
  if (pen_ && *pen_ == pen) return;
  std::string parameters;
  auto add = [&parameters](const std::string& parameter) {
    if (!parameters.empty()) parameters += ';';
    parameters += parameter;
  };
  const bool all = !pen_;
  if (all) add("0");
  if (all || pen_->foreground != pen.foreground) {
    std::string text;
    appendForegroundParameter(text, pen.foreground, trueColor_);
    add(text);
  }
  if (all || pen_->background != pen.background) {
    std::string text;
    appendBackgroundParameter(text, pen.background, trueColor_);
    add(text);
  }
  if (all ? pen.blink : pen_->blink != pen.blink) {
    add(std::to_string(pen.blink ? kSgrBlink : kSgrNoBlink));
  }
  out += kCsi;
  out += parameters;
  out += 'm';
  pen_ = pen;
}

void TextRenderer::putCell(int row, int column, const Cell& cell, std::string& out) {
  setPen(penOf(cell), out);
  out += glyphs_[cell.character];
  shown_[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(column - 1)] = cell;
  column_ = column + 1;
  // After the last column the terminal holds the cursor in a pending wrap;
  // after a picture that may be wide the column is not sure either.
  if (column_ > kColumns || mayBeWide(cell.character)) positionKnown_ = false;
}

void TextRenderer::placeCursor(bool visible, int row, int column, std::string& out) {
  if (visible) {
    moveTo(row, column, out);
    if (cursorShown_ != true) out += kShowCursor;
  } else if (cursorShown_ != false) {
    out += kHideCursor;
  }
  cursorShown_ = visible;
}

}  // namespace platform::terminal
