// The start-up of NM2-REQ: keyboard, configuration and the installation's
// units, then the default person and that person's requirements.
#include <algorithm>

#include "common/section_start.hpp"
#include "requirements/nm2_req.hpp"

namespace requirements {
namespace config = formats::config;

void Nm2Req::startUp() {
  // Without a current configuration there is nothing to work on: back to
  // NUMO, which says so.
  common::startSection(common);
  common::requireCurrentConfiguration(common);
  readInstallationSettings();

  // Nobody is worked until the default person is found.
  common.showStatus("Reading variables");
  personnel.workNobody();
  searchDefaultPerson();
}

// Record 1 of the configuration: its first 58 bytes hold the units. What
// a file cut short lacks reads as blanks, which mean pounds and inches.
void Nm2Req::readInstallationSettings() {
  config::Bytes record;
  record.fill(' ');
  if (const auto file = pc.readFile(config::kFileName, config::kRecordLength)) {
    std::copy_n(file->bytes.begin(), std::min(file->bytes.size(), record.size()), record.begin());
  }
  installation = config::DefaultPersonRecord::decode(record).settings();
}

}  // namespace requirements
