// The analysis main menu: drawn anew on every pass, a choice read by hot
// key or by the highlight and Enter, and the item run.
#include <string>

#include "analysis/main_menu_texts.hpp"
#include "analysis/nm2_anl.hpp"
#include "analysis/screen_resolution.hpp"
#include "common/key_codes.hpp"
#include "common/section_menu.hpp"
#include "common/text_colours.hpp"
#include "platform/number_form.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;
constexpr int kTextMode = 0;

constexpr int kFreeMemoryRow = 24;
constexpr int kFreeMemoryColumn = 70;
constexpr int kPersonRow = 6;
constexpr int kSectionTitleRow = 4;
constexpr int kTitleColumn = 15;
constexpr int kHotKeyColumn = 3;
constexpr int kRangeRow = 9;
constexpr int kRangeColumn = 51;
constexpr int kMonitorRow = 11;
constexpr int kMonitorColumn = 20;
constexpr int kLegendRow = 22;

std::string numberForm(int value) {
  return platform::numberText(static_cast<float>(value));
}
}  // namespace

void Nm2Anl::mainMenu() {
  for (;;) {
    drawMainMenu();
    if (readMainMenuChoice()) runMainMenuChoice();
  }
}

void Nm2Anl::drawMainMenu() {
  // Back from a graph this leaves graphics mode.
  pc.screenMode(kTextMode);
  common::trapOn(pc, common::KeyTrap::F2);
  for (const common::KeyTrap trap : common::kCursorKeyTraps) common::trapOn(pc, trap);
  mainMenuCursor = 0;
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();

  // The line end scrolls the empty screen up: the figure stays on row 23.
  pc.locate(kFreeMemoryRow, kFreeMemoryColumn);
  pc.printLine(platform::numberText(static_cast<double>(pc.freeMemory())));

  // The title, the person worked (red when nobody is) and the section title.
  showTitle();
  pc.locate(kPersonRow, 1);
  pc.print(" You are now working file on ");
  if (personnel.personName1 == kNoOneSelected) {
    pc.color(colour::kRed, colour::kBlack);
  } else {
    pc.color(colour::kBlack, colour::kWhite);
  }
  pc.print(personnel.personName1);
  pc.print(" ");
  pc.printLine(personnel.personName2);
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine();
  pc.locate(kSectionTitleRow, kTitleColumn);
  pc.color(colour::kWhite, colour::kBlue);
  pc.printLine("ANALYSIS SECTION");
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine();

  // The item texts, then their digits overprinted in green: the hot keys.
  pc.locate(kMainMenuTopRow, 1);
  for (const std::string& text : mainMenuText) pc.printLine(text);
  pc.color(colour::kGreen, colour::kBlack);
  for (int n = kFirstMenuItem; n <= kLastMenuItem; ++n) {
    pc.locate(mainMenuRow(n), kHotKeyColumn);
    pc.printLine(numberForm(n));
  }

  // The highlight on item 1.
  mainMenuCursor = kFirstMenuItem;
  moveMainMenuHighlight();

  // The range after item 2, the monitor after item 4.
  pc.locate(kRangeRow, kRangeColumn);
  pc.print(startDateText);
  pc.print(" to ");
  pc.printLine(stopDateText);
  pc.locate(kMonitorRow, kMonitorColumn);
  if (screenResolution == kMediumResolution) {
    pc.color(colour::kBlue, colour::kBlack);
    pc.printLine(" on a Medium resolution monitor");
  } else if (screenResolution == kHighResolution) {
    pc.color(colour::kGreen, colour::kBlack);
    pc.printLine(" on a High resolution monitor");
  }
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine();

  // The keyboard hints and the colour legend.
  common.showKeyboardHints(common::kAnalysisHintRows);
  pc.locate(kLegendRow, 1);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print("GREEN");
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine(" indicates a HOT KEY. No Return required");
}

bool Nm2Anl::readMainMenuChoice() {
  mainMenuKey.clear();
  while (mainMenuKey.empty()) {
    mainMenuKey = pc.inkey();
    if (common.verticalStep != 0) moveMainMenuHighlight();
    if (common::key::isKey(mainMenuKey, common::key::kCtrlC)) {
      pc.cls();
      pc.end();
    }
    if (common.lastTrappedKey == common::TrappedKey::F2) {
      // F2 has switched the arrow pad already; the menu shows the new hints.
      common.lastTrappedKey = common::TrappedKey::None;
      return false;
    }
    if (common::key::isKey(mainMenuKey, common::key::kEnter)) {
      mainMenuKey = " " + std::to_string(mainMenuCursor);
    }
  }
  mainMenuChoice = static_cast<int>(platform::leadingNumber(mainMenuKey));
  return mainMenuChoice >= kFirstMenuItem && mainMenuChoice <= kLastMenuItem;
}

void Nm2Anl::runMainMenuChoice() {
  pc.cls();
  common::trapOn(pc, common::KeyTrap::F10);
  if (mainMenuChoice == item::kReturnToMainMenu) common::returnToCentralMenu(common);
  if (mainMenuChoice > item::kDifferentPerson && !personIsWorked()) return;
  switch (mainMenuChoice) {
    case item::kDifferentPerson:
      selectPerson();
      break;
    case item::kDates:
      setAnalysisRange();
      break;
    case item::kSelectGraphItems:
      selectGraphItems();
      break;
    case item::kGraph:
      graphRun();
      break;
    case item::kOneDay:
      oneDayReport();
      break;
    case item::kRangeOfDays:
      rangeReport();
      break;
    case item::kResolution:
      toggleResolution();
      break;
    default:
      break;
  }
}

bool Nm2Anl::personIsWorked() const {
  return personnel.personName1 != kNoOneSelected && personnel.personName1 != kNoOneBeingWorked &&
         personnel.personnelAccepted;
}

// Restores the item under the highlight, moves by verticalStep (wrapping
// round) and highlights the whole item line in red on brown. Only the item
// text is reprinted, so what stands after it keeps its own colours.
void Nm2Anl::moveMainMenuHighlight() {
  pc.color(colour::kWhite, colour::kBlack);
  pc.locate(mainMenuRow(mainMenuCursor), 1);
  pc.print(mainMenuText[mainMenuCursor]);
  pc.color(colour::kGreen, colour::kBlack);
  pc.locate(mainMenuRow(mainMenuCursor), kHotKeyColumn);
  pc.print(numberForm(mainMenuCursor));
  pc.color(colour::kWhite, colour::kBlack);

  mainMenuCursor += common.verticalStep;
  if (mainMenuCursor > kLastMenuItem) mainMenuCursor = kFirstMenuItem;
  if (mainMenuCursor < kFirstMenuItem) mainMenuCursor = kLastMenuItem;

  pc.color(colour::kRed, colour::kBrown);
  pc.locate(mainMenuRow(mainMenuCursor), 1);
  pc.print(mainMenuText[mainMenuCursor]);
  common.verticalStep = 0;
  pc.color(colour::kWhite, colour::kBlack);
}

void Nm2Anl::toggleResolution() {
  if (screenResolution == kHighResolution) {
    graphWidth = kMediumResolutionWidth_px;
    graphHeight = kGraphHeight_px;
    screenResolution = kMediumResolution;
  } else {
    graphWidth = kHighResolutionWidth_px;
    graphHeight = kGraphHeight_px;
    screenResolution = kHighResolution;
  }
}

}  // namespace analysis
