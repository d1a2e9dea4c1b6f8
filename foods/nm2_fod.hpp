// NM2-FOD, the food section: its program-wide values and its routines.
// One object per run. The food files are read at the start and anew before
// each item, so that what another program changed meanwhile shows; every
// change is written at once (food_changes.hpp).
//
// The routines of each menu item live in files of their own.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "common/section_menu.hpp"
#include "foods/food_changes.hpp"
#include "nutrition/food_catalogue.hpp"
#include "platform/pc.hpp"

namespace foods {

class Nm2Fod {
 public:
  explicit Nm2Fod(common::CommonModule& common);
  Nm2Fod(const Nm2Fod&) = delete;
  Nm2Fod& operator=(const Nm2Fod&) = delete;

  // The whole run: start-up, then the menu until the program ends or
  // starts NUMO (both unwind out of here).
  [[noreturn]] void run();

  common::CommonModule& common;
  platform::Pc& pc;
  common::SectionMenu menu;

  // The food files as last read or written.
  nutrition::FoodCatalogue catalogue;
  // The text of the last search, which the next search starts with.
  std::string searchTyped;

  // ---- Start-up and menu ----
  void startUp();
  [[noreturn]] void mainMenu();
  // Rows 17 to 19 of the menu: the foods there are, the files that cannot
  // be read.
  void showFoodSummary();
  void runMenuChoice(int choice);
  void readCatalogue();

  // ---- Menu items ----
  void lookAtFoodFile();
  void findFood();
  void addFood();
  void changeOrRemoveFood();
  void moveOrCopyFoods();
  void enterOrChangeRecipe();
  void nameOrRemoveFoodFile();

  // ---- Shared by the items ----
  // The screen of the food at `place` of the catalogue.
  void drawFood(nutrition::FoodPlace place);
  // The food's screen until a key (Ctrl-C ends the program).
  void showFood(nutrition::FoodPlace place);
  // A file's title typed on a screen of its own under `prompt` (Enter alone
  // keeps `current`); nullopt when the person left with ESC or typed
  // nothing for a new file.
  std::optional<std::string> askFileTitle(std::string_view prompt, std::string_view current);
  // Asks a yes/no question on row 24; true for Y.
  bool confirm(std::string_view question);
  // Runs a change of the food files (food_changes.hpp); lastMessage tells
  // what came of it, for row 24 of the screen shown next.
  bool writeChange(const FoodEdit& edit, std::string_view doneMessage);
  // The recipe editor for a recipe at `place`, or a new one for file
  // `fileNumber` (with its title when the file is new).
  void editRecipe(std::optional<nutrition::FoodPlace> place, int fileNumber,
                  const std::string& newFileTitle);

  // The message of the last change, for the screen shown next.
  std::string lastMessage;

 private:
  void removeFood(nutrition::FoodPlace place);
  void changeFood(nutrition::FoodPlace place);
  void removeFoodFile(int fileNumber);
  void moveFoods(bool copy, int from, int to, const std::string& newTitle);
};

// The program's entry on the emulated PC.
[[noreturn]] void nm2FodMain(platform::Pc& pc);

}  // namespace foods
