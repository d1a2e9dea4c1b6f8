// Another person chosen from the list of the personnel file: the selection
// screen with the list picker, and the person taken.
#include <cmath>

#include "common/key_codes.hpp"
#include "common/personnel.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {
constexpr int kNumberRow = 5;
constexpr int kNumberColumn = 10;
constexpr int kNumberFieldLength = 4;
constexpr int kFirstPersonEntry = 2;  // entry 1 is the header line
constexpr std::string_view kSelectionHeading = "Select new person to work";
}  // namespace

PersonChoice Personnel::selectPerson() {
  const int chosen = pickPerson(kSelectionHeading);
  if (chosen == 0) return PersonChoice::NoNewPerson;
  personRecord = chosen;
  return takePerson(readPersonnelRecord(personRecord)) ? PersonChoice::Taken
                                                       : PersonChoice::Refused;
}

int Personnel::pickPerson(std::string_view heading) {
  // Up and Down for the list, and the personnel file read anew; a file
  // that is refused chooses nobody.
  trapOn(pc, KeyTrap::Up);
  trapOn(pc, KeyTrap::Down);
  pc.close(channel);
  openPersonnelFile();
  if (!personnelAccepted) {
    pc.printLine("INVALID PERSONNEL FILE");
    pc.lineInput("? ");
    pc.close(channel);
    return 0;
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
  pc.printLine(heading);
  pc.locate(kNumberRow, 1);
  pc.printLine("Number ");

  // A text field of up to 4 characters that ends when full; the pending
  // PgUp starts the picker on its first page.
  common.fieldMaxLength = kNumberFieldLength;
  common.fieldStopWhenFull = 1;
  common.fieldNumberMode = 0;
  common.lastTrappedKey = TrappedKey::PgUp;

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
    if (key::isKey(typed, key::kEscape)) break;
    pc.color(colour::kWhite, colour::kBlack);
    if (common.lastTrappedKey != TrappedKey::None) {  // F7 or F10: the list again
      common.lastTrappedKey = TrappedKey::None;
      continue;
    }
    if (selection == 0) break;  // "A", or a number beyond the list
    // The header line, a negative number or a fraction: the list again.
    if (selection < kFirstPersonEntry || selection > count || selection != std::floor(selection)) {
      continue;
    }
    return static_cast<int>(selection);
  }
  pc.close(channel);
  return 0;
}

}  // namespace common
