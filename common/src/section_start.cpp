// The start of a program of the family, up to its own steps.
#include "common/section_start.hpp"

#include <string>

#include "common/section_menu.hpp"
#include "formats/version.hpp"

namespace common {

void startSection(CommonModule& module) {
  module.versionText = std::string(formats::kVersionText);
  module.menuProgram = std::string(kMenuProgramFile);
  module.loadCalendarTables();
  module.readKeyboardState();
  module.chooseArrowPadMode();
  module.setUpKeys();
}

void checkConfiguration(CommonModule& module) {
  module.showStatus("Checking Configuration File");
  module.readConfiguration();
}

void leaveUnlessConfigurationCurrent(CommonModule& module) {
  if (!module.configFound) {
    module.pc.printLine(" no Configuration file");
    returnToCentralMenu(module);
  }
  if (!module.configCurrent) {
    module.pc.printLine(" Configuration file is non current version");
    returnToCentralMenu(module);
  }
}

formats::config::InstallationSettings installationSettings(CommonModule& module, int channel) {
  namespace config = formats::config;
  return config::DefaultPersonRecord::decode(
             module.pc.getRecord(channel, config::kDefaultPersonRecord))
      .settings();
}

void requireCurrentConfiguration(CommonModule& module) {
  checkConfiguration(module);
  leaveUnlessConfigurationCurrent(module);
}

}  // namespace common
