// The start-up of NM2-CNF: the keyboard, then the configuration, which may
// be missing, of another version or not configured: this section is where
// a person writes one, so none of these stops it.
#include "common/section_start.hpp"
#include "formats/config_file.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace config = formats::config;

void Nm2Cnf::startUp() {
  common::startSection(common);
  common.showStatus("Checking Configuration File");
  readInstallation();
  personnel.workNobody();
}

void Nm2Cnf::readInstallation() {
  common.configFound = false;
  common.configCurrent = false;
  common.configured = false;
  common.versionMismatch = 0;
  common.masterPassword.clear();
  common.passwordProtection.clear();
  common.defaultPerson.clear();
  common.foodDir.clear();
  common.peopleDir.clear();
  installationSettings = {};
  configurationState = ConfigurationState::Missing;

  // Without the file the disk prompts are not run: they would only lead
  // back here, and this section is the way to write one.
  if (!pc.fileExists(config::kFileName)) return;
  common.readConfiguration();
  if (!common.configFound) return;
  if (!common.configCurrent) {
    configurationState = ConfigurationState::OtherVersion;
    pc.close(kGeneralChannel);
    return;
  }
  // The file is still open on the general handle: record 1 holds the
  // installation's settings before the default person.
  installationSettings = common::installationSettings(common, kGeneralChannel);
  pc.close(kGeneralChannel);
  configurationState =
      common.configured ? ConfigurationState::Configured : ConfigurationState::NotConfigured;
}

bool Nm2Cnf::configurationUsable() const {
  return configurationState == ConfigurationState::Configured ||
         configurationState == ConfigurationState::NotConfigured;
}

bool Nm2Cnf::protectionOn() const {
  return common.passwordProtection.substr(0, 1) == "Y";
}

}  // namespace utilities
