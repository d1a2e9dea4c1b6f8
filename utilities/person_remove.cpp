// Item 6, 6: a person removed. Asked twice; the person's files (the data
// file, the journal, every file of the base name) go into the archive
// directory ARCHIVE\ of the people directory first, where they stay as they
// were, then the person leaves the personnel file (the persons after move
// up a record) and, when it was the default person, the configuration has
// none. All of it is one write: all or nothing.
#include <vector>

#include "formats/record_bytes.hpp"
#include "utilities/archive.hpp"
#include "utilities/made_directories.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
constexpr int kNameRow = 5;
constexpr int kWarningRow = 8;
}  // namespace

void Nm2Cnf::removePerson() {
  const std::optional<ChosenPerson> chosen = choosePerson("Select the person to remove");
  if (!chosen || !mayChangePerson(chosen->person)) return;
  const std::string name = fullNameOf(chosen->person);
  const std::string base = formats::trimRight(chosen->person.dataFile);

  itemScreen("REMOVE A PERSON");
  pc.locate(kNameRow, 1);
  pc.print(name + ", data file " + dataFilePath(base));
  const std::string archive = common.peopleDir + std::string(kArchiveDirectory);
  if (!confirmTwice(kWarningRow,
                    {name + " is taken out of the personnel file.",
                     "The files of " + base + " go into " + archive + " first, as they are."},
                    "Remove " + name + "?", "Are you sure?")) {
    return;
  }

  bool wasDefault = false;
  std::vector<std::string> archived;
  const bool written = writeUnderLock([&] {
    MadeDirectories made(pc);
    std::optional<PersonnelImage> people = readPersonnelImage();
    if (!people || !samePerson(*people, chosen->record, chosen->person)) return false;
    people->removePerson(chosen->record);
    // A data file that another person has too stays where it is.
    const bool shared = people->recordOfDataFile(base).has_value();
    std::optional<std::vector<std::string>> files;
    if (!shared) {
      files = filesOfPerson(base);
      if (!files) return false;
    }
    std::vector<platform::FileMove> moves;
    if (files && !files->empty()) {
      if (!made.make(archive)) return false;
      for (const std::string& file : *files) {
        if (pc.fileExists(archive + file)) {
          menuMessage = archive + file +
                        " is there already (of an earlier person): move it away "
                        "first; nothing was changed";
          return false;
        }
        moves.push_back({common.peopleDir + file, archive});
      }
    }

    const std::vector<std::uint8_t> personnelBytes = people->encode();
    std::vector<platform::FileWrite> writes{{personnelPath(), personnelBytes}};
    std::optional<formats::config::ConfigurationFile> configuration = readConfigurationFile();
    if (!configuration) return false;
    std::vector<std::uint8_t> configurationBytes;
    wasDefault = !shared && formats::trimRight(configuration->person.defaultPerson) == base;
    if (wasDefault) {
      configuration->person.defaultPerson.clear();
      configurationBytes = configuration->encode();
      writes.push_back({std::string(formats::config::kFileName), configurationBytes});
    }
    if (!pc.writeFiles(writes, moves)) return false;
    made.keep();
    if (files) archived = *files;
    return true;
  });
  if (!written) return;
  readInstallation();
  menuMessage = name + " is removed" +
                (archived.empty() ? "" : "; the files are in " + std::string(kArchiveDirectory)) +
                (wasDefault ? "; no default person now" : "");
}

}  // namespace utilities
