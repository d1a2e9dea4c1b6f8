// The person's data file: 60-byte records, days 1-366, the requirements in
// records 367 (manual) and 371 (RDA), the version in record 372.
#include "analysis/nm2_anl.hpp"
#include "formats/version.hpp"

namespace analysis {
namespace person_data = formats::person_data;

void Nm2Anl::openPersonDataFile() {
  // A data file that cannot be used: nobody is worked.
  if (!openDataFileChannel()) {
    personnel.workNoDataFile();
    return;
  }

  // versionMismatch is not cleared here: it still holds the verdict on
  // the personnel file, so a personnel file of another version also
  // refuses the data file.
  common.fileVersionText =
      person_data::VersionRecord::decode(pc.getRecord(kGeneralChannel, person_data::kVersionRecord))
          .versionText;
  if (!formats::versionMatches(common.fileVersionText, common.versionText)) {
    common.versionMismatch = 1;
  }
  if (common.versionMismatch == 1) {
    personnel.refuseOtherVersion();
    return;
  }

  // The manual and RDA requirements.
  const auto manual =
      person_data::FieldRecord::decode(pc.getRecord(kGeneralChannel, person_data::kManualRecord));
  const auto rda =
      person_data::FieldRecord::decode(pc.getRecord(kGeneralChannel, person_data::kRdaRecord));
  for (int k = 1; k <= itemCount; ++k) {
    manualValues[k] = manual.field[k];
    rdaValues[k] = rda.field[k];
  }
  personDataOpen_ = true;
}

// The data file found by the file check, opened on the general handle.
bool Nm2Anl::openDataFileChannel() {
  if (!personnel.locateDataFile()) return false;
  pc.close(kGeneralChannel);
  return pc.open(kGeneralChannel, common.peopleDir + personnel.dataFileName(),
                 person_data::kRecordLength);
}

person_data::FieldRecord Nm2Anl::readDayRecord(int day) {
  return person_data::FieldRecord::decode(pc.getRecord(kGeneralChannel, day));
}

}  // namespace analysis
