// Item 6: the persons. A menu of its own in the section's frame: add a
// person, change a person's name, password or data file name, choose the
// default person, remove a person, and back to the utilities menu.
#include <array>

#include "common/key_traps.hpp"
#include "common/section_menu.hpp"
#include "common/write_errors.hpp"
#include "formats/record_bytes.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {

constexpr std::array<std::string_view, 7> kPersonsMenuText{
    "   1 -  Add a person",
    "   2 -  Change the name of a person",
    "   3 -  Change the password of a person",
    "   4 -  Change the data file name of a person",
    "   5 -  Choose the default person",
    "   6 -  Remove a person",
    "   7 -  Return to the Utilities menu",
};
constexpr int kAdd = 1, kRename = 2, kPassword = 3, kFileName = 4, kDefault = 5, kRemove = 6;
constexpr int kReturn = 7;
constexpr int kSummaryRow = common::kSectionFirstFreeRow + 1;

}  // namespace

void Nm2Cnf::persons() {
  common::SectionMenu personsMenu(common, "PERSONS", kPersonsMenuText);
  for (;;) {
    if (!menuMessage.empty()) {
      personsMenu.setStatus(menuMessage);
      menuMessage.clear();
    }
    personsMenu.draw();
    showPersonsSummary(kSummaryRow);
    const int choice = personsMenu.readChoice();
    if (choice == kReturn) return;
    if (choice == 0) continue;
    pc.cls();
    common::trapOn(pc, common::KeyTrap::F10);
    switch (choice) {
      case kAdd:
        addPerson();
        break;
      case kRename:
        renamePerson();
        break;
      case kPassword:
        changePersonPassword();
        break;
      case kFileName:
        changeDataFileName();
        break;
      case kDefault:
        chooseDefaultPerson();
        break;
      case kRemove:
        removePerson();
        break;
      default:
        break;
    }
  }
}

void Nm2Cnf::showPersonsSummary(int row) {
  std::optional<PersonnelImage> people;
  if (pc.fileExists(personnelPath())) {
    common::writeWithErrorLine(common, [&] {
      people = readPersonnelImage();
      return people.has_value();
    });
  }
  pc.locate(row, 1);
  if (!people) {
    pc.print("There is no personnel file " + personnelPath() + " yet");
    menuMessage.clear();
    return;
  }
  const int count = people->personCount();
  std::string summary = count == 1 ? "1 person" : std::to_string(count) + " persons";
  const std::string defaultFile = formats::trimRight(common.defaultPerson);
  if (defaultFile.empty()) {
    summary += ", no default person";
  } else if (const std::optional<long> record = people->recordOfDataFile(defaultFile)) {
    summary +=
        ", the default person is " + fullNameOf(people->person(*record)) + " (" + defaultFile + ")";
  } else {
    summary += ", the default person " + defaultFile + " is not in the personnel file";
  }
  pc.print(summary.substr(0, 79));
}

}  // namespace utilities
