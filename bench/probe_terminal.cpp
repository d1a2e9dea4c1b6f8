#include "probe_terminal.hpp"

#include <algorithm>
#include <charconv>

namespace bench {
namespace {

constexpr unsigned char kEscape = 0x1b;
constexpr unsigned char kBell = 0x07;
constexpr unsigned char kBackspace = 0x08;
constexpr unsigned char kTab = 0x09;
constexpr unsigned char kLineFeed = 0x0a;
constexpr unsigned char kCarriageReturn = 0x0d;
constexpr int kTabStop = 8;

// What xterm says of itself: a VT220 with ANSI colour, no sixel.
constexpr const char* kPrimaryAttributesReply = "\x1b[?62;22c";
constexpr int kCellHeight_px = 16;
constexpr int kCellWidth_px = 8;

constexpr int kEraseToEnd = 0;
constexpr int kEraseToStart = 1;
constexpr int kEraseAll = 2;
constexpr int kCursorPositionReport = 6;
constexpr int kCellSizeReport = 16;

int utf8Length(unsigned char lead) {
  if (lead >= 0xf0) return 4;
  if (lead >= 0xe0) return 3;
  if (lead >= 0xc0) return 2;
  return 1;
}

}  // namespace

ProbeTerminal::ProbeTerminal(int columns, int rows)
    : columns_(columns),
      rows_(rows),
      cells_(static_cast<std::size_t>(rows),
             std::vector<std::string>(static_cast<std::size_t>(columns), " ")) {}

std::string ProbeTerminal::take(std::string_view output) {
  std::string replies;
  for (const char c : output) {
    const auto byte = static_cast<unsigned char>(c);
    switch (state_) {
      case State::Ground:
        ground(byte);
        break;
      case State::Escape:
        if (byte == '[') {
          state_ = State::Csi;
          sequence_.clear();
        } else if (byte == ']' || byte == 'P' || byte == '_' || byte == '^' || byte == 'X') {
          state_ = State::String;  // OSC, DCS, APC, PM, SOS: read to their end
        } else if (byte >= 0x20 && byte <= 0x2f) {
          state_ = State::EscapeIntermediate;  // a character set choice and the like
        } else {
          state_ = State::Ground;
        }
        break;
      case State::EscapeIntermediate:
        if (byte < 0x20 || byte > 0x2f) state_ = State::Ground;
        break;
      case State::Csi:
        if (byte >= 0x40 && byte <= 0x7e) {
          csi(static_cast<char>(byte), replies);
          state_ = State::Ground;
        } else {
          sequence_ += static_cast<char>(byte);
        }
        break;
      case State::String:
        if (byte == kBell) state_ = State::Ground;
        if (byte == kEscape) state_ = State::StringEscape;
        break;
      case State::StringEscape:
        state_ = byte == '\\' ? State::Ground : State::String;
        break;
    }
  }
  return replies;
}

void ProbeTerminal::ground(unsigned char byte) {
  if (glyphBytesLeft_ > 0 && (byte & 0xc0) == 0x80) {
    glyph_ += static_cast<char>(byte);
    if (--glyphBytesLeft_ == 0) put(glyph_);
    return;
  }
  glyphBytesLeft_ = 0;
  switch (byte) {
    case kEscape:
      state_ = State::Escape;
      return;
    case kCarriageReturn:
      column_ = 0;
      return;
    case kLineFeed:
      lineFeed();
      return;
    case kBackspace:
      column_ = std::max(0, std::min(column_, columns_ - 1) - 1);
      return;
    case kTab:
      column_ = std::min(columns_ - 1, (column_ / kTabStop + 1) * kTabStop);
      return;
    default:
      break;
  }
  if (byte < 0x20 || byte == 0x7f) return;
  const int length = utf8Length(byte);
  glyph_.assign(1, static_cast<char>(byte));
  if (length == 1) {
    put(glyph_);
  } else {
    glyphBytesLeft_ = length - 1;
  }
}

void ProbeTerminal::put(std::string glyph) {
  if (column_ >= columns_) {
    column_ = 0;
    lineFeed();
  }
  cells_[static_cast<std::size_t>(row_)][static_cast<std::size_t>(column_)] = std::move(glyph);
  ++column_;
}

void ProbeTerminal::lineFeed() {
  if (row_ + 1 < rows_) {
    ++row_;
    return;
  }
  cells_.erase(cells_.begin());
  cells_.emplace_back(static_cast<std::size_t>(columns_), " ");
}

void ProbeTerminal::eraseCells(int row, int fromColumn, int toColumn) {
  auto& cells = cells_[static_cast<std::size_t>(row)];
  for (int column = std::max(0, fromColumn); column < std::min(toColumn, columns_); ++column) {
    cells[static_cast<std::size_t>(column)] = " ";
  }
}

// The index-th number of the sequence (from 0); `fallback` when it is
// missing or 0, as the cursor controls read it.
int ProbeTerminal::parameter(std::size_t index, int fallback) const {
  std::size_t start = 0;
  for (std::size_t i = 0; i < index; ++i) {
    start = sequence_.find(';', start);
    if (start == std::string::npos) return fallback;
    ++start;
  }
  int value = 0;
  const char* first = sequence_.data() + start;
  const char* last = sequence_.data() + sequence_.size();
  const auto parsed = std::from_chars(first, last, value);
  return parsed.ec == std::errc{} && value > 0 ? value : fallback;
}

void ProbeTerminal::csi(char final, std::string& replies) {
  const bool isPrivate = !sequence_.empty() && (sequence_[0] < '0' || sequence_[0] > ';');
  if (isPrivate) return;  // modes (?25l, ?1049h), kitty keyboard (?u, >25u, <u), DA2
  const int lastRow = rows_ - 1;
  const int lastColumn = columns_ - 1;
  switch (final) {
    case 'H':
    case 'f':
      row_ = std::min(parameter(0, 1) - 1, lastRow);
      column_ = std::min(parameter(1, 1) - 1, lastColumn);
      break;
    case 'A':
      row_ = std::max(0, row_ - parameter(0, 1));
      break;
    case 'B':
      row_ = std::min(lastRow, row_ + parameter(0, 1));
      break;
    case 'C':
      column_ = std::min(lastColumn, column_ + parameter(0, 1));
      break;
    case 'D':
      column_ = std::max(0, std::min(column_, lastColumn) - parameter(0, 1));
      break;
    case 'G':
      column_ = std::min(parameter(0, 1) - 1, lastColumn);
      break;
    case 'd':
      row_ = std::min(parameter(0, 1) - 1, lastRow);
      break;
    case 'J': {
      const int mode = parameter(0, kEraseToEnd);
      for (int row = 0; row < rows_; ++row) {
        if (mode == kEraseAll || (mode == kEraseToEnd && row > row_) ||
            (mode == kEraseToStart && row < row_)) {
          eraseCells(row, 0, columns_);
        }
      }
      if (mode == kEraseToEnd) eraseCells(row_, column_, columns_);
      if (mode == kEraseToStart) eraseCells(row_, 0, column_ + 1);
      break;
    }
    case 'K': {
      const int mode = parameter(0, kEraseToEnd);
      if (mode == kEraseToEnd) eraseCells(row_, column_, columns_);
      if (mode == kEraseToStart) eraseCells(row_, 0, column_ + 1);
      if (mode == kEraseAll) eraseCells(row_, 0, columns_);
      break;
    }
    case 'X':
      eraseCells(row_, column_, column_ + parameter(0, 1));
      break;
    case 'c':
      replies += kPrimaryAttributesReply;
      break;
    case 'n':
      if (parameter(0, 0) == kCursorPositionReport) {
        replies += "\x1b[" + std::to_string(row_ + 1) + ';' +
                   std::to_string(std::min(column_, lastColumn) + 1) + 'R';
      }
      break;
    case 't':
      if (parameter(0, 0) == kCellSizeReport) {
        replies +=
            "\x1b[6;" + std::to_string(kCellHeight_px) + ';' + std::to_string(kCellWidth_px) + 't';
      }
      break;
    default:
      break;  // colours (m) and the rest change no text
  }
}

bool ProbeTerminal::shows(std::string_view text) const {
  for (const std::string& row : rows()) {
    if (row.find(text) != std::string::npos) return true;
  }
  return false;
}

std::vector<std::string> ProbeTerminal::rows() const {
  std::vector<std::string> result;
  result.reserve(cells_.size());
  for (const auto& cells : cells_) {
    std::string row;
    for (const std::string& glyph : cells) row += glyph;
    result.push_back(std::move(row));
  }
  return result;
}

}  // namespace bench
