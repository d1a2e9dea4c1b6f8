// The texts of the analysis main menu: the heading and the eight items,
// index n printed on row 7 + n.
#pragma once

#include <array>
#include <string_view>

namespace analysis {

inline constexpr std::array<std::string_view, 9> kMainMenuText{
    "What do you want to do?",
    "   1 -  Look at information on a Different Person",
    "   2 -  Change Start/Stop Dates of Analysis: now ",
    "   3 -  Specify Vitamins to graph ",
    "   4 -  Graph Data ",
    "   5 -  Look at One Days Numerical Data",
    "   6 -  Look at Range of Days Numerical Data",
    "   7 -  Change Monitor resolution",
    "   8 -  Return to Main Menu ",
};

// Row of the menu text with index n.
inline constexpr int kMainMenuTopRow = 7;
inline constexpr int mainMenuRow(int n) {
  return kMainMenuTopRow + n;
}

inline constexpr int kFirstMenuItem = 1;
inline constexpr int kLastMenuItem = 8;

// The items by number.
namespace item {
inline constexpr int kDifferentPerson = 1;
inline constexpr int kDates = 2;
inline constexpr int kSelectGraphItems = 3;
inline constexpr int kGraph = 4;
inline constexpr int kOneDay = 5;
inline constexpr int kRangeOfDays = 6;
inline constexpr int kResolution = 7;
inline constexpr int kReturnToMainMenu = 8;
}  // namespace item

}  // namespace analysis
