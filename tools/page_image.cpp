#include "tools/page_image.hpp"

#include <cstdint>
#include <vector>

#include "platform/png_writer.hpp"

namespace tools {

PageImage pageImage(const platform::GraphicsScreen& screen, bool raw) {
  // The text mode has no page; encodePng refuses it.
  if (raw || screen.mode() == 0) {
    return {platform::encodePng(screen), screen.width_px(), screen.height_px()};
  }
  const int repeatX = kPageImageWidth_px / screen.width_px();
  const int repeatY = kPageImageHeight_px / screen.height_px();
  std::vector<std::uint8_t> pixels;
  pixels.reserve(static_cast<std::size_t>(kPageImageWidth_px) * kPageImageHeight_px);
  for (int y = 0; y < kPageImageHeight_px; ++y) {
    for (int x = 0; x < kPageImageWidth_px; ++x) {
      pixels.push_back(screen.pixel(x / repeatX, y / repeatY));
    }
  }
  const platform::IndexedImage image{kPageImageWidth_px, kPageImageHeight_px, pixels,
                                     platform::cgaPalette(screen.mode())};
  return {platform::encodePng(image), kPageImageWidth_px, kPageImageHeight_px};
}

}  // namespace tools
