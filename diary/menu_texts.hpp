// The texts of the diary's menu: item n is kMenuItems[n - 1], printed on
// row 7 + n with its digit in green.
#pragma once

#include <array>
#include <string_view>

namespace diary {

inline constexpr std::string_view kSectionName = "DIARY SECTION";

inline constexpr std::array<std::string_view, 7> kMenuItems{
    "   1 -  Work on a Different Person", "   2 -  Change the Date of the Day: now ",
    "   3 -  Put In Foods Eaten",         "   4 -  Put In Activities",
    "   5 -  Put In the Day's Weight",    "   6 -  Look at the Day: change or remove entries",
    "   7 -  Return to Main Menu ",
};

namespace item {
inline constexpr int kDifferentPerson = 1;
inline constexpr int kDate = 2;
inline constexpr int kFoods = 3;
inline constexpr int kActivities = 4;
inline constexpr int kWeight = 5;
inline constexpr int kLookAtDay = 6;
inline constexpr int kReturnToMainMenu = 7;
}  // namespace item

}  // namespace diary
