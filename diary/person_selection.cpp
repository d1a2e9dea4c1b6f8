// The person worked: the default person at start-up and another one from
// the list (menu item 1), each followed by the check of that person's data
// file. The diary reads and writes the files whole when it needs them, so
// no file stays open on the general handle.
#include "diary/nm2_din.hpp"
#include "formats/personnel_file.hpp"
#include "formats/version.hpp"

namespace diary {
namespace person_data = formats::person_data;

void Nm2Din::searchDefaultPerson() {
  if (personnel.searchDefaultPerson()) openPersonDataFile();
  pc.close(kGeneralChannel);
}

void Nm2Din::selectPerson() {
  // A list left without a new person, or a personnel file refused, keeps
  // the person worked; a refused password leaves nobody selected.
  if (personnel.selectPerson() == common::PersonChoice::Taken) openPersonDataFile();
  pc.close(kGeneralChannel);
}

// The data file's name comes from the personnel file: only a plain base
// name becomes part of a path. The file check gives the disk prompts when
// it is missing; a file of another version refuses the person, as the
// analysis refuses it.
void Nm2Din::openPersonDataFile() {
  const std::string fileName = personnel.personFile + std::string(person_data::kExtension);
  bool found = formats::personnel::isPlainBaseName(personnel.personFile);
  if (found) {
    common.searchDir = common.peopleDir;
    common.searchName = fileName;
    common.checkFileExists();
    found = common.locateResult == common::LocateResult::Opened;
  }
  if (found) {
    pc.close(kGeneralChannel);
    found = pc.open(kGeneralChannel, common.peopleDir + fileName, person_data::kRecordLength);
  }
  if (!found) {
    personnel.personName1 = std::string(kNoOneBeingWorked);
    personnel.personName2.clear();
    return;
  }
  common.fileVersionText =
      person_data::VersionRecord::decode(pc.getRecord(kGeneralChannel, person_data::kVersionRecord))
          .versionText;
  pc.close(kGeneralChannel);
  if (!formats::versionMatches(common.fileVersionText, common.versionText)) {
    common.versionMismatch = 1;
  }
  if (common.versionMismatch == 1) {
    personnel.personName1 = std::string(kNoOneSelected);
    personnel.personName2 = "  Bad Version for selected name";
  }
}

bool Nm2Din::personIsWorked() const {
  return personnel.personName1 != kNoOneSelected && personnel.personName1 != kNoOneBeingWorked &&
         personnel.personnelAccepted;
}

}  // namespace diary
