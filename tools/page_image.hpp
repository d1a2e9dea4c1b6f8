// A graph page as a PNG image. The CGA showed its 640 x 200 (and 320 x
// 200) pixels on a 4:3 screen, so a pixel was twice as high as wide (and
// the 320 x 200 ones as high as wide, at twice the size); an image with
// square pixels repeats each so that the page is 640 x 400 and keeps the
// proportions the screen gave it.
#pragma once

#include <string>

#include "platform/graphics_screen.hpp"

namespace tools {

inline constexpr int kPageImageWidth_px = 640;
inline constexpr int kPageImageHeight_px = 400;

struct PageImage {
  std::string png;  // the whole file
  int width_px = 0;
  int height_px = 0;
};

// The page of a graphics mode, scaled to 640 x 400, or with `raw` the
// screen's own pixels.
PageImage pageImage(const platform::GraphicsScreen& screen, bool raw);

}  // namespace tools
