// The start-up of NM2-FOD: keyboard, configuration, the food files.
#include "common/section_start.hpp"
#include "foods/nm2_fod.hpp"

namespace foods {

void Nm2Fod::startUp() {
  common::startSection(common);
  // The configuration names the food directory; without a current one
  // the section goes back to NUMO, as the analysis does.
  common::requireCurrentConfiguration(common);

  common.showStatus("Reading the food files");
  readCatalogue();
}

}  // namespace foods
