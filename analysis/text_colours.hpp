// The colours of the 16-colour text palette that NM2-ANL's screens use.
#pragma once

namespace analysis::colour {

inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kBrown = 6;
inline constexpr int kWhite = 7;

}  // namespace analysis::colour
