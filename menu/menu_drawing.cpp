// Drawing the central menu, its highlight and its keyboard hint lines.
#include <string>

#include "common/text_colours.hpp"
#include "menu/numo.hpp"

namespace menu {
namespace {

using namespace common::colour;

constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 15;
constexpr int kHeadingRow = 5;
constexpr int kHeadingColumn = 20;
constexpr int kNumberColumn = 2;
constexpr int kArrowRow = 14;  // beside item 7
constexpr int kArrowColumn = 50;
constexpr int kLegendRow = 17;
constexpr int kDirectoriesRow = 19;
constexpr int kFoodColumn = 40;
constexpr int kTextMode = 0;

// The item number as blank, digit, blank: columns 2 to 4 of the item line.
std::string numberField(int number) {
  return " " + std::to_string(number) + " ";
}

}  // namespace

void Numo::printItemNumber(const MenuItem& item) {
  pc.locate(item.row, kNumberColumn);
  pc.print(numberField(item.number));
}

void Numo::drawMenu() {
  // Every failure from here on goes to the file check's trap; the
  // key traps are switched on again.
  common.selectFileTrap();
  common.readKeyboardState();
  common::trapOn(pc, common::KeyTrap::F2);
  common::trapOn(pc, common::KeyTrap::F7);
  for (const common::KeyTrap trap : common::kCursorKeyTraps) common::trapOn(pc, trap);
  menuKey.clear();
  common.searchDir.clear();
  common.searchName.clear();

  // The text mode in normal colours; without a configuration the first
  // highlight goes to item 8.
  pc.color(kWhite, kBlack);
  pc.screenMode(kTextMode);
  selectedItem = common.configured ? 0 : kUtilitiesItem;
  pc.cls();

  // The title line has one blank between the names: the one that
  // ends productName.
  pc.locate(kTitleRow, kTitleColumn);
  pc.color(kWhite, kBlue);
  pc.printLine(productName + common.versionText);
  pc.color(kWhite, kBlack);
  pc.locate(kHeadingRow, kHeadingColumn);
  pc.color(kWhite, kBlue);
  pc.printLine("CENTRAL MENU");
  pc.color(kWhite, kBlack);

  // Rows 7 and 12 stay empty.
  pc.locate(kFirstMenuRow, 1);
  pc.printLine();
  for (const MenuItem& item : kMenuItems) {
    pc.locate(item.row, 1);
    pc.printLine(item.text);
  }

  // The item numbers in green.
  pc.color(kGreen, kBlack);
  for (const MenuItem& item : kMenuItems) printItemNumber(item);

  // The first highlight; an Up or Down still pending moves it.
  if (selectedItem == 0) {
    selectedItem = kFirstItem;
    highlight();
  } else if (selectedItem == kUtilitiesItem) {
    highlight();
  }

  // The blinking arrow beside item 7.
  pc.locate(kArrowRow, kArrowColumn);
  pc.color(kYellow + kBlink, kBlack);
  pc.printLine("<-----");

  // The colour legend.
  pc.locate(kLegendRow, 1);
  pc.color(kRed, kBlack);
  pc.print("RED");
  pc.color(kWhite, kBlack);
  pc.printLine(" indicates a warning");
  pc.color(kGreen, kBlack);
  pc.print("GREEN");
  pc.color(kWhite, kBlack);
  pc.printLine(" indicates a Hot Key. NO RETURN required");

  // The data directories; a long people directory pushes the food
  // directory to column 40 of the next row.
  pc.color(kWhite, kBlack);
  pc.locate(kDirectoriesRow, 1);
  pc.printLine();
  pc.printLine("NUMOLOG will look for data files in the following directories");
  pc.print("PEOPLE ");
  pc.print(common.peopleDir);
  pc.tab(kFoodColumn);
  pc.print("FOOD ");
  pc.print(common.foodDir);

  // The warning overwrites the directory lines; what lies beyond its
  // texts on rows 20 and 21 stays.
  if (!common.configured) {
    pc.locate(kDirectoriesRow, 1);
    pc.color(kRed, kWhite);
    pc.printLine("The program has not been configured.  It will be unable to find");
    pc.printLine("                   the required data files.                    ");
    pc.printLine("          PLEASE RUN  8, Utilities.");
    pc.color(kWhite, kBlack);
  }

  // The key loop waits with the cursor at the top left.
  showHintLines();
  pc.locate(1, 1);
}

void Numo::highlight() {
  // The item as the menu drew it.
  const MenuItem current = *listedItem(selectedItem);
  pc.color(kWhite, kBlack);
  pc.locate(current.row, 1);
  pc.printLine(current.text);
  pc.color(kGreen, kBlack);
  printItemNumber(current);
  pc.color(kWhite, kBlack);

  // The neighbouring item in red on brown, digit included.
  selectedItem = neighbouringItem(selectedItem, common.verticalStep);
  const MenuItem next = *listedItem(selectedItem);
  pc.color(kRed, kBrown);
  pc.locate(next.row, 1);
  pc.printLine(next.text);
  pc.color(kWhite, kBlack);
  common.verticalStep = 0;
}

void Numo::showHintLines() {
  common.showKeyboardHints(common::kCentralMenuHintRows);
}

}  // namespace menu
