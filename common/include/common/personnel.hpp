// Taking a person, shared by the programs that work on one person's files:
// the personnel file DIETPRS.PRS with its version check and its list of
// persons, the search for the default person, the selection screen, and
// the password dialogue with its refusal. Opening the person's own data
// file stays with each program: the routines that take a person say
// whether one was accepted, and the program opens that person's file.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "formats/personnel_file.hpp"
#include "platform/pc.hpp"

namespace common {

// The person name that means nobody has been taken.
inline constexpr std::string_view kNoOneSelected = "NO ONE SELECTED";
// The person name that means a person was taken but the data file could
// not be found (its first "O" is the digit zero, as the family writes it).
inline constexpr std::string_view kNoOneBeingWorked = "N0 ONE BEING WORKED";
// The second name line when the person's data file is of another version.
inline constexpr std::string_view kBadVersionName = "  Bad Version for selected name";

// The prompt of the password dialogue when a person is taken.
inline constexpr std::string_view kPersonPasswordPrompt =
    "Password protection implemented.  Please put in your password";

// How a choice from the list of persons ended.
enum class PersonChoice {
  Taken,        // a person was chosen and accepted
  Refused,      // a person was chosen and the password refused: nobody is selected
  NoNewPerson,  // the list was left, or the personnel file refused: nothing changed
};

class Personnel {
 public:
  // The personnel file is read on `channel` (the program's general file
  // handle); the file check and the dialogues are the common module's.
  Personnel(CommonModule& common, int channel);
  Personnel(const Personnel&) = delete;
  Personnel& operator=(const Personnel&) = delete;

  CommonModule& common;
  platform::Pc& pc;
  const int channel;

  // ---- The person being worked ----
  std::string personName1;
  std::string personName2;
  std::string personFile;  // base name of the data file, at most 8 characters
  int personRecord = 0;
  bool personnelAccepted = false;

  // ---- The personnel file ----
  OneBasedArray<std::string, formats::personnel::kMaxRecords> personList{};
  long recordCount = 0;  // the header number as read

  // Opens DIETPRS.PRS in the people directory on the channel, checks its
  // version and fills personList. Ends the program when the file is not
  // there and the user gives up in the disk prompts.
  void openPersonnelFile();
  // Start-up: the person whose data file is the configuration's default
  // person is taken. True when somebody was accepted.
  bool searchDefaultPerson();
  // "Change the person": the list, then the person chosen is taken.
  PersonChoice selectPerson();
  // Sets the person values from the record just read and, with protection
  // on, asks for the person's own password or the master password. True
  // when accepted; a refusal leaves nobody selected.
  bool takePerson(const formats::personnel::PersonRecord& person);

  // The selection screen under `heading` over the list of persons, after
  // the personnel file has been opened anew: the record number chosen (2 to
  // the last one listed), or 0 when the list was left or the file refused.
  // With a record chosen the personnel file stays open on the channel, so
  // that the record can be read; otherwise it is closed. Nobody is taken.
  int pickPerson(std::string_view heading);
  // The password dialogue under `prompt` for the master password alone.
  // True when it was typed; otherwise the refusal has been shown.
  bool askMasterPassword(std::string_view prompt);
  // The password dialogue under `prompt` for the person's own password, or
  // the master password. True when one of them was typed.
  bool askPersonPassword(const formats::personnel::PersonRecord& person, std::string_view prompt);

  // Nobody is worked: the names say NO ONE SELECTED.
  void workNobody();
  // The person's data file cannot be used: N0 ONE BEING WORKED.
  void workNoDataFile();
  // The person's data file (or the personnel file before it) is of another
  // version: NO ONE SELECTED, "Bad Version for selected name".
  void refuseOtherVersion();
  // Whether the person's data file (personFile with ".PRS") is there in the
  // people directory, by the file check with its disk prompts. Only a plain
  // base name from the personnel file becomes part of a path: any other
  // name counts as a file that cannot be found, and the file system is not
  // asked about it.
  bool locateDataFile();
  // "JOHN.PRS" for the data file JOHN.
  std::string dataFileName() const;

  // Record n of the open personnel file; zero bytes (past the end of the
  // file) read as blanks.
  formats::personnel::PersonRecord readPersonnelRecord(long recordNumber);
  // The records that are listed and searched: 1 to recordCount, at most 101;
  // none when the header count is not a number or below 1.
  int listedRecordCount() const;

 private:
  // The bytes of record n of the personnel file, zero bytes made blanks.
  formats::personnel::Bytes personnelRecordBytes(long recordNumber);
  void readRecordCount();
  // Clears the screen, shows `prompt` and reads a masked password; true
  // when its stored form is one of `storedForms`. Escape matches nothing.
  bool passwordDialogue(std::string_view prompt,
                        std::initializer_list<std::string_view> storedForms);
  // The red bars around "Invalid Password.  Request rejected.", five beeps.
  void showRejection();
};

}  // namespace common
