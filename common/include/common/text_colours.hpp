// The 16 colours of the text palette by name, as every program hands them
// to Pc::color, and the blink that a foreground colour can take on.
#pragma once

#include "platform/pc.hpp"

namespace common::colour {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kWhite = 7;
inline constexpr int kGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kBrightWhite = 15;
// Added to a foreground colour: the text blinks.
inline constexpr int kBlink = 16;

// A foreground and a background that a screen sets together.
struct ColourPair {
  int foreground = kWhite;
  int background = kBlack;
};

inline void setColours(platform::Pc& pc, ColourPair colours) {
  pc.color(colours.foreground, colours.background);
}

}  // namespace common::colour
