// NM2-CNF, the utilities section: its program-wide values and its routines.
// One object per run. The section sets up an installation and looks after
// it: a new year, password protection, the master password, the
// configuration, a copy of it on another drive, the persons, and a day's
// values of a person. Every change is written at once, whole, under the
// installation's lock; a failed write changes nothing and shows the
// family's error line.
//
// The routines of each menu item live in files of their own.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/common_module.hpp"
#include "common/personnel.hpp"
#include "common/secret_text.hpp"
#include "common/section_menu.hpp"
#include "formats/config_file.hpp"
#include "formats/data_file_image.hpp"
#include "formats/journal_file.hpp"
#include "platform/pc.hpp"
#include "utilities/personnel_image.hpp"

namespace utilities {

using formats::person_data::DataFileImage;

// The general-purpose file handle: the configuration at start, the
// personnel file while a person is chosen.
inline constexpr int kGeneralChannel = 1;

// What the configuration file of the current directory is.
enum class ConfigurationState {
  Missing,        // no NM2-FIG.CNF
  OtherVersion,   // its version is not ours: nothing of it is read
  NotConfigured,  // its status says "NOT CONFIGURED"
  Configured,
};

// One data file of the installation as it is before a new year.
struct YearFile {
  std::string base;
  std::string names;          // the persons who have it
  std::optional<int> year{};  // the year it holds, if any
  bool missing = false;       // no data file yet: a new one is made
};

// Row 24 where a person's password is set while protection is off.
inline constexpr std::string_view kPasswordsNotAskedYet =
    "Passwords are asked once password protection is on (item 2)";

// Whether a stored password form holds a password (Enter alone gives none).
bool hasPassword(std::string_view storedForm);

// A file a new installation starts with: where it goes, and its bytes.
struct StarterFile {
  std::string dosPath;
  std::vector<std::uint8_t> bytes;
};

// A change of the configuration file, made on the file as it is read under
// the lock. Returns false when the change is refused; it has set the
// menu message then.
using ConfigurationChange = std::function<bool(formats::config::ConfigurationFile&)>;

class Nm2Cnf {
 public:
  explicit Nm2Cnf(common::CommonModule& common);
  Nm2Cnf(const Nm2Cnf&) = delete;
  Nm2Cnf& operator=(const Nm2Cnf&) = delete;

  // The whole run: start-up, then the menu until the program ends or
  // starts NUMO (both unwind out of here).
  [[noreturn]] void run();

  common::CommonModule& common;
  platform::Pc& pc;
  common::Personnel personnel;
  common::SectionMenu menu;

  // ---- The installation, as read at start and after every change ----
  ConfigurationState configurationState = ConfigurationState::Missing;
  formats::config::InstallationSettings installationSettings;
  // What the last item did, or why it was refused before anything was
  // written ("... holds 1990, not 1991"): shown on the menu's status line.
  std::string menuMessage;
  // A line more of what the last item did ("Directories made: ..."), shown
  // once below the menu's items.
  std::string menuNote;
  // The day item 7 changed last, numbered in the base year of the dates.
  int lastDayChanged = 0;

  // ---- Start-up and the menu ----
  void startUp();
  [[noreturn]] void utilitiesMenu();
  void drawMenu();
  void runChoice(int choice);
  // Reads the configuration anew into the common module's values.
  void readInstallation();
  bool configurationUsable() const;
  bool protectionOn() const;

  // ---- Menu items ----
  // The shipped files for a new installation with these directories; false
  // when a shipped file could not be read (its error went to the trap).
  bool planStarterFiles(const std::string& foodDir, const std::string& peopleDir,
                        std::vector<StarterFile>& files);
  // Whether a person of the personnel file in `peopleDir` has the data file.
  bool defaultPersonListed(const std::string& peopleDir, const std::string& dataFile);
  void newYear();
  void passwordProtection();
  void changeMasterPassword();
  void initializeConfiguration();
  void storeConfiguration();
  void persons();
  void changeDayValues();
  // The new year: the data files of the persons checked (false with the
  // message set when one cannot be used), then all of them written.
  bool planNewYear(std::vector<YearFile>& files);
  bool writeNewYear(const std::vector<std::string>& bases, int year);
  // Item 7's reads and its write: the journal's entries of a day, the
  // journal whole, and the day with the journal's day taken out.
  bool journalEntriesOf(const std::string& base, int dayNumber, std::size_t& entries);
  std::optional<formats::journal::Journal> readJournal(const std::string& base);
  // The year rule's refusal of a day, shown over several rows.
  void showRefusal(const std::string& file, const std::string& text);
  bool writeDay(const std::string& base, const common::EnteredDate& day,
                const formats::person_data::FieldRecord& values);

  // ---- Files of the installation ----
  // The year of the system date.
  int currentYear();
  std::string personnelPath() const;
  std::string dataFilePath(std::string_view baseName) const;
  std::string journalPath(std::string_view baseName) const;
  // The files of a person's base name in the people directory (the data
  // file, the journal, any other extension), never one of the
  // installation's own files. Names in capitals, without the directory.
  std::optional<std::vector<std::string>> filesOfPerson(std::string_view baseName);
  // Whole-file reads; on a failure the message is set (a missing or damaged
  // file) or the operation's error went to the error trap in place.
  std::optional<formats::config::ConfigurationFile> readConfigurationFile();
  std::optional<PersonnelImage> readPersonnelImage();
  std::optional<DataFileImage> readDataFileImage(std::string_view baseName);
  // A read-modify-write of NM2-FIG.CNF under the lock, with the error line
  // on a failure. True when written.
  bool changeConfiguration(const ConfigurationChange& change);
  // Runs `write` under the installation lock and the error line; `write`
  // reads what it changes anew. A message it sets is shown by the menu.
  bool writeUnderLock(const std::function<bool()>& write);

  // ---- Dialogues ----
  // A cleared screen with the title line and the item's name on row 3.
  void itemScreen(std::string_view name);
  // The question at `row` and " <Y/N>" in green; true for Y.
  bool askYesNo(int row, std::string_view question);
  // The warning lines in blinking light cyan, then the two questions of a
  // destructive item: true only when both are answered Y.
  bool confirmTwice(int row, const std::vector<std::string>& warning, std::string_view first,
                    std::string_view second);
  // A new password typed twice in the masked field; its stored form into
  // `stored`. False when the person left with Escape.
  bool askNewPassword(std::string_view whose, bool mayBeEmpty, common::SecretText& stored);
  // With protection on, the master password (with the family's refusal);
  // true when protection is off or the password was typed.
  bool masterPasswordIfProtected(std::string_view prompt);
  // Shows the message on row 24 until a key is pressed.
  void showMessage(std::string_view message);
  // Shows a message of a few lines from row 20, then " PRESS ANY KEY" on
  // row 24 until a key is pressed.
  void showLines(const std::vector<std::string>& lines);
  // A person chosen from the list under `heading`, after the personnel
  // file has been read: nullopt when there is nobody to choose (the
  // message is set) or the list was left.
  std::optional<ChosenPerson> choosePerson(std::string_view heading);

  // ---- Persons (item 6) ----
  void addPerson();
  void renamePerson();
  void changePersonPassword();
  void changeDataFileName();
  void chooseDefaultPerson();
  void removePerson();
  // The number of persons and the default person on `row` of the menu.
  void showPersonsSummary(int row);
  // With protection on, the person's own password or the master password
  // (with the family's refusal); true when protection is off or one of
  // them was typed.
  bool mayChangePerson(const formats::personnel::PersonRecord& person);
  // The record still holds the person chosen (another program may have
  // changed the personnel file meanwhile); otherwise the message is set.
  bool samePerson(const PersonnelImage& people, long record,
                  const formats::personnel::PersonRecord& chosen);
};

// The program's entry on the emulated PC.
[[noreturn]] void nm2CnfMain(platform::Pc& pc);

}  // namespace utilities
