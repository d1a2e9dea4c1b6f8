// The terminal the pty probe stands in for: it keeps the text of the screen
// from what a program writes (cursor moves, erases, line ends, UTF-8 text;
// colours and modes are taken in and dropped), and answers the queries a
// program asks the way a plain xterm does: the primary device attributes
// (no sixel), the cursor position and the cell size. The kitty queries get
// no answer, as from a terminal that does not know them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace bench {

class ProbeTerminal {
 public:
  ProbeTerminal(int columns, int rows);

  // Takes what the program wrote; returns what the terminal answers.
  std::string take(std::string_view output);

  // Whether one row of the screen holds `text`.
  bool shows(std::string_view text) const;
  // The rows as UTF-8 text, trailing blanks kept.
  std::vector<std::string> rows() const;

 private:
  enum class State { Ground, Escape, EscapeIntermediate, Csi, String, StringEscape };

  void ground(unsigned char byte);
  void csi(char final, std::string& replies);
  void put(std::string glyph);
  void lineFeed();
  void eraseCells(int row, int fromColumn, int toColumn);
  int parameter(std::size_t index, int fallback) const;

  int columns_;
  int rows_;
  std::vector<std::vector<std::string>> cells_;  // [row][column], one glyph each
  int row_ = 0;                                  // 0-based
  int column_ = 0;                               // 0-based; columns_ means a pending wrap
  State state_ = State::Ground;
  std::string sequence_;  // parameters and intermediates of the CSI being read
  std::string glyph_;     // the UTF-8 character being read
  int glyphBytesLeft_ = 0;
};

}  // namespace bench
