// The common module: the values and routines that both programs share
// (keyboard set-up and key traps, key waits, hint lines, the configuration
// reader, the file check with its disk prompts, the date editor, the input
// field and the list picker). One object per program run; its public
// members carry the names the routines of both programs use.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "common/calendar.hpp"
#include "common/key_traps.hpp"
#include "common/one_based.hpp"
#include "platform/pc.hpp"

namespace common {

// Which program the module is compiled into: the two programs part ways
// where the user gives up on the configuration file and on the error screen.
enum class ProgramKind { CentralMenu, Analysis };

// Rows of the keyboard hint lines of a menu.
struct HintRows {
  int arrowPad = 0;  // which arrow pad is in use
  int f2 = 0;        // "F2 change arrow pad"
  int numLock = 0;   // the NUM Lock reminder or request
  int capsLock = 0;  // the CAPS Lock reminder or request
};
inline constexpr HintRows kAnalysisHintRows{
    .arrowPad = 20, .f2 = 21, .numLock = 21, .capsLock = 20};
inline constexpr HintRows kCentralMenuHintRows{
    .arrowPad = 22, .f2 = 23, .numLock = 22, .capsLock = 23};

// What the number field says where a comma is typed.
inline constexpr std::string_view kDecimalPointHint =
    "Decimals are written with a point: 1.5, not 1,5";

// Where the number field answers a comma: the row (0 for nowhere), and the
// colours the field is typed in, put back after the answer.
struct FieldCommaHint {
  int row = 0;
  int fieldForeground = 7;
  int fieldBackground = 0;
};

// A date that the date entry gives back: its day number within its own
// year (1 for 1 January), the date, and its date text (" 5 JAN 1990").
struct EnteredDate {
  int dayNumber = 0;
  CalendarDate date;
  std::string dateText;
};

// What the file check found, in locateResult: the file can be opened, or
// the dialogue that the user gave up in. Its number is shown on NUMO's
// error screen.
enum class LocateResult : int {
  Opened = 0,
  FileMissing = 1,   // error 53, and the user gave up in the missing-file prompt
  TooManyFiles = 2,  // error 67, and the user gave up in the missing-directory prompt
  PathMissing = 3,   // error 76, and the user gave up in the missing-directory prompt
  OtherError = 4,    // any other error: the error screen, and the program stops
};

class CommonModule {
 public:
  CommonModule(platform::Pc& pc, ProgramKind program);
  // The key and error traps hold a pointer to the module: it stays where it
  // was made.
  CommonModule(const CommonModule&) = delete;
  CommonModule& operator=(const CommonModule&) = delete;

  platform::Pc& pc;
  const ProgramKind program;

  // ---- Screen, keyboard and message conventions ----
  bool enhancedKeyboard = false;
  bool numLockOn = false;
  bool capsLockOn = false;
  bool arrowPadMode = false;  // true: the dedicated arrow pad; false: the numeric pad
  TrappedKey lastTrappedKey = TrappedKey::None;
  int verticalStep = 0;
  int horizontalStep = 0;
  bool selectionComplete = false;
  std::string pressedKey;
  std::string yesNoAnswer;
  std::string monthAbbrevText;
  OneBasedArray<int, kMonths> monthLength{};
  OneBasedArray<std::string, kMonths + 1> monthName{};  // 13: January again after December
  OneBasedArray<std::string, kWeekdays> weekdayName{};  // 1 Sunday .. 7 Saturday

  void loadCalendarTables();
  void readKeyboardState();
  // The start-up rule: the dedicated arrow pad whenever the keyboard has one.
  void chooseArrowPadMode();
  void setUpKeys();
  // Waits for a key into pressedKey (a-z upper-cased; Ctrl-C ends the
  // program). The prompted entry first tabs to column 13 and prints
  // " PRESS ANY KEY".
  void waitForKey();
  void waitForKeyWithPrompt();
  // Waits for Y, N or Enter into yesNoAnswer.
  void waitForYesNo();
  void showKeyboardHints(const HintRows& rows);
  // The row-24 status line: 79 blanks, then the message, line not ended.
  void showStatus(std::string_view message);

  // ---- Configuration file ----
  std::string versionText;
  bool configFound = false;
  bool configCurrent = false;
  bool configured = false;
  std::string fileVersionText;
  int versionMismatch = 0;
  std::string masterPassword;
  std::string passwordProtection;
  std::string defaultPerson;
  std::string foodDir;
  std::string peopleDir;
  std::string menuProgram;

  void readConfiguration();
  void openConfiguration();

  // ---- File check and disk prompts ----
  std::string searchDir;
  std::string searchName;
  LocateResult locateResult = LocateResult::Opened;
  std::string parentDir;
  std::string lastDirName;

  void checkFileExists();
  // The one error trap of the module; selected by checkFileExists.
  platform::ErrorAction fileTrap(int errorCode);
  void selectFileTrap();

  // ---- Date entry ----
  double dayBase = 0;
  int dayBaseSet = 0;
  int firstSunday = 0;

  // Day numbers are counted in the base year, the year of the system date
  // when the base is fixed; a day number past either end of it continues
  // into the next or the previous year.
  //
  // Fixes the base at the first call of the run and gives today's date,
  // without any screen output. Later calls leave the base as it is.
  EnteredDate setDayBase();
  // The date text of a day number of the base year; no screen output.
  std::string dateTextOfDay(int dayNumber);
  // The full-screen date editor under `title`, starting at a day number of
  // the base year, until Enter or Escape accepts the date shown (Ctrl-C
  // ends the program). Sets firstSunday for the year of the date accepted.
  // The two calls above fix the base first when nothing has yet.
  EnteredDate editDate(int dayNumber, std::string_view title);

  // ---- Text input field ----
  bool fieldMasked = false;
  int fieldMaxLength = 0;
  int fieldStopWhenFull = 0;
  int fieldNumberMode = 0;
  int fieldNumberError = 0;

  // Number mode: where a comma typed into the field (which the field
  // ignores, as it does every key but "-", "." and the digits) is answered
  // with kDecimalPointHint; row 0 answers nothing. The sections set it
  // around their amount fields (CommaHintOn) so that "1,5" is not taken for
  // 15 unawares.
  FieldCommaHint fieldCommaHint;

  // An entry that is not empty at the call is taken as typed already: the
  // field shows it at the cursor, and Backspace takes it back.
  void inputField(std::string& entry, const int& maxLength, const int& stopWhenFull,
                  const int& numberMode, int& numberError, const std::string& exitKeys,
                  bool upperCase);

  // ---- List picker ----
  // Entries 1 to count of `names` are listed (an entry past the end of
  // names shows no text); selection may come back negative or with a
  // fraction when such a number was typed.
  void listPicker(OneBasedSpan<const std::string> names, const int& count, double& selection,
                  std::string& typed);

 private:
  void f2Handler();
  void showMissingConfigurationWarning();
  platform::ErrorAction missingFilePrompt();
  platform::ErrorAction missingDirectoryPrompt();
  platform::ErrorAction showErrorScreen(int errorCode);
  void listDirectory(const std::string& directory);

  // While the disk prompts list a directory, a failure of the listing is
  // noted here instead of starting a new dialogue.
  bool listingDirectory_ = false;
  int listingError_ = 0;
};

}  // namespace common
