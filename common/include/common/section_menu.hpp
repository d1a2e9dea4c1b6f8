// The frame that every diary section shares: its numbered menu, drawn as
// the analysis draws its main menu, the reading of a choice, and the way
// back to NUMO, the central menu.
//
//   common::SectionMenu menu(module, "UTILITIES SECTION", kMenuItems);
//   for (;;) {
//     menu.draw(common::PersonLine{name1, name2});  // or draw() without a person
//     // ... the section's own lines on rows 17 to 19 ...
//     const int choice = menu.readChoice();          // 0: draw the menu again
//     if (choice == kLastItem) common::returnToCentralMenu(module);
//     if (choice != 0) runItem(choice);
//   }
//
// The screen: row 1 the title "NUMOLOG VERSION 2.3A" (white on blue, from
// column 15), row 4 the section's name (white on blue, column 15), row 6
// the person worked when the section works on one, row 7 "What do you want
// to do?", the items from row 8 (item n on row 7 + n) with their digits in
// green as hot keys and the item under the highlight in red on brown, rows
// 17 to 19 free for the section, row 20 the hot-key legend, rows 22 and 23
// the keyboard hint lines, row 24 the status line.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "common/common_module.hpp"

namespace common {

// The central menu's program file, which every section starts when done.
inline constexpr std::string_view kMenuProgramFile = "NUMO.EXE";

// The rows of a section menu.
inline constexpr int kSectionNameRow = 4;
inline constexpr int kSectionPersonRow = 6;
inline constexpr int kSectionHeadingRow = 7;
inline constexpr int kSectionFirstFreeRow = 17;
inline constexpr int kSectionLastFreeRow = 19;
inline constexpr int kSectionLegendRow = 20;
inline constexpr HintRows kSectionHintRows{22, 23, 22, 23};
inline constexpr int kSectionMaxItems = 9;  // one hot-key digit each

// Row of item n of a section menu.
constexpr int sectionItemRow(int item) {
  return kSectionHeadingRow + item;
}

// The person a section works on, as its menu names it; "NO ONE SELECTED"
// is shown in red.
struct PersonLine {
  std::string_view name1;
  std::string_view name2;
};

class SectionMenu {
 public:
  // `items`: the text of item n is items[n - 1], "   1 -  Set the data
  // files to zero", its digit in column 4. One to nine items; the texts
  // must outlive the menu.
  SectionMenu(CommonModule& common, std::string_view sectionName,
              std::span<const std::string_view> items);
  SectionMenu(const SectionMenu&) = delete;
  SectionMenu& operator=(const SectionMenu&) = delete;

  // Draws the whole menu anew in text mode with the highlight on item 1;
  // the status message set since the last draw is shown on row 24.
  void draw();
  void draw(PersonLine person);
  // Reads keys until a choice is made: the hot-key digit of an item (no
  // Enter needed), or Enter on the highlighted item, which Up and Down move
  // (wrapping round). Returns the item chosen, or 0 when the menu is to be
  // drawn again first: after F2, which has switched the arrow pad, and
  // after a key that names no item. Ctrl-C ends the program.
  int readChoice();
  // A message for row 24 at the next draw (a refused item says why).
  void setStatus(std::string message) { statusMessage = std::move(message); }

  int itemCount() const { return static_cast<int>(items_.size()); }

  CommonModule& common;
  platform::Pc& pc;
  int menuCursor = 0;
  std::string menuKey;
  int menuChoice = 0;
  std::string statusMessage;

 private:
  void drawFrame();
  void drawPerson(PersonLine person);
  void drawItems();
  // Restores the item under the highlight, moves by verticalStep and
  // highlights the item reached.
  void moveHighlight();

  std::string_view sectionName_;
  std::span<const std::string_view> items_;
};

// The title line of the family's screens: "NUMOLOG " and the version (the
// program's, or the family's when the program has set none) at row 1,
// column 15, in white on blue; white on black afterwards.
void showTitleLine(CommonModule& common);

// Back to NUMO: its program file is checked with the file check (and its
// disk prompts), "Returning to NUMO Central Menu" is shown and NUMO is
// started in place of this program. When it cannot be found, "Cannot find
// NUMO, the Central Menu.  Aborting to System." and the program ends.
[[noreturn]] void returnToCentralMenu(CommonModule& common);

}  // namespace common
