// The texts of the food section's menu: item n is kMenuItems[n - 1].
#pragma once

#include <array>
#include <string_view>

namespace foods {

inline constexpr std::string_view kSectionName = "FOOD SECTION";

inline constexpr std::array<std::string_view, 8> kMenuItems{
    "   1 -  Look at a Food File",
    "   2 -  Find a Food by part of its Name",
    "   3 -  Add a Food",
    "   4 -  Change or Remove a Food",
    "   5 -  Move or Copy Foods to another File",
    "   6 -  Enter or Change a Recipe",
    "   7 -  Name or Remove a Food File",
    "   8 -  Return to Main Menu ",
};

// The items by number.
namespace item {
inline constexpr int kLookAtFile = 1;
inline constexpr int kFindFood = 2;
inline constexpr int kAddFood = 3;
inline constexpr int kChangeFood = 4;
inline constexpr int kMoveFoods = 5;
inline constexpr int kRecipe = 6;
inline constexpr int kNameFile = 7;
inline constexpr int kReturnToMainMenu = 8;
}  // namespace item

}  // namespace foods
