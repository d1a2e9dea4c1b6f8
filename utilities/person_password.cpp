// Item 6, 3: a person's password changed: the password in use (the
// person's own, or the master password) first, whether protection is on or
// not, then the new one twice (Enter alone for none). A password set while
// protection is off is said not to be asked until it is on.
#include "utilities/nm2_cnf.hpp"

namespace utilities {

void Nm2Cnf::changePersonPassword() {
  const std::optional<ChosenPerson> chosen =
      choosePerson("Select the person whose password changes");
  if (!chosen) return;
  if (!personnel.askPersonPassword(chosen->person, "Please put in the password of " +
                                                       fullNameOf(chosen->person) +
                                                       " now in use, or the master password")) {
    return;
  }
  itemScreen("CHANGE THE PASSWORD OF A PERSON");
  common::SecretText stored;
  if (!askNewPassword(fullNameOf(chosen->person), true, stored)) return;

  const bool written = writeUnderLock([&] {
    std::optional<PersonnelImage> people = readPersonnelImage();
    if (!people || !samePerson(*people, chosen->record, chosen->person)) return false;
    formats::personnel::PersonRecord changed = chosen->person;
    changed.storedPassword = stored.text;
    people->setPerson(chosen->record, changed);
    return pc.writeFile(personnelPath(), people->encode());
  });
  if (!written) return;
  menuMessage = "The password of " + fullNameOf(chosen->person) + " is changed";
  if (hasPassword(stored.text) && !protectionOn()) {
    menuMessage = "The password is changed: it is asked once password protection is on (item 2)";
  }
}

}  // namespace utilities
