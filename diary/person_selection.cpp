// The person worked: the default person at start-up and another one from
// the list (menu item 1), each followed by the check of that person's data
// file. The diary reads and writes the files whole when it needs them, so
// no file stays open on the general handle.
#include "diary/nm2_din.hpp"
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

// The file check gives the disk prompts when the data file is missing; a
// file of another version refuses the person, as the analysis refuses it.
void Nm2Din::openPersonDataFile() {
  bool found = personnel.locateDataFile();
  if (found) {
    pc.close(kGeneralChannel);
    found = pc.open(kGeneralChannel, common.peopleDir + personnel.dataFileName(),
                    person_data::kRecordLength);
  }
  if (!found) {
    personnel.workNoDataFile();
    return;
  }
  common.fileVersionText =
      person_data::VersionRecord::decode(pc.getRecord(kGeneralChannel, person_data::kVersionRecord))
          .versionText;
  pc.close(kGeneralChannel);
  if (!formats::versionMatches(common.fileVersionText, common.versionText)) {
    common.versionMismatch = 1;
  }
  if (common.versionMismatch == 1) personnel.refuseOtherVersion();
}

bool Nm2Din::personIsWorked() const {
  return personnel.personName1 != kNoOneSelected && personnel.personName1 != kNoOneBeingWorked &&
         personnel.personnelAccepted;
}

}  // namespace diary
