// The 16 colours of the CGA text palette and their SGR forms: 24-bit
// colour where the terminal announced it, else the 16 standard colours.
#pragma once

#include <cstdint>
#include <string>

namespace platform::terminal {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
};

inline constexpr int kCgaColors = 16;

// CGA colour 0-15 (6 is brown, not dark yellow); values are taken modulo 16.
Rgb cgaRgb(int color);

// Appends the SGR parameter(s), without CSI or "m", that select the colour
// as foreground (0-15) or background (0-7).
void appendForegroundParameter(std::string& out, int color, bool trueColor);
void appendBackgroundParameter(std::string& out, int color, bool trueColor);

}  // namespace platform::terminal
