#include "platform/terminal/graphics_presenter.hpp"

#include <algorithm>
#include <array>

#include "platform/png_writer.hpp"
#include "platform/terminal/kitty_encoder.hpp"
#include "platform/terminal/sixel_encoder.hpp"

namespace platform::terminal {
namespace {

constexpr char kClearScreen[] = "\x1b[0m\x1b[2J";
// Two image numbers taken in turn: a new page is placed before the old one
// is deleted, so the terminal never shows an empty screen between them.
constexpr std::array<std::uint32_t, 2> kKittyImages = {7301, 7302};
// Cell size taken when the terminal does not report one.
constexpr int kDefaultCellWidth_px = 8;
constexpr int kDefaultCellHeight_px = 16;

std::string cursorTo(int row, int column) {
  return "\x1b[" + std::to_string(row) + ';' + std::to_string(column) + 'H';
}

GraphicsMethod methodOf(const GraphicsTarget& target) {
  return target.method == GraphicsMethod::Auto ? GraphicsMethod::Text : target.method;
}

bool rowsDiffer(std::span<const std::uint8_t> now, std::span<const std::uint8_t> before,
                std::size_t rowBytes, int firstRow_px, int rows_px) {
  const auto start = static_cast<std::size_t>(firstRow_px) * rowBytes;
  const auto length = static_cast<std::size_t>(rows_px) * rowBytes;
  return !std::equal(now.begin() + static_cast<std::ptrdiff_t>(start),
                     now.begin() + static_cast<std::ptrdiff_t>(start + length),
                     before.begin() + static_cast<std::ptrdiff_t>(start));
}

}  // namespace

std::string GraphicsPresenter::present(const Frame& frame, const GraphicsTarget& target) {
  const GraphicsScreen& graphics = frame.graphics;
  if (graphics.mode() == 0) return {};
  const GraphicsMethod method = methodOf(target);
  const bool full = !shown_ || shownTarget_ != target || shownMode_ != graphics.mode();
  if (!full && shownGraphicsChange_ == graphics.changeCount() &&
      (method == GraphicsMethod::Kitty || shownTextChange_ == frame.text.changeCount())) {
    return {};
  }
  std::string out;
  if (full) {
    // Kitty images stay placed until the new page covers them.
    if (shown_ && kittyImage_ && method != GraphicsMethod::Kitty) {
      out += kittyDelete(*kittyImage_);
      kittyImage_.reset();
    }
    out += kClearScreen;
    shownPixels_.clear();
    shownCells_.clear();
  }
  switch (method) {
    case GraphicsMethod::Sixel:
      out += presentSixel(frame, target);
      break;
    case GraphicsMethod::Kitty:
      out += presentKitty(frame);
      break;
    default:
      out += presentText(frame, target, 1, kPageRows);
      break;
  }
  shown_ = true;
  shownTarget_ = target;
  shownMode_ = graphics.mode();
  shownGraphicsChange_ = graphics.changeCount();
  shownTextChange_ = frame.text.changeCount();
  return out;
}

std::string GraphicsPresenter::presentSixel(const Frame& frame, const GraphicsTarget& target) {
  const GraphicsScreen& graphics = frame.graphics;
  const int cellWidth = target.cellWidth_px > 0 ? target.cellWidth_px : kDefaultCellWidth_px;
  const int cellHeight = target.cellHeight_px > 0 ? target.cellHeight_px : kDefaultCellHeight_px;
  // An image that ends on the terminal's last row can make it scroll; there
  // the page's last text row is shown as text instead.
  const int imageRows = target.rows > kPageRows ? kPageRows : kPageRows - 1;
  const std::span<const std::uint8_t> pixels = graphics.pixels();
  const auto rowBytes = static_cast<std::size_t>(graphics.width_px());
  const bool full = shownPixels_.size() != pixels.size();
  const IndexedImage page{graphics.width_px(), graphics.height_px(), pixels,
                          cgaPalette(graphics.mode())};

  std::string out;
  int row = 1;
  while (row <= imageRows) {
    const auto changed = [&](int r) {
      return full ||
             rowsDiffer(pixels, shownPixels_, rowBytes, (r - 1) * GraphicsScreen::kCellSize_px,
                        GraphicsScreen::kCellSize_px);
    };
    if (!changed(row)) {
      ++row;
      continue;
    }
    int last = row;
    while (last < imageRows && changed(last + 1)) ++last;
    // Each terminal row shows exactly one text row (8 pixel rows) of the page.
    const int firstPixelRow = (row - 1) * GraphicsScreen::kCellSize_px;
    const int pixelRows = (last - row + 1) * GraphicsScreen::kCellSize_px;
    const IndexedImage band{page.width_px, pixelRows,
                            pixels.subspan(static_cast<std::size_t>(firstPixelRow) * rowBytes,
                                           static_cast<std::size_t>(pixelRows) * rowBytes),
                            page.palette};
    const int width = kPageColumns * cellWidth;
    const int height = (last - row + 1) * cellHeight;
    const std::vector<std::uint8_t> scaled = scaleNearest(band, width, height);
    out += cursorTo(row, 1);
    out += encodeSixel(IndexedImage{width, height, scaled, page.palette});
    row = last + 1;
  }
  shownPixels_.assign(pixels.begin(), pixels.end());
  if (imageRows < kPageRows) out += presentText(frame, target, imageRows + 1, kPageRows);
  return out;
}

std::string GraphicsPresenter::presentKitty(const Frame& frame) {
  const std::uint32_t image = kittyImage_ == kKittyImages[0] ? kKittyImages[1] : kKittyImages[0];
  std::string out = cursorTo(1, 1);
  out += kittyTransmitAndPlace(encodePng(frame.graphics), image, kPageColumns, kPageRows);
  if (kittyImage_) out += kittyDelete(*kittyImage_);
  kittyImage_ = image;
  return out;
}

std::string GraphicsPresenter::presentText(const Frame& frame, const GraphicsTarget& target,
                                           int firstRow, int lastRow) {
  const std::vector<TextCell> cells = renderPageAsText(frame, firstRow, lastRow);
  return drawTextCells(cells, shownCells_, firstRow, lastRow, cgaPalette(frame.graphics.mode()),
                       target.trueColor);
}

std::string GraphicsPresenter::leave() {
  std::string out;
  if (kittyImage_) out += kittyDelete(*kittyImage_);
  if (shown_) out += kClearScreen;
  kittyImage_.reset();
  invalidate();
  return out;
}

void GraphicsPresenter::invalidate() {
  shown_ = false;
  shownPixels_.clear();
  shownCells_.clear();
}

}  // namespace platform::terminal
