// The colours of the 16-colour text palette that NUMO's screens use.
#pragma once

namespace menu::colour {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kRed = 4;
inline constexpr int kBrown = 6;
inline constexpr int kWhite = 7;
inline constexpr int kYellow = 14;
// Added to a foreground colour: the text blinks.
inline constexpr int kBlink = 16;

}  // namespace menu::colour
