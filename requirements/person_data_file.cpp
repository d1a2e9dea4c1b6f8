// The person's data file: taken up when the person is, and its requirement
// records read again before each item shows them.
#include "requirements/nm2_req.hpp"

namespace requirements {

void Nm2Req::openPersonDataFile() {
  if (!personnel.locateDataFile()) {
    leaveDataFile();
    personnel.workNoDataFile();
    return;
  }
  dataFilePath = common.peopleDir + personnel.dataFileName();
  readRequirements();
}

bool Nm2Req::readRequirements() {
  const auto file = pc.readFile(dataFilePath, kDataFileLimit_bytes);
  if (!file) {
    leaveDataFile();
    personnel.workNoDataFile();
    return false;
  }
  // A data file of another version, or a personnel file of another version
  // before it: nobody is selected.
  const DataFileImage image(file->bytes);
  if (!image.holdsCurrentVersion()) {
    common.versionMismatch = 1;
  }
  if (common.versionMismatch == 1) {
    leaveDataFile();
    personnel.refuseOtherVersion();
    return false;
  }
  requirements = PersonRequirements::of(image);
  return true;
}

void Nm2Req::leaveDataFile() {
  dataFilePath.clear();
  requirements = {};
}

std::string Nm2Req::dataFileName() const {
  return personnel.dataFileName();
}

}  // namespace requirements
