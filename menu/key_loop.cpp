// The key loop of the central menu and the dispatch of a choice.
#include <string>

#include "common/text_colours.hpp"
#include "menu/numo.hpp"
#include "platform/number_form.hpp"

namespace menu {
namespace {

using namespace common::colour;

constexpr char kCtrlC = 3;
constexpr char kEnter = 13;

bool isKey(const std::string& key, char code) {
  return key.size() == 1 && key[0] == code;
}

}  // namespace

void Numo::centralMenu() {
  drawMenu();
  if (keyLoop()) dispatch();
}

bool Numo::keyLoop() {
  while (menuKey.empty()) {
    // 1. The cursor keys, F2, F7 and F10 are caught by their traps between
    // these steps and never arrive here.
    menuKey = pc.inkey();
    // 2.
    if (common.verticalStep != 0) highlight();
    // 3.
    if (isKey(menuKey, kCtrlC)) {
      pc.color(kWhite, kBlack);
      pc.cls();
      pc.end();
    }
    // 4. F2 has already switched the arrow pad; the menu is drawn anew
    // with the other hint lines.
    if (common.lastTrappedKey == common::trapped::kF2) {
      common.lastTrappedKey = 0;
      return false;
    }
    // 5. Enter chooses the highlighted item, as its decimal text.
    if (isKey(menuKey, kEnter)) menuKey = " " + std::to_string(selectedItem);
  }
  return true;
}

void Numo::dispatch() {
  // 1. Leading blanks are skipped; anything that does not begin with a
  // digit counts as 0.
  menuChoice = static_cast<int>(platform::leadingNumber(menuKey));

  // 2. A choice that names no item is not reported.
  if (!listedItem(menuChoice)) return;

  // 3.
  if (menuChoice == kTerminateItem) {
    pc.color(kWhite, kBlack);
    pc.cls();
    pc.end();
  }

  // 4. The data sections need a configuration file that is there and
  // current; the warning lines say why they are refused.
  if (menuChoice <= kLastDataItem && (common.configFound != "Y" || common.configCurrent != "Y")) {
    return;
  }

  // 5.-6.
  if (menuChoice == kHelpItem) {
    helpSection();
    return;
  }
  startSection(*sectionOf(menuChoice));
}

}  // namespace menu
