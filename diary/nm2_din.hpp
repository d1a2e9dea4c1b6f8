// NM2-DIN, the diary: what a person ate and did, day by day. Its
// program-wide values and its routines; one object per run, and nothing
// kept between runs but the files.
//
// Every change of a day is written at once (day_change.cpp): under the
// installation's lock the data file and the journal are read anew, the day
// is changed and computed again, and both files are written together, so a
// second program working on the same person loses nothing. The routines of
// each menu item live in files of their own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "common/personnel.hpp"
#include "common/section_menu.hpp"
#include "diary/day_edit.hpp"
#include "diary/entry_edits.hpp"
#include "diary/journal_cache.hpp"
#include "diary/person_files.hpp"
#include "formats/activity_table.hpp"
#include "formats/config_file.hpp"
#include "formats/food_file.hpp"
#include "formats/journal_file.hpp"
#include "nutrition/food_catalogue.hpp"
#include "platform/pc.hpp"

namespace diary {

// The person names that mean nobody can be worked: nobody taken, and a
// person taken whose data file cannot be used.
inline constexpr std::string_view kNoOneSelected = common::kNoOneSelected;
using common::kNoOneBeingWorked;

// The general-purpose file handle: the configuration, the personnel file
// and the version check of the data file take it in turn.
inline constexpr int kGeneralChannel = 1;

// How a change of the day ended.
enum class ChangeResult {
  Written,  // both files are on the disk
  Refused,  // nothing written; `refusal` says why
  Failed,   // nothing written; the error line has been shown
};
struct ChangeOutcome {
  ChangeResult result = ChangeResult::Failed;
  std::string refusal;
};

// The day worked on as the disk holds it now, read without the lock for
// what the screens show.
struct DayReading {
  // The person's requirements; none when the files cannot be read.
  std::optional<nutrition::Requirements> requirements;
  formats::journal::Day day;
  formats::person_data::FieldRecord record;
  // Why the day cannot be changed (a damaged journal, the year, a file
  // that cannot be read); empty when it can.
  std::string problem;
};

class Nm2Din {
 public:
  explicit Nm2Din(common::CommonModule& common);
  Nm2Din(const Nm2Din&) = delete;
  Nm2Din& operator=(const Nm2Din&) = delete;

  // The whole run: start-up, then the menu until the program ends or starts
  // NUMO (both unwind out of here).
  [[noreturn]] void run();

  common::CommonModule& common;
  platform::Pc& pc;
  common::Personnel personnel;
  common::SectionMenu menu;

  // ---- The installation and the day worked on ----
  formats::config::WeightUnit weightUnit = formats::config::WeightUnit::Pounds;
  common::EnteredDate day;  // its day number within its own year
  JournalCache journalCache;

  // ---- Start-up and menu ----
  void startUp();
  [[noreturn]] void mainMenu();
  void drawMenu();
  // The day worked on after item 2, and on the section's free rows what it
  // holds or why it cannot be changed.
  void drawDayOnMenu();
  void runMenuItem(int item);
  // Items 2 to 6 need a person whose data file can be used.
  bool personIsWorked() const;

  // ---- The person worked ----
  void searchDefaultPerson();
  void selectPerson();
  // The file check of the data file and its version; nobody is worked when
  // it cannot be used.
  void openPersonDataFile();
  DayPlace dayPlace() const;

  // ---- The day ----
  void changeDate();
  DayReading readDay();
  // A change of the day, written at once (day_change.cpp).
  ChangeOutcome changeDay(const DayEdit& edit);
  // Before an item changes the day: false, with the reason shown, when the
  // day cannot be changed.
  bool dayCanBeChanged();

  // ---- Menu items ----
  void addFoods();
  void addActivities();
  void putInWeight();
  void lookAtDay();

  // ---- The day's screen (the drawing alone, without waits) ----
  // The entries from `first` (0-based) on, as many as a page holds; returns
  // how many were shown.
  std::size_t drawDayEntries(const DayReading& reading, std::size_t first);
  void drawDayTotals(const DayReading& reading);

  // ---- Foods ----
  // The food chosen on the common search screen, which starts with what
  // was typed, or, with nothing typed, from a food file; nothing when the
  // person went back.
  std::optional<formats::food::Food> chooseFood(const nutrition::FoodCatalogue& catalogue,
                                                std::string typed);
  // Asks the amount of `food` and adds it to the day; returns what was
  // added, in words, or nothing when the person went back.
  std::string addFoodAmount(const formats::food::Food& food);
  // Asks the amount of the food of `entry` in servings, or in grams when
  // its serving's weight is known (the entry's unit offered first), on the
  // rows from `row` on: the entry with that amount, or nothing when the
  // person went back.
  std::optional<formats::journal::FoodEntry> askFoodAmount(formats::journal::FoodEntry entry,
                                                           int row);

  // ---- Activities ----
  // The activities the person may pick: the compendium's and the person's
  // own; a table that cannot be read is named in `message`.
  std::vector<formats::activities::Activity> readActivities(std::string& message);
  // The activity chosen from those that match `typed` (all of them when
  // nothing is typed), or a new one of the person's own.
  std::optional<formats::activities::Activity> chooseActivity(
      const std::vector<formats::activities::Activity>& activities, const std::string& typed);
  // A new activity of the person's own, put into the activity table.
  std::optional<formats::activities::Activity> addOwnActivity(std::string name);
  std::string addActivityMinutes(const formats::activities::Activity& activity);

  // ---- An entry of the day's screen ----
  // The entry with what it adds to the day, to be changed or removed;
  // each returns what was done, in words, for the day's screen.
  std::string showEntry(const DayReading& reading, const ShownEntry& shown);
  std::string changeEntry(const ShownEntry& shown);
  std::string removeEntry(const ShownEntry& shown);
  // The day's totals beside the requirements until a key.
  void showDayTotals(const DayReading& reading);

  // ---- Screens and prompts of the items ----
  // Clears the screen and writes the title (row 1) and the person and the
  // day (row 2).
  void drawItemHeading(std::string_view title);
  // Shows `text` on row 24, or on rows 23 and 24 when it is longer.
  void showMessage(std::string_view text);
  // A message, then a key (Ctrl-C ends the program).
  void showMessageAndWait(std::string_view text);
  // A number typed in the number field at (row, column), in thousandths;
  // nothing when Escape or Enter alone leaves. `refusal` gives the reason a
  // value is refused; it is shown on row 24 and the number typed again.
  // `typedAhead` is the start of the number, typed before the field came
  // (it can be taken back). A comma is answered on row 24: decimals are
  // written with a point.
  std::optional<std::int64_t> askNumber(
      int row, int column, const std::function<std::optional<std::string>(std::int64_t)>& refusal,
      std::string typedAhead = {});
  // A text typed at (row, column), at most `maxLength` characters; nothing
  // when Escape leaves.
  std::optional<std::string> askText(int row, int column, int maxLength);
  // One of the keys of `answers` (a-z taken as A-Z), or Enter; Escape and
  // Ctrl-C as everywhere.
  std::string askKey(std::string_view answers);
  // A choice from a list under `heading` (the common list choice): the
  // entry (1 to names.size()), or nothing when the list is left.
  std::optional<int> chooseFromList(std::string_view heading, std::string_view subheading,
                                    const std::vector<std::string>& names);
};

// The program's entry on the emulated PC.
[[noreturn]] void nm2DinMain(platform::Pc& pc);

}  // namespace diary
