// The texts of the section's menu, item n at index n - 1, and the items by
// number.
#pragma once

#include <array>
#include <string_view>

namespace requirements {

inline constexpr std::string_view kSectionName = "REQUIREMENTS SECTION";

inline constexpr std::array<std::string_view, 4> kMenuItems{
    "   1 -  Work on a Different Person",
    "   2 -  Compute Your Daily Requirements",
    "   3 -  Change Your Manual Requirements",
    "   4 -  Return to Main Menu ",
};

namespace item {
inline constexpr int kDifferentPerson = 1;
inline constexpr int kCompute = 2;
inline constexpr int kManual = 3;
inline constexpr int kReturnToMainMenu = 4;
}  // namespace item

}  // namespace requirements
