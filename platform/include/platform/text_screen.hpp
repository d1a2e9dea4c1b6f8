// The text screen of the emulated PC as plain data: 25 rows of 80 (or 40)
// cells, a cursor, the current colours and the print rules of the old BASIC.
// It does no I/O; the Pc prints through it and back ends show it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

struct Cell {
  std::uint8_t character = ' ';  // code page 437
  std::uint8_t foreground = 7;   // 0-15
  std::uint8_t background = 0;   // 0-7
  bool blink = false;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Told about every change, so that a graphics screen can draw the
// characters of text cells into its pixels.
class TextScreenObserver {
 public:
  virtual ~TextScreenObserver() = default;
  virtual void cellWritten(int row, int column, const Cell& cell) = 0;
  // Rows top..bottom moved up by one; the bottom row is blank.
  virtual void scrolledUp(int top, int bottom) = 0;
  // Rows top..bottom were blanked.
  virtual void rowsCleared(int top, int bottom) = 0;
};

class TextScreen {
 public:
  static constexpr int kRows = 25;
  static constexpr int kMaxColumns = 80;
  static constexpr int kZoneWidth = 14;

  explicit TextScreen(int columns = 80);

  // 80 or 40 columns; the text area is rows 1-24 (`lastTextRow` 24) in the
  // text mode and rows 1-25 in the graphics modes. Changing either clears
  // the screen and releases the band.
  void setLayout(int columns, int lastTextRow);
  int columns() const { return columns_; }

  // Blanks the band in the current colours and puts the cursor at column 1
  // of its top row. With no band set the whole screen is blanked, row 25
  // included, and the cursor goes home.
  void clear();
  // Rows 1-25 and columns 1..columns(); values outside are clamped.
  void locate(int row, int column);
  // Foreground above 15 means colour less 16, blinking; background 0-7.
  // Values outside 0-31 and 0-7 are clamped (a background of 8-15 keeps its
  // low three bits, as the colour adapter shows it).
  void setColor(int foreground, int background);
  void setForeground(int foreground);

  // Prints one PRINT item at the cursor in the current colours. An item that
  // does not fit in the rest of the line starts on the next line first,
  // unless the cursor is at column 1. A character written into the last
  // column leaves the cursor held there; the next character written starts
  // the next line. Longer items continue on the following lines. Control
  // characters are printed as their code page 437 glyphs.
  void print(std::string_view item);
  // Ends the line: column 1 of the next row. On the band's bottom row the
  // band scrolls up by one and the cursor stays on that row. Rows outside the
  // band never scroll: above the band the cursor simply moves down; below it
  // (row 25 of the text mode, reached only by locate) it moves down one row,
  // and on row 25 it goes back to column 1 of row 25 itself, so output aimed
  // at the bottom line never disturbs the band.
  void newLine();
  // TAB(n): blanks up to column n; when the cursor is past n (or held in the
  // last column), first a new line. At n nothing moves. n is clamped to
  // 1..columns().
  void tab(int column);
  // The comma of PRINT: blanks up to the next print zone (columns 1, 15, 29,
  // ...); a new line when no zone is left on the line.
  void nextZone();
  // VIEW PRINT top TO bottom: only those rows scroll; puts the cursor at
  // (top, 1). Rows are clamped to 1-25 and bottom to at least top.
  void setBand(int top, int bottom);
  // VIEW PRINT: the whole text area again; the cursor stays where it is.
  void releaseBand();
  // One column left (CHR$(29)), so that the next character overwrites the
  // previous position: a cursor held in the last column stays there (the
  // character written last is the one overwritten); from column 1 to the last
  // column of the previous row, but never up from the band's top row or
  // from row 1.
  void cursorLeft();

  int row() const { return row_; }
  int column() const { return column_; }
  int bandTop() const { return bandTop_; }
  int bandBottom() const { return bandBottom_; }
  // A character went into the last column and no line end followed yet.
  bool cursorHeld() const { return held_; }
  // Rows 1-25, columns 1-80; throws std::out_of_range outside.
  const Cell& cell(int row, int column) const;
  // Writes one cell as given (rows 1-25, columns 1..columns(); throws
  // std::out_of_range outside); the cursor and the colours stay. For a
  // notice of the emulated PC over the program's screen, which puts the
  // cells back afterwards.
  void putCell(int row, int column, const Cell& cell);
  // The characters of a row, columns 1..columns(), as code page 437 bytes.
  std::string rowText(int row) const;
  // Increases with every change of a cell or of the cursor.
  std::uint64_t changeCount() const { return changes_; }

  void setObserver(TextScreenObserver* observer) { observer_ = observer; }

 private:
  void putCharacter(std::uint8_t character);
  void writeCell(int row, int column, std::uint8_t character);
  void blankRows(int top, int bottom);
  void blankTo(int column);
  void scrollBand();
  void touch() { ++changes_; }
  Cell blank() const;

  std::array<std::array<Cell, kMaxColumns>, kRows> cells_{};
  int columns_ = 80;
  int lastTextRow_ = 24;
  int bandTop_ = 1;
  int bandBottom_ = 24;
  bool bandSet_ = false;
  int row_ = 1;
  int column_ = 1;
  bool held_ = false;  // a character went into the last column
  Cell pen_{};         // current colours (character unused)
  std::uint64_t changes_ = 0;
  TextScreenObserver* observer_ = nullptr;
};

}  // namespace platform
