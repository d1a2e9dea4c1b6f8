// The CGA graphics screen of the emulated PC as plain data: the pixels of
// mode 1 (320 x 200, four colours) or mode 2 (640 x 200, two colours), a
// current graphics position, and text drawn in 8 x 8 cells. Mode 0 (the
// text screen) has no pixels.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/text_screen.hpp"

namespace platform {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class GraphicsScreen : public TextScreenObserver {
 public:
  static constexpr int kCellSize_px = 8;

  // 0 (no graphics), 1 or 2; clears the pixels, the position goes to the
  // centre of the screen as on the PC. Other modes throw
  // std::invalid_argument.
  void setMode(int mode);
  int mode() const { return mode_; }
  int width_px() const { return width_; }
  int height_px() const { return height_; }
  // 3 in mode 1, 1 in mode 2: any colour above it is shown as it.
  int highestColor() const;

  void clear();
  std::uint8_t pixel(int x, int y) const;  // 0 outside the screen
  void setPixel(int x, int y, int color);  // clipped; colour clamped

  // LINE (a)-(b), colour, pattern: both end points are drawn. The line is
  // drawn from its left end (a vertical line from `from`); the most
  // significant bit of the pattern belongs to that first pixel, the mask
  // advances one bit per step along the major axis whether or not a pixel
  // is set, a 0 bit leaves the pixel as it is. No pattern: solid. The
  // position ends at `to`. Coordinates are clamped to the 16-bit range.
  void line(Point from, Point to, int color, std::optional<std::uint16_t> pattern = {});
  void lineTo(Point to, int color, std::optional<std::uint16_t> pattern = {});
  Point position() const { return position_; }
  void setPosition(Point p) { position_ = p; }

  // DRAW with relative moves U D L R E F G H and a count each ("D2E3L5"),
  // blanks and ';' allowed between commands, a missing count is 1; each
  // move draws a line including both end points in `color` and leaves the
  // position at its end. An unknown command throws std::invalid_argument.
  void draw(std::string_view penPath, int color);

  // The pixels row by row, one colour index per pixel.
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  std::uint64_t changeCount() const { return changes_; }

  // TextScreenObserver: text written in the graphics modes covers the 8 x 8
  // pixels of its cell with the character's glyph (foreground the highest
  // colour, background 0).
  void cellWritten(int row, int column, const Cell& cell) override;
  void scrolledUp(int top, int bottom) override;
  void rowsCleared(int top, int bottom) override;

 private:
  std::uint8_t shownColor(int color) const;
  void plot(int x, int y, std::uint8_t color);  // clipped, no change count

  int mode_ = 0;
  int width_ = 0;
  int height_ = 0;
  Point position_{};
  std::vector<std::uint8_t> pixels_;
  std::uint64_t changes_ = 0;
};

// The colours a graphics mode shows, indexed by colour number: mode 1
// black, cyan, magenta, white; mode 2 black, white; mode 0 none.
std::span<const Rgb> cgaPalette(int mode);

// The glyph of a code page 437 character in the project's own 8 x 8 font:
// eight rows, most significant bit leftmost. Characters without a drawing
// are blank.
std::span<const std::uint8_t, 8> glyph8x8(std::uint8_t character);

}  // namespace platform
