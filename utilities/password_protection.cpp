// Item 2: password protection on or off. Switching it off asks for the
// master password; switching it on needs a master password, which is asked
// for first when there is none yet.
#include "formats/password.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
constexpr int kStateRow = 5;
constexpr int kQuestionRow = 7;
constexpr int kNoMasterRow = 5;
}  // namespace

void Nm2Cnf::passwordProtection() {
  itemScreen("PASSWORD PROTECTION");
  const bool on = protectionOn();
  pc.locate(kStateRow, 1);
  pc.print(std::string("Password protection is now ") + (on ? "ON" : "OFF"));
  if (!askYesNo(kQuestionRow,
                on ? "Turn password protection off?" : "Turn password protection on?")) {
    return;
  }

  if (on) {
    if (!personnel.askMasterPassword("Please put in the master password to turn protection off")) {
      return;
    }
    if (changeConfiguration([](formats::config::ConfigurationFile& file) {
          file.status.passwordProtection = std::string(formats::config::kProtectionOff);
          return true;
        })) {
      menuMessage = "Password protection is off: nobody is asked for a password";
    }
    return;
  }

  // The master password opens every person: without one, Enter alone would.
  common::SecretText master;
  const bool noMaster = common.masterPassword == formats::storedPasswordForm("") ||
                        formats::trimBoth(common.masterPassword).empty();
  if (noMaster) {
    itemScreen("PASSWORD PROTECTION");
    pc.locate(kNoMasterRow, 1);
    pc.print("There is no master password yet.  It opens every person when protection is on.");
    if (!askNewPassword("the master password", false, master)) return;
  }
  if (changeConfiguration([&](formats::config::ConfigurationFile& file) {
        if (noMaster) file.status.masterPassword = master.text;
        file.status.passwordProtection = std::string(formats::config::kProtectionOn);
        return true;
      })) {
    menuMessage = "Password protection is on: each person is asked for a password";
  }
}

}  // namespace utilities
