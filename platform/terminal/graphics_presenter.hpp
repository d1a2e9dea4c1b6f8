// Shows the graphics page of a frame in the terminal: as a sixel image, as
// a kitty graphics protocol image, or as text (the characters written into
// the graphics text cells, braille dots for the pixels elsewhere).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame.hpp"
#include "platform/settings.hpp"
#include "platform/terminal/braille_renderer.hpp"

namespace platform::terminal {

// What the terminal can show and how large it is. The page is fitted to
// the top-left 80 x 25 cells.
struct GraphicsTarget {
  GraphicsMethod method = GraphicsMethod::Text;  // Sixel, Kitty or Text (Auto acts as Text)
  int cellWidth_px = 0;                          // 0 when unknown
  int cellHeight_px = 0;
  int columns = 80;
  int rows = 25;
  bool trueColor = false;
  friend bool operator==(const GraphicsTarget&, const GraphicsTarget&) = default;
};

class GraphicsPresenter {
 public:
  // The bytes that bring the terminal from what it shows to the graphics
  // page of `frame` (cursor positioning included), to be written in one
  // write; "" when nothing changed since the last call.
  std::string present(const Frame& frame, const GraphicsTarget& target);
  // The bytes that remove every image placed; afterwards nothing is shown
  // (the caller repaints the text in full).
  std::string leave();
  // Forgets what is shown: the next present() draws in full.
  void invalidate();

 private:
  std::string presentSixel(const Frame& frame, const GraphicsTarget& target);
  std::string presentKitty(const Frame& frame);
  std::string presentText(const Frame& frame, const GraphicsTarget& target, int firstRow,
                          int lastRow);

  bool shown_ = false;  // the terminal shows a page of ours
  GraphicsTarget shownTarget_{};
  int shownMode_ = 0;
  std::uint64_t shownGraphicsChange_ = 0;
  std::uint64_t shownTextChange_ = 0;
  // Sixel: the page as last sent, to send only the text rows that changed.
  std::vector<std::uint8_t> shownPixels_;
  // Text: the terminal cells as last drawn.
  std::vector<TextCell> shownCells_;
  // Kitty: the image placed; it outlives invalidate(), so that it is still
  // deleted once a new one is placed.
  std::optional<std::uint32_t> kittyImage_;
};

}  // namespace platform::terminal
