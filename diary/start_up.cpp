// The start-up of NM2-DIN: keyboard, configuration and its units, the
// default person and that person's data file, today as the day worked on.
#include "common/section_menu.hpp"
#include "diary/nm2_din.hpp"
#include "formats/version.hpp"

namespace diary {

void Nm2Din::startUp() {
  common.versionText = std::string(formats::kVersionText);
  common.menuProgram = std::string(common::kMenuProgramFile);

  // Calendar tables (this clears the screen) and the keys.
  common.loadCalendarTables();
  common.readKeyboardState();
  common.chooseArrowPadMode();
  common.setUpKeys();

  // The configuration; without a current one the diary goes back to NUMO.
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
  // The units of the installation, from the configuration that is still
  // open on the general handle.
  weightUnit = formats::config::DefaultPersonRecord::decode(
                   pc.getRecord(kGeneralChannel, formats::config::kDefaultPersonRecord))
                   .settings()
                   .weight;

  common.showStatus("Reading variables");
  personnel.personName1 = std::string(kNoOneSelected);
  personnel.personName2.clear();
  searchDefaultPerson();

  // The day worked on starts as today.
  day = common.setDayBase();
}

}  // namespace diary
