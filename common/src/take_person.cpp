// Taking a person, and the password dialogue: the person's own password or
// the master password when protection is on, with the refusal.
#include <algorithm>
#include <chrono>

#include "common/key_codes.hpp"
#include "common/personnel.hpp"
#include "common/secret_text.hpp"
#include "common/text_colours.hpp"
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"

namespace common {
namespace {
constexpr int kPasswordFieldLength = static_cast<int>(formats::kPasswordLength);
constexpr int kRejectionBarWidth = 50;
constexpr int kRejectionBeeps = 5;
constexpr std::chrono::milliseconds kPauseBeforeBeep_ms{150};
constexpr std::chrono::milliseconds kPauseAfterBeeps_ms{1500};
}  // namespace

bool Personnel::takePerson(const formats::personnel::PersonRecord& person) {
  personFile = person.dataFile;
  personName1 = person.name1;
  personName2 = person.name2;

  // With protection on, the person's own password or the master password.
  if (common.passwordProtection.substr(0, 1) == "Y" &&
      !passwordDialogue(kPersonPasswordPrompt, {person.storedPassword, common.masterPassword})) {
    workNobody();
    return false;
  }

  // Taken: the names and the data file name without their trailing blanks.
  personName1 = formats::trimRight(person.name1);
  personName2 = formats::trimRight(person.name2);
  personFile = formats::trimRight(person.dataFile);
  return true;
}

bool Personnel::askMasterPassword(std::string_view prompt) {
  return passwordDialogue(prompt, {common.masterPassword});
}

bool Personnel::askPersonPassword(const formats::personnel::PersonRecord& person,
                                  std::string_view prompt) {
  return passwordDialogue(prompt, {person.storedPassword, common.masterPassword});
}

bool Personnel::passwordDialogue(std::string_view prompt,
                                 std::initializer_list<std::string_view> storedForms) {
  pc.cls();
  pc.printLine(prompt);
  pc.printLine();
  SecretText typed;
  int numberError = 0;
  common.lastTrappedKey = TrappedKey::None;
  common.fieldMasked = true;
  common.inputField(typed.text, kPasswordFieldLength, 1, 0, numberError, "", true);
  common.fieldMasked = false;
  // Escape gives up: an answer that matches no password.
  bool accepted = false;
  if (!key::isKey(typed.text, key::kEscape)) {
    const SecretText answer{formats::storedPasswordForm(typed.text)};
    accepted = std::find(storedForms.begin(), storedForms.end(), answer.text) != storedForms.end();
  }
  if (!accepted) showRejection();
  return accepted;
}

void Personnel::showRejection() {
  const std::string bar(kRejectionBarWidth, ' ');
  pc.printLine();
  pc.printLine();
  pc.color(colour::kBlack, colour::kRed);
  pc.printLine(bar);
  pc.color(colour::kWhite, colour::kBlack);
  pc.printLine("Invalid Password.  Request rejected.");
  pc.color(colour::kBlack, colour::kRed);
  pc.printLine(bar);
  pc.color(colour::kWhite, colour::kBlack);
  for (int beep = 0; beep < kRejectionBeeps; ++beep) {
    pc.sleep(kPauseBeforeBeep_ms);
    pc.beep();
  }
  pc.sleep(kPauseAfterBeeps_ms);
}

}  // namespace common
