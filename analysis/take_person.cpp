// Taking a person: the password dialogue when protection is on, then the
// person's data file.
#include <chrono>

#include "analysis/nm2_anl.hpp"
#include "analysis/secret_text.hpp"
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"

namespace analysis {
namespace {
namespace colour = common::colour;
constexpr int kPasswordFieldLength = static_cast<int>(formats::kPasswordLength);
constexpr int kRejectionBarWidth = 50;
constexpr int kRejectionBeeps = 5;
constexpr std::chrono::milliseconds kPauseBeforeBeep_ms{150};
constexpr std::chrono::milliseconds kPauseAfterBeeps_ms{1500};
}  // namespace

void Nm2Anl::takePerson(const formats::personnel::PersonRecord& person) {
  // Whatever was open on the general handle, it is the personnel file now.
  personDataOpen_ = false;
  personFile = person.dataFile;
  personName1 = person.name1;
  personName2 = person.name2;

  // With protection on, the person's own password or the master password.
  if (common.passwordProtection.substr(0, 1) == "Y") {
    pc.cls();
    pc.printLine("Password protection implemented.  Please put in your password");
    pc.printLine();
    SecretText typed;
    int numberError = 0;
    common.lastTrappedKey = 0;
    common.fieldMasked = "Y";
    common.inputField(typed.text, kPasswordFieldLength, 1, 0, numberError, "", "Y");
    common.fieldMasked = "N";
    // Escape gives up: an answer that matches no password.
    bool accepted = false;
    if (!common::key::isKey(typed.text, common::key::kEscape)) {
      const SecretText answer{formats::storedPasswordForm(typed.text)};
      accepted = answer.text == person.storedPassword || answer.text == common.masterPassword;
    }
    if (!accepted) {
      rejectPassword();
      return;
    }
  }

  // Taken: the names and the data file name without their trailing blanks,
  // then the data file.
  personName1 = formats::trimRight(person.name1);
  personName2 = formats::trimRight(person.name2);
  personFile = formats::trimRight(person.dataFile);
  openPersonDataFile();
}

void Nm2Anl::rejectPassword() {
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
  personName1 = std::string(kNoOneSelected);
  personName2.clear();
}

}  // namespace analysis
