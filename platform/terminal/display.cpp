#include "platform/terminal/display.hpp"

namespace platform::terminal {
namespace {

constexpr const char* kClearForNotice = "\x1b[0m\x1b[?25l\x1b[2J\x1b[H";

}  // namespace

Display::Display(const DisplayOptions& options) : options_(options), text_(options.trueColor) {}

void Display::invalidate() {
  shown_.reset();
  text_.invalidate();
  graphics_.invalidate();
}

GraphicsTarget Display::targetFor(TerminalSize size) const {
  return GraphicsTarget{
      options_.graphics, options_.cellWidth_px, options_.cellHeight_px, size.columns,
      size.rows,         options_.trueColor};
}

std::string Display::smallWindowNotice(TerminalSize size) {
  std::string notice = "Please make the window at least 80 x 25 (it is " +
                       std::to_string(size.columns) + " x " + std::to_string(size.rows) + ").";
  if (size.columns > 0 && notice.size() > static_cast<std::size_t>(size.columns)) {
    notice.resize(static_cast<std::size_t>(size.columns));
  }
  return notice;
}

std::string Display::present(const Frame& frame, TerminalSize size) {
  std::string out;
  if (!fits(size)) {
    // The program goes on; its screen is drawn again once there is room.
    if (noticeShownFor_ != size) {
      if (inGraphics_) out += graphics_.leave();
      inGraphics_ = false;
      out += kClearForNotice + smallWindowNotice(size);
      noticeShownFor_ = size;
      shown_.reset();
      text_.invalidate();
    }
    return out;
  }
  noticeShownFor_.reset();

  const bool graphics = frame.graphics.mode() != 0;
  if (graphics) {
    shown_.reset();
    if (!inGraphics_) text_.invalidate();  // the page covers the text
    inGraphics_ = true;
    const std::string page = graphics_.present(frame, targetFor(size));
    if (!page.empty()) {
      text_.placeCursor(false, 1, 1, out);
      out += page;
    }
    return out;
  }
  if (inGraphics_) {
    // Back to the text mode: the images go and the text is drawn in full.
    out += graphics_.leave();
    text_.invalidate();
    inGraphics_ = false;
  }
  const Shown now{&frame.text, frame.text.changeCount(), frame.cursorVisible};
  if (shown_ == now) return out;
  text_.render(frame.text, out);
  text_.placeCursor(frame.cursorVisible, frame.text.row(), frame.text.column(), out);
  shown_ = now;
  return out;
}

}  // namespace platform::terminal
