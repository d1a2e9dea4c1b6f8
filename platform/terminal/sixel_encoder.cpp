#include "platform/terminal/sixel_encoder.hpp"

#include <array>
#include <stdexcept>

namespace platform::terminal {
namespace {

constexpr int kBandHeight = 6;
constexpr char kSixelZero = '?';                  // a sixel with no pixel set; sixels are 63 + bits
constexpr int kShortestRepeat = 4;                // "!n" pays from four sixels on
constexpr char kSequenceStart[] = "\x1bP0;1;0q";  // P2 1: unset pixels stay as they are
constexpr char kSequenceEnd[] = "\x1b\\";

int percentOf(std::uint8_t level) {
  return (level * 100 + 127) / 255;
}

void putRun(std::string& out, char sixel, int count) {
  if (count >= kShortestRepeat) {
    out += '!';
    out += std::to_string(count);
    out += sixel;
  } else {
    out.append(static_cast<std::size_t>(count), sixel);
  }
}

// One colour's sixels across a band, run-length encoded; trailing empty
// sixels are left out.
void putColorLine(std::string& out, const std::vector<char>& sixels) {
  std::size_t end = sixels.size();
  while (end > 0 && sixels[end - 1] == kSixelZero) --end;
  std::size_t i = 0;
  while (i < end) {
    std::size_t j = i + 1;
    while (j < end && sixels[j] == sixels[i]) ++j;
    putRun(out, sixels[i], static_cast<int>(j - i));
    i = j;
  }
}

}  // namespace

std::string encodeSixel(const IndexedImage& image) {
  if (image.width_px <= 0 || image.height_px <= 0 || image.palette.empty() ||
      image.pixels.size() !=
          static_cast<std::size_t>(image.width_px) * static_cast<std::size_t>(image.height_px)) {
    throw std::invalid_argument("sixel image without pixels or palette");
  }
  const auto width = static_cast<std::size_t>(image.width_px);
  const std::size_t colors = image.palette.size();
  std::string out = kSequenceStart;
  out += "\"1;1;" + std::to_string(image.width_px) + ';' + std::to_string(image.height_px);
  for (std::size_t c = 0; c < colors; ++c) {
    const Rgb rgb = image.palette[c];
    out += '#' + std::to_string(c) + ";2;" + std::to_string(percentOf(rgb.red)) + ';' +
           std::to_string(percentOf(rgb.green)) + ';' + std::to_string(percentOf(rgb.blue));
  }
  std::vector<std::vector<char>> lines(colors, std::vector<char>(width));
  std::vector<bool> used(colors);
  for (int top = 0; top < image.height_px; top += kBandHeight) {
    const int rows = std::min(kBandHeight, image.height_px - top);
    for (auto& line : lines) std::fill(line.begin(), line.end(), kSixelZero);
    std::fill(used.begin(), used.end(), false);
    for (int r = 0; r < rows; ++r) {
      const std::size_t rowStart = static_cast<std::size_t>(top + r) * width;
      for (std::size_t x = 0; x < width; ++x) {
        const std::uint8_t color = image.pixels[rowStart + x];
        if (color >= colors) throw std::invalid_argument("sixel pixel outside the palette");
        lines[color][x] = static_cast<char>(lines[color][x] + (1 << r));
        used[color] = true;
      }
    }
    bool firstColor = true;
    for (std::size_t c = 0; c < colors; ++c) {
      if (!used[c]) continue;
      if (!firstColor) out += '$';  // back to the start of the band
      firstColor = false;
      out += '#' + std::to_string(c);
      putColorLine(out, lines[c]);
    }
    if (top + kBandHeight < image.height_px) out += '-';
  }
  out += kSequenceEnd;
  return out;
}

std::vector<std::uint8_t> scaleNearest(const IndexedImage& image, int width_px, int height_px) {
  std::vector<std::uint8_t> scaled;
  if (width_px <= 0 || height_px <= 0 || image.width_px <= 0 || image.height_px <= 0) {
    return scaled;
  }
  std::vector<std::size_t> sourceColumn(static_cast<std::size_t>(width_px));
  for (int x = 0; x < width_px; ++x) {
    sourceColumn[static_cast<std::size_t>(x)] =
        static_cast<std::size_t>(static_cast<long long>(x) * image.width_px / width_px);
  }
  scaled.reserve(static_cast<std::size_t>(width_px) * static_cast<std::size_t>(height_px));
  const auto sourceWidth = static_cast<std::size_t>(image.width_px);
  for (int y = 0; y < height_px; ++y) {
    const auto sourceRow =
        static_cast<std::size_t>(static_cast<long long>(y) * image.height_px / height_px);
    const auto row = image.pixels.subspan(sourceRow * sourceWidth, sourceWidth);
    for (std::size_t x : sourceColumn) scaled.push_back(row[x]);
  }
  return scaled;
}

}  // namespace platform::terminal
