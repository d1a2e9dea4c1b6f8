// NM2-ANL, the analysis program: its program-wide values and its routines.
// One object per run; nothing survives between runs, everything is found
// again at each start (configuration, default person, data file).
//
// The routines of each menu item live in files of their own; the reports
// and the graphs add theirs as member functions here.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "analysis/item_tables.hpp"
#include "common/common_module.hpp"
#include "common/personnel.hpp"
#include "formats/person_data_file.hpp"
#include "platform/pc.hpp"

namespace analysis {

struct GraphRunInputs;
struct ReportInputs;

// The person names that mean nobody can be worked: nobody taken, and a
// person taken whose data file cannot be used.
inline constexpr std::string_view kNoOneSelected = common::kNoOneSelected;
using common::kNoOneBeingWorked;

// The general-purpose file handle: the personnel file, then the person's
// data file, which stays open on it for the reports and graphs.
inline constexpr int kGeneralChannel = 1;

// Slots of graphItemChosen: items 1-24, and 25-30 that nothing uses.
inline constexpr int kGraphItemSlots = 30;
static_assert(kGraphItemSlots >= kLastGraphItem, "every graph item has its slot");

class Nm2Anl {
 public:
  explicit Nm2Anl(common::CommonModule& common);
  Nm2Anl(const Nm2Anl&) = delete;
  Nm2Anl& operator=(const Nm2Anl&) = delete;

  // The whole run: start-up, then the main menu until the program ends or
  // starts NUMO (both unwind out of here).
  [[noreturn]] void run();

  common::CommonModule& common;
  platform::Pc& pc;

  // ---- The person being worked and the personnel file ----
  common::Personnel personnel;

  // ---- The analysis range (day numbers within their own year) ----
  int startDay = 0;
  int stopDay = 0;
  std::string startDateText;
  std::string stopDateText;
  int startFirstSunday = 0;
  int lastOneDay = 0;

  // ---- The graphics screen ----
  int screenResolution = 0;  // 2 high (640 x 200), 1 medium (320 x 200)
  int graphWidth = 0;
  int graphHeight = 0;
  int cellHeight = 0;

  // ---- The analysis items ----
  int itemCount = 0;
  common::OneBasedArray<std::string, kGraphItemSlots> graphItemChosen{};  // "Y": graph it
  ItemLabels itemLabel{};
  GraphTitles graphTitle{};
  std::string dailyCaloriesLabel;

  // ---- The main menu ----
  std::array<std::string, 9> mainMenuText{};  // 0 the heading, 1-8 the items
  int mainMenuCursor = 0;
  std::string mainMenuKey;
  int mainMenuChoice = 0;

  // ---- The person's data file: requirements, index 1-24 ----
  RequirementValues manualValues{};
  RequirementValues rdaValues{};

  // ---- Start-up and main menu ----
  void startUp();
  // Draws the menu and runs the items chosen, until an item or Ctrl-C ends
  // the program or starts NUMO.
  [[noreturn]] void mainMenu();
  void drawMainMenu();
  // Reads keys until a choice is made; false when the menu is to be drawn
  // again first (F2).
  bool readMainMenuChoice();
  void runMainMenuChoice();
  void moveMainMenuHighlight();
  void toggleResolution();
  // Items 2 to 7 need a person whose data file is open.
  bool personIsWorked() const;
  void showTitle();

  // ---- Person selection: the person taken, then the data file ----
  void searchDefaultPerson();
  void selectPerson();

  // ---- The person's data file ----
  void openPersonDataFile();
  // Record `day` (1-366) of the open data file; zeros past its end.
  formats::person_data::FieldRecord readDayRecord(int day);

  // ---- Menu items ----
  void setAnalysisRange();
  void fillItemTables();
  void selectGraphItems();
  void graphRun();
  // What the graph run reads of the program-wide values.
  GraphRunInputs graphRunInputs();
  void oneDayReport();
  void rangeReport();
  // What the reports read of the program-wide values.
  ReportInputs reportInputs();

 private:
  // Steps shared by opening a data file and taking it up again: the name
  // check, the file check and the open. False when the file is not usable.
  bool openDataFileChannel();
  // Leaving item 1 without a new person: the personnel file is closed and
  // the previous person's data file is opened again on the general handle.
  void keepPreviousPerson();

  bool personDataOpen_ = false;  // the data file of the person worked is on the general handle
};

// The program's entry on the emulated PC.
[[noreturn]] void nm2AnlMain(platform::Pc& pc);

}  // namespace analysis
