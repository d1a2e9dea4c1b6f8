// The two settings of the graphics screen that menu item 7 switches
// between, and the size of a text cell on it.
#pragma once

namespace analysis {

inline constexpr int kMediumResolution = 1;  // CGA mode 1, 320 x 200
inline constexpr int kHighResolution = 2;    // CGA mode 2, 640 x 200
inline constexpr int kMediumResolutionWidth_px = 320;
inline constexpr int kHighResolutionWidth_px = 640;
inline constexpr int kGraphHeight_px = 200;
inline constexpr int kGraphCellHeight_px = 8;

}  // namespace analysis
