// Everything one present() writes to the terminal, as one string: the text
// screen (only what changed), the graphics modes, the cursor, and the
// notice that asks for a larger window. Pure, so that tests can read the
// bytes; the back end writes the result in one write().
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/frame.hpp"
#include "platform/settings.hpp"
#include "platform/terminal/graphics_presenter.hpp"
#include "platform/terminal/text_renderer.hpp"

namespace platform::terminal {

struct TerminalSize {
  int columns = 80;
  int rows = 25;
  friend bool operator==(const TerminalSize&, const TerminalSize&) = default;
};

// How the terminal shows colours and pixels (from Capabilities).
struct DisplayOptions {
  bool trueColor = false;
  GraphicsMethod graphics = GraphicsMethod::Text;
  int cellWidth_px = 0;
  int cellHeight_px = 0;
};

class Display {
 public:
  static constexpr int kNeededColumns = 80;
  static constexpr int kNeededRows = 25;

  explicit Display(const DisplayOptions& options);

  // The bytes that bring the terminal up to date with the frame; empty
  // when it already shows it.
  std::string present(const Frame& frame, TerminalSize size);
  // What the terminal shows is no longer known (resize, continue after a
  // stop): the next present draws everything, pixels included.
  void invalidate();

  // Whether the window holds the screen; a smaller one shows the notice.
  static bool fits(TerminalSize size) {
    return size.columns >= kNeededColumns && size.rows >= kNeededRows;
  }
  // The line shown while the window is smaller than 80 x 25.
  static std::string smallWindowNotice(TerminalSize size);

 private:
  GraphicsTarget targetFor(TerminalSize size) const;

  DisplayOptions options_;
  TextRenderer text_;
  GraphicsPresenter graphics_;
  bool inGraphics_ = false;
  std::optional<TerminalSize> noticeShownFor_;
  // What the last text-mode present showed, so that an unchanged frame
  // (a program waiting for a key) costs no comparison of the cells.
  struct Shown {
    const TextScreen* text = nullptr;
    std::uint64_t textChange = 0;
    bool cursorVisible = false;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  std::optional<Shown> shown_;
};

}  // namespace platform::terminal
