// Menu item 1: another person chosen from the list of the personnel file.
#include <cmath>

#include "analysis/nm2_anl.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;
constexpr int kNumberRow = 5;
constexpr int kNumberColumn = 10;
constexpr int kNumberFieldLength = 4;
constexpr int kFirstPersonEntry = 2;  // entry 1 is the header line
}  // namespace

void Nm2Anl::selectPerson() {
  // Up and Down for the list, and the personnel file read anew; a file
  // that is refused keeps the person worked.
  pc.keyOn(common::trap::kUp);
  pc.keyOn(common::trap::kDown);
  pc.close(kGeneralChannel);
  openPersonnelFile();
  if (personnelAccepted != "Y") {
    pc.printLine("INVALID PERSONNEL FILE");
    pc.lineInput("? ");
    keepPreviousPerson();
    return;
  }

  // The selection screen.
  pc.cls();
  pc.locate(1, 1);
  pc.color(colour::kWhite, colour::kBlack);
  pc.print("Press ");
  pc.color(colour::kRed, colour::kCyan);
  pc.print("ESC");
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine(" to Abort");
  pc.locate(4, 1);
  pc.printLine("Select new person to work");
  pc.locate(kNumberRow, 1);
  pc.printLine("Number ");

  // A text field of up to 4 characters that ends when full; the pending
  // PgUp starts the picker on its first page.
  common.fieldMaxLength = kNumberFieldLength;
  common.fieldStopWhenFull = 1;
  common.fieldNumberMode = 0;
  common.lastTrappedKey = common::trapped::kPgUp;

  // The list, until a person is chosen or the choice is given up.
  const int count = listedRecordCount();
  for (;;) {
    double selection = 1;
    std::string typed;
    common.listPicker(personList, count, selection, typed);
    pc.color(colour::kRed, colour::kBrown);
    pc.locate(kNumberRow, kNumberColumn);
    pc.print(std::string(kNumberFieldLength, ' '));
    pc.locate(kNumberRow, kNumberColumn);
    if (common::key::isKey(typed, common::key::kEscape)) break;
    pc.color(colour::kWhite, colour::kBlack);
    if (common.lastTrappedKey != 0) {  // F7 or F10: the list again
      common.lastTrappedKey = 0;
      continue;
    }
    if (selection == 0) break;  // "A", or a number beyond the list
    // The header line, a negative number or a fraction: the list again.
    if (selection < kFirstPersonEntry || selection > count || selection != std::floor(selection)) {
      continue;
    }
    // An entry of the list: that person is taken.
    personRecord = static_cast<int>(selection);
    takePerson(readPersonnelRecord(personRecord));
    return;
  }
  keepPreviousPerson();
}

// Everything stays as it was before item 1: the person worked, if any, and
// that person's data file, which takes the general handle back from the
// personnel file.
void Nm2Anl::keepPreviousPerson() {
  pc.close(kGeneralChannel);
  if (!personDataOpen_) return;
  if (!openDataFileChannel()) {
    personDataOpen_ = false;
    personName1 = std::string(kNoOneBeingWorked);
    personName2.clear();
  }
}

}  // namespace analysis
