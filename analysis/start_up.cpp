// The start-up of NM2-ANL: keyboard, configuration, the default person and
// that person's data file, today as the analysis range, the item labels and
// the menu texts.
#include <array>

#include "analysis/main_menu_texts.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/screen_resolution.hpp"
#include "common/section_menu.hpp"
#include "common/section_start.hpp"

namespace analysis {

void Nm2Anl::startUp() {
  // The item count the run works with, the keys.
  itemCount = formats::person_data::kItemCount;
  common::startSection(common);

  // The configuration; nobody is worked until the default person is found.
  common::checkConfiguration(common);
  common.showStatus("Reading variables");
  personnel.workNobody();

  // The search runs before the configuration verdict is acted on: without
  // a current configuration NM2-ANL goes back to NUMO.
  searchDefaultPerson();
  common::leaveUnlessConfigurationCurrent(common);

  // The base of the day numbers is fixed from today's date, which is
  // also the first analysis range.
  const common::EnteredDate today = common.setDayBase();
  lastOneDay = today.dayNumber;
  startDay = today.dayNumber;
  stopDay = today.dayNumber;
  startDateText = today.dateText;
  stopDateText = today.dateText;

  // The title, and the graphics screen in high resolution.
  pc.cls();
  showTitle();
  cellHeight = kGraphCellHeight_px;
  graphWidth = kHighResolutionWidth_px;
  graphHeight = kGraphHeight_px;
  screenResolution = kHighResolution;
  common.showStatus("Reading Variables");

  // The item tables, the menu texts, and every item chosen for the graphs.
  fillItemTables();
  for (std::size_t n = 0; n < mainMenuText.size(); ++n) mainMenuText[n] = kMainMenuText[n];
  for (int k = 1; k <= kGraphItemSlots; ++k) graphItemChosen[k] = "Y";
}

// The title line at row 1, column 15.
void Nm2Anl::showTitle() {
  common::showTitleLine(common);
}

}  // namespace analysis
