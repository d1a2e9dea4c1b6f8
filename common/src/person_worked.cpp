// Which person is worked: the names shown when nobody is, and the check
// that the person taken has a data file to work on.
#include <string>

#include "common/personnel.hpp"
#include "formats/person_data_file.hpp"

namespace common {

void Personnel::workNobody() {
  personName1 = std::string(kNoOneSelected);
  personName2.clear();
}

void Personnel::workNoDataFile() {
  personName1 = std::string(kNoOneBeingWorked);
  personName2.clear();
}

void Personnel::refuseOtherVersion() {
  personName1 = std::string(kNoOneSelected);
  personName2 = std::string(kBadVersionName);
}

std::string Personnel::dataFileName() const {
  return personFile + std::string(formats::person_data::kExtension);
}

bool Personnel::locateDataFile() {
  if (!formats::personnel::isPlainBaseName(personFile)) return false;
  common.searchDir = common.peopleDir;
  common.searchName = dataFileName();
  common.checkFileExists();
  return common.locateResult == LocateResult::Opened;
}

}  // namespace common
