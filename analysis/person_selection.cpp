// The person worked: the default person at start-up and another one from
// the list (menu item 1), each followed by that person's data file.
#include <utility>

#include "analysis/nm2_anl.hpp"

namespace analysis {

void Nm2Anl::searchDefaultPerson() {
  if (personnel.searchDefaultPerson()) openPersonDataFile();
}

void Nm2Anl::selectPerson() {
  // The personnel file takes the general handle from the data file.
  const bool previousOpen = std::exchange(personDataOpen_, false);
  switch (personnel.selectPerson()) {
    case common::PersonChoice::Taken:
      openPersonDataFile();
      break;
    case common::PersonChoice::Refused:
      break;
    case common::PersonChoice::NoNewPerson:
      if (previousOpen) keepPreviousPerson();
      break;
  }
}

// Everything stays as it was before item 1: the person worked, if any, and
// that person's data file, which takes the general handle back from the
// personnel file.
void Nm2Anl::keepPreviousPerson() {
  if (openDataFileChannel()) {
    personDataOpen_ = true;
  } else {
    personnel.personName1 = std::string(kNoOneBeingWorked);
    personnel.personName2.clear();
  }
}

}  // namespace analysis
