// The texts of the utilities menu: the eight items, item n at index n - 1,
// printed on row 7 + n, and the items by number.
#pragma once

#include <array>
#include <string_view>

namespace utilities {

inline constexpr std::string_view kSectionName = "UTILITIES SECTION";

inline constexpr std::array<std::string_view, 8> kMenuItems{
    "   1 -  Set the data files to zero: start a new year",
    "   2 -  Password protection on or off",
    "   3 -  Change the Master Password",
    "   4 -  Initialize the Configuration",
    "   5 -  Store the Configuration on another drive",
    "   6 -  Persons: add, change or remove",
    "   7 -  Change a days data of a person",
    "   8 -  Return to Main Menu ",
};

namespace item {
inline constexpr int kNewYear = 1;
inline constexpr int kPasswordProtection = 2;
inline constexpr int kMasterPassword = 3;
inline constexpr int kInitializeConfiguration = 4;
inline constexpr int kStoreConfiguration = 5;
inline constexpr int kPersons = 6;
inline constexpr int kDayValues = 7;
inline constexpr int kReturnToMainMenu = 8;
}  // namespace item

}  // namespace utilities
