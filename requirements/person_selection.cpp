// The person worked: the default person at start-up and another one from
// the list (menu item 1), each followed by that person's data file.
#include "requirements/nm2_req.hpp"

namespace requirements {

void Nm2Req::searchDefaultPerson() {
  if (personnel.searchDefaultPerson()) {
    openPersonDataFile();
  }
}

void Nm2Req::selectPerson() {
  switch (personnel.selectPerson()) {
    case common::PersonChoice::Taken:
      openPersonDataFile();
      break;
    case common::PersonChoice::Refused:
      dataFilePath.clear();
      break;
    case common::PersonChoice::NoNewPerson:
      // The person worked before stays, with the data file read then.
      break;
  }
}

}  // namespace requirements
