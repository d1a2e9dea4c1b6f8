// The person's data file: taken up when the person is, and its requirement
// records read again before each item shows them.
#include "formats/personnel_file.hpp"
#include "requirements/nm2_req.hpp"

namespace requirements {
namespace person_data = formats::person_data;

void Nm2Req::openPersonDataFile() {
  // Only a plain base name from the personnel file becomes part of a path;
  // any other name counts as a file that cannot be found.
  dataFilePath.clear();
  if (!formats::personnel::isPlainBaseName(personnel.personFile)) {
    workNobody(kNoOneBeingWorked, "");
    return;
  }
  const std::string fileName = dataFileName();
  common.searchDir = common.peopleDir;
  common.searchName = fileName;
  common.checkFileExists();
  if (common.locateResult != common::LocateResult::Opened) {
    workNobody(kNoOneBeingWorked, "");
    return;
  }
  dataFilePath = common.peopleDir + fileName;
  readRequirements();
}

bool Nm2Req::readRequirements() {
  const auto file = pc.readFile(dataFilePath, kDataFileLimit_bytes);
  if (!file) {
    workNobody(kNoOneBeingWorked, "");
    return false;
  }
  // A data file of another version, or a personnel file of another version
  // before it: nobody is selected.
  const DataFileImage image(file->bytes);
  if (!image.holdsCurrentVersion()) {
    common.versionMismatch = 1;
  }
  if (common.versionMismatch == 1) {
    workNobody(kNoOneSelected, "  Bad Version for selected name");
    return false;
  }
  requirements = PersonRequirements::of(image);
  return true;
}

void Nm2Req::workNobody(std::string_view name1, std::string_view name2) {
  dataFilePath.clear();
  requirements = {};
  personnel.personName1 = std::string(name1);
  personnel.personName2 = std::string(name2);
}

std::string Nm2Req::dataFileName() const {
  return personnel.personFile + std::string(person_data::kExtension);
}

}  // namespace requirements
