// NM2-REQ, the daily requirements section: its program-wide values and its
// routines. One object per run; the configuration, the default person and
// that person's requirement records are found again at each start.
//
// The routines of each menu item live in files of their own.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "common/personnel.hpp"
#include "formats/config_file.hpp"
#include "formats/person_data_file.hpp"
#include "nutrition/requirement_records.hpp"
#include "platform/pc.hpp"
#include "requirements/person_requirements.hpp"

namespace requirements {

// The person names that mean nobody can be worked: nobody taken, and a
// person taken whose data file cannot be used.
using common::kNoOneBeingWorked;
using common::kNoOneSelected;

// The general-purpose file handle, on which the configuration and the
// personnel file are read.
inline constexpr int kGeneralChannel = 1;

// The whole data file is read for a write: 372 records are 22320 bytes, and
// whatever a file holds past them is kept; a file larger than this is not
// written.
inline constexpr std::size_t kDataFileLimit_bytes = std::size_t{1} << 20;

// A record of the person's data file to be replaced by a write.
struct RecordChange {
  int record = 0;
  formats::person_data::Bytes bytes{};
};

class Nm2Req {
 public:
  explicit Nm2Req(common::CommonModule& common);
  Nm2Req(const Nm2Req&) = delete;
  Nm2Req& operator=(const Nm2Req&) = delete;

  // The whole run: start-up, then the menu until the program ends or
  // starts NUMO (both unwind out of here).
  [[noreturn]] void run();

  common::CommonModule& common;
  platform::Pc& pc;

  // ---- The person being worked ----
  common::Personnel personnel;

  // ---- The installation's units (NM2-FIG.CNF, record 1) ----
  formats::config::InstallationSettings installation;

  // ---- The person's data file: its DOS path (empty while none is open)
  // and the requirement records as last read or written ----
  std::string dataFilePath;
  PersonRequirements requirements;

  // ---- Start-up and menu ----
  void startUp();
  [[noreturn]] void mainMenu();
  void runMenuChoice(int choice);
  // What the person's requirements are, on the free rows of the menu.
  void showRequirementsState();
  // The message for row 24 when the menu is drawn next: what an item did,
  // or why it was refused.
  std::string statusMessage;
  // Items 2 and 3 need a person whose data file is open.
  bool personIsWorked() const;

  // ---- The person: the default one at start-up, another from the list ----
  void searchDefaultPerson();
  void selectPerson();
  // The data file of the person just taken: its file check, its version and
  // its requirement records. Nobody is worked when it cannot be used.
  void openPersonDataFile();
  // Reads the requirement records anew (another program may have changed
  // them since); false when the data file cannot be read any more.
  bool readRequirements();

  // ---- Menu items ----
  // Item 2: the inputs, the computed values, and on confirmation the RDA
  // record and its inputs written; then the copy into the manual record
  // offered.
  void computeRequirements();
  // Item 3: the manual requirements changed in the table and written.
  void changeManualRequirements();

  // ---- Writes ----
  // Replaces `changes` in the person's data file at once, all or nothing:
  // under the installation lock the file is read anew, only these records
  // are put, and the file is written whole under a temporary name. A
  // failure shows its error line until a key; false then, with nothing
  // changed. `requirements` follows a write that succeeded.
  bool writeRecords(std::span<const RecordChange> changes);

  // "John Smith": the person worked, as the screens name them.
  std::string personName() const;

 private:
  // The table of the manual requirements starting from `start`, with
  // `note` under its heading; written on confirmation.
  void editManualRequirements(const formats::person_data::FieldRecord& start,
                              std::string_view note);
  // After the RDA record was written: its copy offered into the manual one.
  void offerManualCopy(const formats::person_data::FieldRecord& rda);
  // When the stored inputs were computed, in a line for the inputs form.
  std::string lastComputationNote(const std::optional<nutrition::StoredInputs>& stored) const;
  // " 15 MAR 1990"; empty when the record holds no date the calendar knows.
  std::string computationDateText(const nutrition::ComputationDay& day) const;
  // The installation's units from record 1 of the configuration.
  void readInstallationSettings();
  nutrition::ComputationDay today();
  // The data file's name as its messages give it: "JOHN.PRS".
  std::string dataFileName() const;
  // No data file is worked, nor the requirements read from one.
  void leaveDataFile();
};

// The program's entry on the emulated PC.
[[noreturn]] void nm2ReqMain(platform::Pc& pc);

}  // namespace requirements
