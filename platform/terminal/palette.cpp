#include "platform/terminal/palette.hpp"

#include <array>

namespace platform::terminal {
namespace {

constexpr std::array<Rgb, kCgaColors> kCgaPalette{{
    {0x00, 0x00, 0x00},  // 0 black
    {0x00, 0x00, 0xAA},  // 1 blue
    {0x00, 0xAA, 0x00},  // 2 green
    {0x00, 0xAA, 0xAA},  // 3 cyan
    {0xAA, 0x00, 0x00},  // 4 red
    {0xAA, 0x00, 0xAA},  // 5 magenta
    {0xAA, 0x55, 0x00},  // 6 brown
    {0xAA, 0xAA, 0xAA},  // 7 light grey
    {0x55, 0x55, 0x55},  // 8 dark grey
    {0x55, 0x55, 0xFF},  // 9 light blue
    {0x55, 0xFF, 0x55},  // 10 light green
    {0x55, 0xFF, 0xFF},  // 11 light cyan
    {0xFF, 0x55, 0x55},  // 12 light red
    {0xFF, 0x55, 0xFF},  // 13 light magenta
    {0xFF, 0xFF, 0x55},  // 14 yellow
    {0xFF, 0xFF, 0xFF},  // 15 white
}};

// The standard SGR colour with the same place in the palette: the CGA
// order is blue-green-red, the ANSI order red-green-blue.
constexpr std::array<int, 8> kAnsiOfCga{0, 4, 2, 6, 1, 5, 3, 7};
constexpr int kSgrForeground = 30;
constexpr int kSgrBrightForeground = 90;
constexpr int kSgrBackground = 40;
constexpr int kBrightBit = 8;

void appendRgb(std::string& out, const char* introducer, Rgb rgb) {
  out += introducer;
  out += std::to_string(rgb.red);
  out += ';';
  out += std::to_string(rgb.green);
  out += ';';
  out += std::to_string(rgb.blue);
}

}  // namespace

Rgb cgaRgb(int color) {
  return kCgaPalette[static_cast<std::size_t>(color & (kCgaColors - 1))];
}

void appendForegroundParameter(std::string& out, int color, bool trueColor) {
  color &= kCgaColors - 1;
  if (trueColor) {
    appendRgb(out, "38;2;", cgaRgb(color));
    return;
  }
  const int base = (color & kBrightBit) != 0 ? kSgrBrightForeground : kSgrForeground;
  out += std::to_string(base + kAnsiOfCga[static_cast<std::size_t>(color & (kBrightBit - 1))]);
}

void appendBackgroundParameter(std::string& out, int color, bool trueColor) {
  color &= kBrightBit - 1;
  if (trueColor) {
    appendRgb(out, "48;2;", cgaRgb(color));
    return;
  }
  out += std::to_string(kSgrBackground + kAnsiOfCga[static_cast<std::size_t>(color)]);
}

}  // namespace platform::terminal
