// Item 3: a new master password. The one in use is asked for first (with
// the family's menuMessage), then the new one twice.
#include "utilities/nm2_cnf.hpp"

namespace utilities {

void Nm2Cnf::changeMasterPassword() {
  if (!personnel.askMasterPassword("Please put in the master password now in use")) return;
  itemScreen("CHANGE THE MASTER PASSWORD");
  common::SecretText master;
  if (!askNewPassword("the master password", false, master)) return;
  if (changeConfiguration([&](formats::config::ConfigurationFile& file) {
        file.status.masterPassword = master.text;
        return true;
      })) {
    menuMessage = "The master password is changed";
  }
}

}  // namespace utilities
