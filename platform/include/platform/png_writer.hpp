// Writes indexed-colour images, and the graphics page in particular, as
// PNG files (bytes in memory; the caller writes them where they belong).
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/graphics_screen.hpp"

namespace platform {

struct IndexedImage {
  int width_px = 0;
  int height_px = 0;
  std::span<const std::uint8_t> pixels;  // row by row, one palette index each
  std::span<const Rgb> palette;          // 1 to 256 colours
};

// The PNG file of `image`: colour type 3 with the smallest bit depth
// (1, 2, 4 or 8) that holds every index of the palette. Throws
// std::invalid_argument for an empty image, a pixel count that does not
// match the size, a palette of no or more than 256 colours, or an index
// outside the palette.
std::string encodePng(const IndexedImage& image);
// The graphics page with the colours of its mode; throws
// std::invalid_argument in mode 0 (there is no page).
std::string encodePng(const GraphicsScreen& screen);

}  // namespace platform
