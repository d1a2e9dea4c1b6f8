// The dialogues the items share: the item's screen, a yes/no question, the
// two questions of a destructive item, a message until a key, the master
// password, and a person chosen from the list.
#include "common/text_colours.hpp"
#include "common/write_errors.hpp"
#include "formats/version.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
namespace colour = common::colour;
constexpr int kItemNameRow = 3;
constexpr int kTitleColumn = 15;
constexpr int kLinesRow = 20;
constexpr std::size_t kStatusWidth = 79;  // never column 80: nothing scrolls
constexpr int kWarningColour = colour::kLightCyan + colour::kBlink;
}  // namespace

void Nm2Cnf::itemScreen(std::string_view name) {
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  common::showTitleLine(common);
  pc.color(colour::kWhite, colour::kBlue);
  pc.locate(kItemNameRow, kTitleColumn);
  pc.print(name);
  pc.color(colour::kWhite, colour::kBlack);
}

bool Nm2Cnf::askYesNo(int row, std::string_view question) {
  pc.locate(row, 1);
  pc.color(colour::kWhite, colour::kBlack);
  pc.print(question);
  pc.color(colour::kGreen, colour::kBlack);
  pc.print(" <Y/N> ");
  pc.color(colour::kWhite, colour::kBlack);
  common.waitForYesNo();
  return common.yesNoAnswer == "Y";
}

bool Nm2Cnf::confirmTwice(int row, const std::vector<std::string>& warning, std::string_view first,
                          std::string_view second) {
  pc.color(kWarningColour, colour::kBlack);
  int line = row;
  for (const std::string& text : warning) {
    pc.locate(line++, 1);
    pc.print(text);
  }
  pc.color(colour::kWhite, colour::kBlack);
  return askYesNo(line + 1, first) && askYesNo(line + 2, second);
}

void Nm2Cnf::showMessage(std::string_view message) {
  pc.color(colour::kWhite, colour::kBlack);
  common.showStatus(message.substr(0, kStatusWidth));
  common.waitForKey();
}

void Nm2Cnf::showLines(const std::vector<std::string>& lines) {
  pc.color(colour::kWhite, colour::kBlack);
  int row = kLinesRow;
  for (const std::string& line : lines) {
    common.showStatus("");
    pc.locate(row, 1);
    pc.print(std::string(kStatusWidth, ' '));
    pc.locate(row++, 1);
    pc.print(std::string_view(line).substr(0, kStatusWidth));
  }
  common.showStatus("");
  common.waitForKeyWithPrompt();
}

bool Nm2Cnf::masterPasswordIfProtected(std::string_view prompt) {
  if (!protectionOn()) return true;
  return personnel.askMasterPassword(prompt);
}

std::optional<ChosenPerson> Nm2Cnf::choosePerson(std::string_view heading) {
  // The file is read first: without it the personnel routines would end
  // the program, and without persons the list has nobody to choose.
  std::optional<PersonnelImage> people;
  common::writeWithErrorLine(common, [&] {
    people = readPersonnelImage();
    return people.has_value();
  });
  if (!people) return std::nullopt;
  if (people->personCount() == 0) {
    menuMessage = "There are no persons yet: add one with item 6 first";
    return std::nullopt;
  }
  const int record = personnel.pickPerson(heading);
  std::optional<ChosenPerson> chosen;
  if (record != 0) chosen = ChosenPerson{record, personnel.readPersonnelRecord(record)};
  pc.close(kGeneralChannel);
  return chosen;
}

bool Nm2Cnf::mayChangePerson(const formats::personnel::PersonRecord& person) {
  if (!protectionOn()) return true;
  return personnel.askPersonPassword(
      person, "Password protection implemented.  Please put in the password of " +
                  fullNameOf(person) + ", or the master password");
}

bool Nm2Cnf::samePerson(const PersonnelImage& people, long record,
                        const formats::personnel::PersonRecord& chosen) {
  if (record <= people.recordCount()) {
    const formats::personnel::PersonRecord now = people.person(record);
    if (now.name1 == chosen.name1 && now.name2 == chosen.name2 && now.dataFile == chosen.dataFile &&
        now.storedPassword == chosen.storedPassword) {
      return true;
    }
  }
  menuMessage = "Another program changed the personnel file meanwhile: nothing was written";
  return false;
}

}  // namespace utilities
