// The start-up of NM2-ANL: keyboard, configuration, the default person and
// that person's data file, today as the analysis range, the item labels and
// the menu texts.
#include <array>

#include "analysis/main_menu_texts.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/screen_resolution.hpp"
#include "common/section_menu.hpp"
#include "common/text_colours.hpp"
#include "formats/version.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;
}  // namespace

void Nm2Anl::startUp() {
  // The names and the item count the run works with.
  common.versionText = std::string(formats::kVersionText);
  common.menuProgram = std::string(common::kMenuProgramFile);
  itemCount = formats::person_data::kItemCount;

  // Calendar tables (this clears the screen) and the keys.
  common.loadCalendarTables();
  common.readKeyboardState();
  common.chooseArrowPadMode();
  common.setUpKeys();

  // The configuration; nobody is worked until the default person is found.
  common.showStatus("Checking Configuration File");
  common.readConfiguration();
  common.showStatus("Reading variables");
  personnel.personName1 = std::string(kNoOneSelected);
  personnel.personName2.clear();

  // The search runs before the configuration verdict is acted on.
  searchDefaultPerson();

  // Without a current configuration NM2-ANL goes back to NUMO.
  if (!common.configFound) {
    pc.printLine(" no Configuration file");
    common::returnToCentralMenu(common);
  }
  if (!common.configCurrent) {
    pc.printLine(" Configuration file is non current version");
    common::returnToCentralMenu(common);
  }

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

// The title line at row 1, column 15: "NUMOLOG " and the version, white on
// blue; normal colours afterwards.
void Nm2Anl::showTitle() {
  pc.locate(1, 15);
  pc.color(colour::kWhite, colour::kBlue);
  pc.print("NUMOLOG " + common.versionText);
  pc.color(colour::kWhite, colour::kBlack);
}

}  // namespace analysis
