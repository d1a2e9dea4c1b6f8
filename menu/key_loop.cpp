// The key loop of the central menu and the dispatch of a choice.
#include <string>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "menu/numo.hpp"
#include "platform/number_form.hpp"

namespace menu {
namespace {

using namespace common::colour;

using common::key::isKey;
using common::key::kCtrlC;
using common::key::kEnter;

}  // namespace

void Numo::centralMenu() {
  drawMenu();
  if (keyLoop()) dispatch();
}

bool Numo::keyLoop() {
  while (menuKey.empty()) {
    // The cursor keys, F2, F7 and F10 are caught by their traps between
    // these steps and never arrive here.
    menuKey = pc.inkey();
    // A pending Up or Down moves the highlight.
    if (common.verticalStep != 0) highlight();
    // Ctrl-C ends NUMO on a cleared screen.
    if (isKey(menuKey, kCtrlC)) {
      pc.color(kWhite, kBlack);
      pc.cls();
      pc.end();
    }
    // F2 has already switched the arrow pad; the menu is drawn anew
    // with the other hint lines.
    if (common.lastTrappedKey == common::TrappedKey::F2) {
      common.lastTrappedKey = common::TrappedKey::None;
      return false;
    }
    // Enter chooses the highlighted item, as its decimal text.
    if (isKey(menuKey, kEnter)) menuKey = " " + std::to_string(selectedItem);
  }
  return true;
}

void Numo::dispatch() {
  // Leading blanks are skipped; anything that does not begin with a
  // digit counts as 0.
  menuChoice = static_cast<int>(platform::leadingNumber(menuKey));

  // A choice that names no item is not reported.
  if (!listedItem(menuChoice)) return;

  // Terminate: NUMO ends on a cleared screen.
  if (menuChoice == kTerminateItem) {
    pc.color(kWhite, kBlack);
    pc.cls();
    pc.end();
  }

  // The data sections need a configuration file that is there and
  // current; the warning lines say why they are refused.
  if (menuChoice <= kLastDataItem && (!common.configFound || !common.configCurrent)) {
    return;
  }

  // The help section, or the section's program.
  if (menuChoice == kHelpItem) {
    helpSection();
    return;
  }
  startSection(*sectionOf(menuChoice));
}

}  // namespace menu
