// Brings the terminal from what it shows to what the emulated text screen
// holds. It keeps a shadow copy of the terminal's cells, writes only the
// cells that changed, changes only the attributes that differ, and moves
// the cursor the cheapest way it knows. Pure: it appends bytes to a string.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/text_screen.hpp"

namespace platform::terminal {

class TextRenderer {
 public:
  static constexpr int kRows = TextScreen::kRows;
  static constexpr int kColumns = TextScreen::kMaxColumns;

  explicit TextRenderer(bool trueColor);

  // Appends what makes the terminal's top-left 80 x 25 cells show `screen`
  // (a 40-column screen fills the rest of each row with blanks). After
  // invalidate(), and at first, the whole area is drawn.
  void render(const TextScreen& screen, std::string& out);
  // Appends what shows the cursor at (row, column) or hides it.
  void placeCursor(bool visible, int row, int column, std::string& out);
  // What the terminal shows is no longer known (start, resize, a notice,
  // graphics, the process was stopped): the next render draws in full.
  void invalidate();

  bool trueColor() const { return trueColor_; }

 private:
  struct Pen {
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
    bool blink = false;
    friend bool operator==(const Pen&, const Pen&) = default;
  };
  static Pen penOf(const Cell& cell) { return Pen{cell.foreground, cell.background, cell.blink}; }

  void renderRow(int row, const TextScreen& screen, std::string& out);
  bool cheaperToRewrite(int row, int fromColumn, int toColumn) const;
  void moveTo(int row, int column, std::string& out);
  void setPen(const Pen& pen, std::string& out);
  void putCell(int row, int column, const Cell& cell, std::string& out);

  bool trueColor_;
  std::array<std::string, 256> glyphs_;  // UTF-8 of each code page 437 byte
  std::array<std::array<Cell, kColumns>, kRows> shown_{};
  bool shownValid_ = false;
  std::optional<Pen> pen_;  // the terminal's current attributes, when known
  bool positionKnown_ = false;
  int row_ = 1;
  int column_ = 1;
  std::optional<bool> cursorShown_;
};

}  // namespace platform::terminal
