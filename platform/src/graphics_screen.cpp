// The CGA graphics screen: pixels, patterned lines, pen paths and the text
// cells drawn into the pixels.
#include "platform/graphics_screen.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <utility>

namespace platform {
namespace {

struct ModeGeometry {
  int width_px;
  int height_px;
  int highestColor;
};

constexpr ModeGeometry kTextModeGeometry{0, 0, 0};
constexpr ModeGeometry kMediumResolution{320, 200, 3};
constexpr ModeGeometry kHighResolution{640, 200, 1};

ModeGeometry geometryOf(int mode) {
  switch (mode) {
    case 0:
      return kTextModeGeometry;
    case 1:
      return kMediumResolution;
    case 2:
      return kHighResolution;
    default:
      throw std::invalid_argument("graphics mode " + std::to_string(mode) + " does not exist");
  }
}

// Coordinates are 16-bit numbers on the PC; keeping them in that range
// bounds the work of a line far outside the screen.
constexpr int kMinCoordinate = -32768;
constexpr int kMaxCoordinate = 32767;

Point clampToCoordinates(Point p) {
  return {std::clamp(p.x, kMinCoordinate, kMaxCoordinate),
          std::clamp(p.y, kMinCoordinate, kMaxCoordinate)};
}

constexpr std::uint16_t kFirstPatternBit = 0x8000;

// Walks a line pattern one step at a time, most significant bit first,
// starting over after 16 steps.
class PatternWalker {
 public:
  explicit PatternWalker(std::optional<std::uint16_t> pattern)
      : pattern_(pattern.value_or(0xFFFF)) {}
  bool nextIsSet() {
    const bool set = (pattern_ & mask_) != 0;
    mask_ = static_cast<std::uint16_t>(mask_ >> 1);
    if (mask_ == 0) mask_ = kFirstPatternBit;
    return set;
  }

 private:
  std::uint16_t pattern_;
  std::uint16_t mask_ = kFirstPatternBit;
};

struct PenMove {
  char command;
  int dx;
  int dy;
};

// U D L R, then the diagonals: E up-right, F down-right, G down-left,
// H up-left.
constexpr PenMove kPenMoves[] = {
    {'U', 0, -1}, {'D', 0, 1}, {'L', -1, 0}, {'R', 1, 0},
    {'E', 1, -1}, {'F', 1, 1}, {'G', -1, 1}, {'H', -1, -1},
};

const PenMove* findPenMove(char command) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(command)));
  for (const PenMove& move : kPenMoves) {
    if (move.command == upper) return &move;
  }
  return nullptr;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The bright CGA colours: the page reads well on a dark terminal.
constexpr Rgb kBlack{0x00, 0x00, 0x00};
constexpr Rgb kCyan{0x55, 0xFF, 0xFF};
constexpr Rgb kMagenta{0xFF, 0x55, 0xFF};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};
constexpr Rgb kMediumResolutionPalette[] = {kBlack, kCyan, kMagenta, kWhite};
constexpr Rgb kHighResolutionPalette[] = {kBlack, kWhite};

}  // namespace

std::span<const Rgb> cgaPalette(int mode) {
  switch (mode) {
    case 1:
      return kMediumResolutionPalette;
    case 2:
      return kHighResolutionPalette;
    default:
      return {};
  }
}

void GraphicsScreen::setMode(int mode) {
  const ModeGeometry geometry = geometryOf(mode);
  mode_ = mode;
  width_ = geometry.width_px;
  height_ = geometry.height_px;
  pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
  position_ = {width_ / 2, height_ / 2};
  ++changes_;
}

int GraphicsScreen::highestColor() const {
  return geometryOf(mode_).highestColor;
}

void GraphicsScreen::clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  ++changes_;
}

std::uint8_t GraphicsScreen::pixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  return pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
                 static_cast<std::size_t>(x)];
}

void GraphicsScreen::setPixel(int x, int y, int color) {
  plot(x, y, shownColor(color));
  ++changes_;
}

std::uint8_t GraphicsScreen::shownColor(int color) const {
  return static_cast<std::uint8_t>(std::clamp(color, 0, highestColor()));
}

void GraphicsScreen::plot(int x, int y, std::uint8_t color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
          static_cast<std::size_t>(x)] = color;
}

void GraphicsScreen::line(Point from, Point to, int color, std::optional<std::uint16_t> pattern) {
  position_ = to;
  if (mode_ == 0) return;
  ++changes_;
  from = clampToCoordinates(from);
  to = clampToCoordinates(to);
  // The line is drawn from its left end, so that the pattern starts there;
  // a vertical line is drawn from its first point.
  if (from.x > to.x) std::swap(from, to);
  const std::uint8_t shown = shownColor(color);
  PatternWalker walker(pattern);
  const int dx = to.x - from.x;
  const int dy = std::abs(to.y - from.y);
  const int stepY = from.y <= to.y ? 1 : -1;
  if (dx >= dy) {
    int error = dx / 2;
    int y = from.y;
    for (int x = from.x; x <= to.x; ++x) {
      if (walker.nextIsSet()) plot(x, y, shown);
      error -= dy;
      if (error < 0) {
        y += stepY;
        error += dx;
      }
    }
  } else {
    int error = dy / 2;
    int x = from.x;
    for (int step = 0, y = from.y; step <= dy; ++step, y += stepY) {
      if (walker.nextIsSet()) plot(x, y, shown);
      error -= dx;
      if (error < 0) {
        ++x;
        error += dy;
      }
    }
  }
}

void GraphicsScreen::lineTo(Point to, int color, std::optional<std::uint16_t> pattern) {
  line(position_, to, color, pattern);
}

void GraphicsScreen::draw(std::string_view penPath, int color) {
  std::size_t i = 0;
  while (i < penPath.size()) {
    const char command = penPath[i++];
    if (command == ' ' || command == ';') continue;
    const PenMove* move = findPenMove(command);
    if (move == nullptr) {
      throw std::invalid_argument("pen path \"" + std::string(penPath) + "\": unknown move '" +
                                  command + "'");
    }
    int count = 0;
    bool hasCount = false;
    while (i < penPath.size() && isDigit(penPath[i])) {
      count = std::min(count * 10 + (penPath[i++] - '0'), kMaxCoordinate);
      hasCount = true;
    }
    if (!hasCount) count = 1;
    const Point start = position_;
    lineTo({start.x + move->dx * count, start.y + move->dy * count}, color);
  }
}

void GraphicsScreen::cellWritten(int row, int column, const Cell& cell) {
  if (mode_ == 0) return;
  const auto glyph = glyph8x8(cell.character);
  const int left = (column - 1) * kCellSize_px;
  const int top = (row - 1) * kCellSize_px;
  const auto foreground = static_cast<std::uint8_t>(highestColor());
  for (int r = 0; r < kCellSize_px; ++r) {
    for (int c = 0; c < kCellSize_px; ++c) {
      const bool set = (glyph[static_cast<std::size_t>(r)] & (0x80 >> c)) != 0;
      plot(left + c, top + r, set ? foreground : std::uint8_t{0});
    }
  }
  ++changes_;
}

void GraphicsScreen::scrolledUp(int top, int bottom) {
  if (mode_ == 0) return;
  const int firstRow_px = std::max(top - 1, 0) * kCellSize_px;
  const int endRow_px = std::min(bottom * kCellSize_px, height_);
  if (endRow_px - firstRow_px <= kCellSize_px) {
    rowsCleared(top, bottom);
    return;
  }
  const auto rowBytes = static_cast<std::ptrdiff_t>(width_);
  const auto begin = pixels_.begin();
  std::copy(begin + (firstRow_px + kCellSize_px) * rowBytes, begin + endRow_px * rowBytes,
            begin + firstRow_px * rowBytes);
  std::fill(begin + (endRow_px - kCellSize_px) * rowBytes, begin + endRow_px * rowBytes,
            std::uint8_t{0});
  ++changes_;
}

void GraphicsScreen::rowsCleared(int top, int bottom) {
  if (mode_ == 0) return;
  const int firstRow_px = std::max(top - 1, 0) * kCellSize_px;
  const int endRow_px = std::min(bottom * kCellSize_px, height_);
  if (endRow_px <= firstRow_px) return;
  const auto rowBytes = static_cast<std::ptrdiff_t>(width_);
  std::fill(pixels_.begin() + firstRow_px * rowBytes, pixels_.begin() + endRow_px * rowBytes,
            std::uint8_t{0});
  ++changes_;
}

}  // namespace platform
