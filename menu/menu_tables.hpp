// The fixed tables of the central menu: the listed items with their rows
// and texts, and the sections that the menu starts.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace menu {

struct MenuItem {
  int number = 0;
  int row = 0;
  std::string_view text;
};

// Item n stands on row 7 + n; rows 7 and 12 stay empty.
inline constexpr int kFirstMenuRow = 7;
inline constexpr std::array<MenuItem, 7> kMenuItems{{
    {1, 8, "  1 - Put In Your Activities and Meals"},
    {2, 9, "  2 - Review your Calorie/Vitamin History"},
    {3, 10, "  3 - Add Foods to the Food Data Files"},
    {4, 11, "  4 - Determine Your Daily Requirements"},
    {6, 13, "  6 - Terminate (stop) the Program"},
    {7, 14, "  7 - Descriptions of the different sections"},
    {8, 15, "  8 - Utilities Section (file location, set data to zero, etc)"},
}};

inline constexpr int kFirstItem = 1;
inline constexpr int kLastItem = 8;
inline constexpr int kTerminateItem = 6;
inline constexpr int kHelpItem = 7;
inline constexpr int kUtilitiesItem = 8;
// Items 1 to 4 need a configuration file that is present and current.
inline constexpr int kLastDataItem = 4;

struct Section {
  int item = 0;
  std::string_view loadingTitle;
  std::string_view baseName;  // the program file is this followed by ".EXE"
};

inline constexpr std::array<Section, 5> kSections{{
    {1, "Put In Your Activities and Meals", "NM2-DIN"},
    {2, "Analyze the Results", "NM2-ANL"},
    {3, "Add Foods to the Files", "NM2-FOD"},
    {4, " Determine Your Daily Requirements", "NM2-REQ"},
    {8, "Configure the Programs", "NM2-CNF"},
}};

inline constexpr std::string_view kProgramExtension = ".EXE";

// The item with this number, when it is listed on the menu.
constexpr std::optional<MenuItem> listedItem(int number) {
  for (const MenuItem& item : kMenuItems) {
    if (item.number == number) return item;
  }
  return std::nullopt;
}

// The section that the item with this number starts.
constexpr std::optional<Section> sectionOf(int item) {
  for (const Section& section : kSections) {
    if (section.item == item) return section;
  }
  return std::nullopt;
}

// The listed item next to `number` in the direction of `step` (-1, 0, +1);
// past item 8 the list wraps to item 1, before item 1 to item 8.
constexpr int neighbouringItem(int number, int step) {
  if (step == 0) return number;
  int next = number;
  do {
    next += step > 0 ? 1 : -1;
    if (next > kLastItem) next = kFirstItem;
    if (next < kFirstItem) next = kLastItem;
  } while (!listedItem(next));
  return next;
}

}  // namespace menu
