// The start-up of NM2-DIN: keyboard, configuration and its units, the
// default person and that person's data file, today as the day worked on.
#include "common/section_start.hpp"
#include "diary/nm2_din.hpp"

namespace diary {

void Nm2Din::startUp() {
  // The keys, then the configuration; without a current one the diary
  // goes back to NUMO.
  common::startSection(common);
  common::requireCurrentConfiguration(common);
  // The units of the installation, from the configuration that is still
  // open on the general handle.
  weightUnit = common::installationSettings(common, kGeneralChannel).weight;

  common.showStatus("Reading variables");
  personnel.workNobody();
  searchDefaultPerson();

  // The day worked on starts as today.
  day = common.setDayBase();
}

}  // namespace diary
