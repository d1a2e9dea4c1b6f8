// The Pc facade: the text screen, the screen modes and the graphics, and
// what back ends and tests inspect.
#include "platform/pc.hpp"

#include <stdexcept>

#include "pc_state.hpp"
#include "platform/dos_error.hpp"

namespace platform {
namespace {

struct ModeLayout {
  int mode;
  int columns;
  int lastTextRow;
};
// SCREEN 0 is the 80-column text mode with the text area on rows 1-24; in
// the graphics modes the text area reaches row 25.
constexpr ModeLayout kModeLayouts[] = {{0, 80, 24}, {1, 40, 25}, {2, 80, 25}};

const ModeLayout* layoutOf(int mode) {
  for (const ModeLayout& layout : kModeLayouts) {
    if (layout.mode == mode) return &layout;
  }
  return nullptr;
}

}  // namespace

Pc::Pc(Backend& backend, Settings settings)
    : state_(std::make_unique<State>(*this, backend, std::move(settings))) {}

Pc::~Pc() = default;

// ---- Text screen ----

void Pc::cls() {
  state_->service();
  TextScreen& text = state_->text;
  // In a graphics mode without a band CLS clears the pixels as well, and the
  // graphics position goes back to the centre.
  if (state_->screenMode != 0 && text.bandTop() == 1 && text.bandBottom() == TextScreen::kRows) {
    GraphicsScreen& graphics = state_->graphics;
    graphics.clear();
    graphics.setPosition({graphics.width_px() / 2, graphics.height_px() / 2});
  }
  text.clear();
}

void Pc::locate(int row, int column) {
  state_->service();
  state_->text.locate(row, column);
}

void Pc::color(int foreground, int background) {
  state_->service();
  state_->text.setColor(foreground, background);
}

void Pc::color(int foreground) {
  state_->service();
  state_->text.setForeground(foreground);
}

void Pc::print(std::string_view item) {
  state_->service();
  state_->text.print(item);
}

void Pc::printLine(std::string_view item) {
  state_->service();
  state_->text.print(item);
  state_->text.newLine();
}

void Pc::tab(int column) {
  state_->service();
  state_->text.tab(column);
}

void Pc::nextZone() {
  state_->service();
  state_->text.nextZone();
}

void Pc::viewPrint(int top, int bottom) {
  state_->service();
  state_->text.setBand(top, bottom);
}

void Pc::viewPrintOff() {
  state_->service();
  state_->text.releaseBand();
}

void Pc::cursorLeft() {
  state_->service();
  state_->text.cursorLeft();
}

int Pc::cursorRow() const {
  return state_->text.row();
}
int Pc::cursorColumn() const {
  return state_->text.column();
}

void Pc::screenMode(int mode) {
  state_->service();
  const ModeLayout* layout = layoutOf(mode);
  while (layout == nullptr) {
    if (!state_->errors.retryAfter(dos_error::kIllegalFunctionCall)) return;
    layout = layoutOf(mode);
  }
  if (mode == state_->screenMode) return;
  state_->screenMode = mode;
  state_->graphics.setMode(mode);
  // Text written in a graphics mode is drawn into its 8 x 8 cell.
  state_->textObservers.setGraphicsMode(mode != 0);
  state_->text.setLayout(layout->columns, layout->lastTextRow);
}

int Pc::currentScreenMode() const {
  return state_->screenMode;
}

// ---- Graphics ----
// In the text mode there are no pixels: the graphics statements are an
// illegal function call there.

void Pc::line(Point from, Point to, int color, std::optional<std::uint16_t> pattern) {
  for (;;) {
    state_->service();
    if (state_->screenMode != 0) {
      state_->graphics.line(from, to, color, pattern);
      return;
    }
    if (!state_->errors.retryAfter(dos_error::kIllegalFunctionCall)) return;
  }
}

void Pc::lineTo(Point to, int color, std::optional<std::uint16_t> pattern) {
  for (;;) {
    state_->service();
    if (state_->screenMode != 0) {
      state_->graphics.lineTo(to, color, pattern);
      return;
    }
    if (!state_->errors.retryAfter(dos_error::kIllegalFunctionCall)) return;
  }
}

void Pc::draw(std::string_view penPath, int color) {
  for (;;) {
    state_->service();
    if (state_->screenMode != 0) {
      try {
        state_->graphics.draw(penPath, color);
        return;
      } catch (const std::invalid_argument&) {
        // An unknown pen command: the moves before it are drawn.
      }
    }
    if (!state_->errors.retryAfter(dos_error::kIllegalFunctionCall)) return;
  }
}

Point Pc::graphicsPosition() const {
  return state_->graphics.position();
}

// ---- Inspection ----

const TextScreen& Pc::textScreen() const {
  return state_->text;
}
const GraphicsScreen& Pc::graphicsScreen() const {
  return state_->graphics;
}
void Pc::addTextObserver(TextScreenObserver& observer) {
  state_->textObservers.add(observer);
}
void Pc::removeTextObserver(TextScreenObserver& observer) {
  state_->textObservers.remove(observer);
}
const Settings& Pc::settings() const {
  return state_->settings;
}
Backend& Pc::backend() {
  return state_->backend;
}

void Pc::present() {
  state_->present(false);
}

}  // namespace platform
