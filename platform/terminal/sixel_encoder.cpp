#include "platform/terminal/sixel_encoder.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string_view>

namespace platform::terminal {
namespace {

constexpr int kBandHeight = 6;
constexpr char kSixelZero = '?';            // a sixel with no pixel set; sixels are 63 + bits
constexpr std::size_t kShortestRepeat = 4;  // "!n" pays from four sixels on
constexpr std::size_t kMaxRepeatDigits = 20;
constexpr char kSequenceStart[] = "\x1bP0;1;0q";  // P2 1: unset pixels stay as they are
constexpr char kSequenceEnd[] = "\x1b\\";

int percentOf(std::uint8_t level) {
  return (level * 100 + 127) / 255;
}

// Eight pixels side by side in one word, a byte each.
using Lanes = std::uint64_t;
constexpr std::size_t kLanes = sizeof(Lanes);
constexpr Lanes kEveryLane = 0x0101010101010101ULL;
constexpr Lanes kLowSeven = 0x7F7F7F7F7F7F7F7FULL;
constexpr int kLaneTopBit = 7;
constexpr std::size_t kByteValues = 256;

// 0x80 in each lane of `word` that is zero, 0 in the others.
Lanes zeroLanes(Lanes word) {
  const Lanes low = (word & kLowSeven) + kLowSeven;
  return ~(low | word | kLowSeven);
}

// The sixel characters of one colour across a band of `rows` pixel rows
// (`stride` bytes apart) into `line`: bit r of a column is set where pixel
// row r has the colour. The same bits are added to `covered`. Eight columns
// are done at a time. Returns whether the colour is in the band at all.
bool gatherColor(const std::uint8_t* band, std::size_t width, std::size_t stride, int rows,
                 std::uint8_t color, char* line, std::uint8_t* covered) {
  const Lanes colorLanes = kEveryLane * color;
  Lanes any = 0;
  std::size_t x = 0;
  for (; x + kLanes <= width; x += kLanes) {
    Lanes bits = 0;
    for (int r = 0; r < rows; ++r) {
      Lanes pixels = 0;
      std::memcpy(&pixels, band + static_cast<std::size_t>(r) * stride + x, kLanes);
      // Bit 7 of each matching lane moves down to bit r of the same lane.
      bits |= zeroLanes(pixels ^ colorLanes) >> (kLaneTopBit - r);
    }
    any |= bits;
    // Every lane is below 64: adding '?' to each carries into no other.
    const Lanes sixels = bits + kEveryLane * static_cast<std::uint8_t>(kSixelZero);
    std::memcpy(line + x, &sixels, kLanes);
    Lanes coverage = 0;
    std::memcpy(&coverage, covered + x, kLanes);
    coverage |= bits;
    std::memcpy(covered + x, &coverage, kLanes);
  }
  for (; x < width; ++x) {
    unsigned bits = 0;
    for (int r = 0; r < rows; ++r) {
      if (band[static_cast<std::size_t>(r) * stride + x] == color) bits |= 1U << r;
    }
    any |= bits;
    line[x] = static_cast<char>(kSixelZero + static_cast<int>(bits));
    covered[x] = static_cast<std::uint8_t>(covered[x] | bits);
  }
  return any != 0;
}

// Whether every pixel of the band's `rows` rows has a colour of the palette.
bool allCovered(std::span<const std::uint8_t> covered, int rows) {
  const auto full = static_cast<std::uint8_t>((1U << rows) - 1);
  return std::all_of(covered.begin(), covered.end(),
                     [full](std::uint8_t bits) { return bits == full; });
}

// A run of `count` equal sixels at `out`; returns the end of what it wrote
// (never more than `count` characters).
char* putRun(char* out, char sixel, std::size_t count) {
  if (count < kShortestRepeat) return std::fill_n(out, count, sixel);
  *out++ = '!';
  out = std::to_chars(out, out + kMaxRepeatDigits, count).ptr;
  *out++ = sixel;
  return out;
}

// One colour's sixels across a band, run-length encoded; trailing empty
// sixels are left out.
void putColorLine(std::string& out, std::string_view sixels) {
  std::size_t end = sixels.size();
  while (end > 0 && sixels[end - 1] == kSixelZero) --end;
  // Written in place: a run never takes more characters than its sixels.
  const std::size_t start = out.size();
  out.resize(start + end);
  char* next = out.data() + start;
  std::size_t i = 0;
  while (i < end) {
    std::size_t j = i + 1;
    while (j < end && sixels[j] == sixels[i]) ++j;
    next = putRun(next, sixels[i], j - i);
    i = j;
  }
  out.resize(static_cast<std::size_t>(next - out.data()));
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
  // A pixel is a byte: colours past 255 cannot be in the image.
  const std::size_t usable = std::min<std::size_t>(colors, kByteValues);
  std::string line(width, kSixelZero);
  std::vector<std::uint8_t> covered(width);
  for (int top = 0; top < image.height_px; top += kBandHeight) {
    const int rows = std::min(kBandHeight, image.height_px - top);
    const std::uint8_t* band = image.pixels.data() + static_cast<std::size_t>(top) * width;
    std::fill(covered.begin(), covered.end(), std::uint8_t{0});
    bool firstColor = true;
    for (std::size_t c = 0; c < usable; ++c) {
      if (!gatherColor(band, width, width, rows, static_cast<std::uint8_t>(c), line.data(),
                       covered.data())) {
        continue;
      }
      if (!firstColor) out += '$';  // back to the start of the band
      firstColor = false;
      out += '#' + std::to_string(c);
      putColorLine(out, line);
    }
    if (!allCovered(covered, rows)) throw std::invalid_argument("sixel pixel outside the palette");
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
  const auto width = static_cast<std::size_t>(width_px);
  const auto sourceWidth = static_cast<std::size_t>(image.width_px);
  scaled.resize(width * static_cast<std::size_t>(height_px));
  std::size_t previousSourceRow = 0;
  for (int y = 0; y < height_px; ++y) {
    const auto sourceRow =
        static_cast<std::size_t>(static_cast<long long>(y) * image.height_px / height_px);
    std::uint8_t* target = scaled.data() + static_cast<std::size_t>(y) * width;
    if (y > 0 && sourceRow == previousSourceRow) {
      // A row scaled up is the row above it again.
      std::copy_n(target - width, width, target);
    } else {
      const std::uint8_t* row = image.pixels.data() + sourceRow * sourceWidth;
      for (std::size_t x = 0; x < width; ++x) target[x] = row[sourceColumn[x]];
    }
    previousSourceRow = sourceRow;
  }
  return scaled;
}

}  // namespace platform::terminal
