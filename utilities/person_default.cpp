// Item 6, 5: the default person, the one NM2-ANL and the other sections
// take at start, chosen from the list and written into the configuration.
#include "formats/record_bytes.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {

void Nm2Cnf::chooseDefaultPerson() {
  const std::optional<ChosenPerson> chosen = choosePerson("Select the default person");
  if (!chosen || !mayChangePerson(chosen->person)) return;
  const std::string dataFile = formats::trimRight(chosen->person.dataFile);
  if (changeConfiguration([&](formats::config::ConfigurationFile& file) {
        file.person.defaultPerson = dataFile;
        return true;
      })) {
    menuMessage = fullNameOf(chosen->person) + " is the default person now";
  }
}

}  // namespace utilities
