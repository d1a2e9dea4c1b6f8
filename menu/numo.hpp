// NUMO, the central menu program: its program-wide values and its routines.
// One object per run; every start of NUMO is a fresh start.
#pragma once

#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "menu/help_screens.hpp"
#include "menu/menu_tables.hpp"
#include "platform/pc.hpp"

namespace menu {

class Numo {
 public:
  explicit Numo(platform::Pc& pc);

  // The whole run: start-up, then the central menu until the program ends
  // or starts a section (both unwind out of here).
  [[noreturn]] void run();

  platform::Pc& pc;
  common::CommonModule common;

  // ---- Start-up ----
  std::string productName;
  int titleTicks = 0;

  // ---- Central menu ----
  int selectedItem = 0;
  std::string menuKey;
  int menuChoice = 0;
  std::string sectionTitle;
  std::string programFile;

  void startUp();
  // One drawing of the menu and its key loop; returns when the menu is to
  // be drawn again (after an invalid or refused choice, after F2, after
  // the help section or an abandoned section start).
  void centralMenu();
  void drawMenu();
  void highlight();
  void showHintLines();
  // Returns true with a key in menuKey, false when F2 asks for a redraw.
  bool keyLoop();
  void dispatch();
  void startSection(const Section& section);
  void helpSection();
  void showDescription(const DescriptionScreen& screen);

 private:
  void printItemNumber(const MenuItem& item);
};

// The program's entry on the emulated PC.
[[noreturn]] void numoMain(platform::Pc& pc);

// Where the loading screen shows a section title: 36 less half its length,
// halves going to the even neighbour.
int loadingTitleColumn(std::string_view title);

}  // namespace menu
