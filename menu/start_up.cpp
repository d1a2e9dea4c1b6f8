// Start-up: the title screen, the one-second pause, the keyboard set-up and
// the check of the configuration file.
#include <chrono>

#include "common/text_colours.hpp"
#include "formats/version.hpp"
#include "menu/numo.hpp"

namespace menu {
namespace {

constexpr int kTitleRow = 1;
constexpr int kTitleColumn = 15;
constexpr std::chrono::milliseconds kTitleTick_ms{1000};

}  // namespace

void Numo::startUp() {
  using namespace common::colour;

  // The names printed in the title lines.
  common.versionText = std::string(formats::kVersionText);
  productName = "NUMOLOG ";

  // The title screen: the product name carries its own trailing blank
  // and one more blank follows it.
  pc.color(kWhite, kBlack);
  pc.cls();
  pc.locate(kTitleRow, kTitleColumn);
  pc.color(kWhite, kBlue);
  pc.printLine(productName + " " + common.versionText);
  pc.color(kWhite, kBlack);

  // The title stays for one period of the timer. Keys typed meanwhile
  // stay in the keyboard buffer for the menu.
  pc.onTimer(kTitleTick_ms, [this] { ++titleTicks; });
  pc.timerOn();
  while (titleTicks < 1) pc.idle();
  pc.timerOff();

  // The menu item texts are the fixed table kMenuItems.

  // The keyboard set-up: the dedicated arrow pad whenever the
  // keyboard has one.
  common.readKeyboardState();
  common.chooseArrowPadMode();
  common.setUpKeys();

  // The configuration file.
  common.showStatus("Checking Configuration File");
  common.configured = false;
  common.readConfiguration();

  // A missing file gives both messages: the reader leaves both flags
  // false. The menu clears them at once; its warning lines stay.
  if (!common.configFound) pc.printLine(" no Configuration file");
  if (!common.configCurrent) pc.printLine(" Configuration file is non current version");
}

}  // namespace menu
