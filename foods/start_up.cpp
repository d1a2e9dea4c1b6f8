// The start-up of NM2-FOD: keyboard, configuration, the food files.
#include "common/section_menu.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/version.hpp"

namespace foods {

void Nm2Fod::startUp() {
  common.versionText = std::string(formats::kVersionText);
  common.menuProgram = std::string(common::kMenuProgramFile);

  pc.cls();
  common.readKeyboardState();
  common.chooseArrowPadMode();
  common.setUpKeys();

  // The configuration names the food directory; without a current one
  // the section goes back to NUMO, as the analysis does.
  common.showStatus("Checking Configuration File");
  common.readConfiguration();
  if (!common.configFound) {
    pc.printLine(" no Configuration file");
    common::returnToCentralMenu(common);
  }
  if (!common.configCurrent) {
    pc.printLine(" Configuration file is non current version");
    common::returnToCentralMenu(common);
  }

  common.showStatus("Reading the food files");
  readCatalogue();
}

}  // namespace foods
