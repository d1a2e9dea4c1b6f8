// Sixel images of indexed pixels, and the nearest-neighbour scaling that
// fits the graphics page to the terminal's cells.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/png_writer.hpp"

namespace platform::terminal {

// The DCS sequence of `image`: every pixel is painted in its palette colour
// (the background too); rows below the image in its last band of six are
// left as they are, so that an image whose height is not a multiple of six
// does not reach into the text row below. No band feed follows the last
// band, so that the terminal does not scroll past it.
std::string encodeSixel(const IndexedImage& image);

// `image` scaled to width_px x height_px by nearest neighbour, row by row.
std::vector<std::uint8_t> scaleNearest(const IndexedImage& image, int width_px, int height_px);

}  // namespace platform::terminal
