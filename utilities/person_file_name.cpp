// Item 6, 4: the data file name of a person changed, and the person's files
// renamed with it (the data file, the journal, every file of the old base
// name). The files are first copied to the new name, then the personnel
// file (and the configuration, when the person is the default person)
// name the new files, and only then are the old files removed: whenever
// the program is stopped, the personnel file names files that are there.
#include <vector>

#include "common/dos_names.hpp"
#include "common/field_table.hpp"
#include "common/write_errors.hpp"
#include "formats/record_bytes.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace personnel = formats::personnel;

namespace {
constexpr int kNowRow = 5;
constexpr int kFieldRow = 7;
constexpr int kValueColumn = 18;
constexpr int kQuestionRow = 10;

// The name of `file` with the base name `base` in place of its own.
std::string renamed(const std::string& file, const std::string& base) {
  const std::size_t dot = file.find('.');
  return base + (dot == std::string::npos ? "" : file.substr(dot));
}
}  // namespace

void Nm2Cnf::changeDataFileName() {
  const std::optional<ChosenPerson> chosen =
      choosePerson("Select the person whose data file is renamed");
  if (!chosen || !mayChangePerson(chosen->person)) return;
  const std::string oldBase = formats::trimRight(chosen->person.dataFile);

  std::optional<PersonnelImage> people;
  common::writeWithErrorLine(common, [&] {
    people = readPersonnelImage();
    return people.has_value();
  });
  if (!people) return;
  if (const std::optional<long> other = people->recordOfDataFile(oldBase, chosen->record)) {
    menuMessage = fullNameOf(people->person(*other)) + " has the data file " + oldBase +
                  " too: it cannot be renamed for one of them";
    return;
  }

  itemScreen("CHANGE THE DATA FILE NAME OF A PERSON");
  pc.locate(kNowRow, 1);
  pc.print(fullNameOf(chosen->person) + " has the data file " + dataFilePath(oldBase));
  std::vector<common::TableField> fields{{.label = "New name",
                                          .row = kFieldRow,
                                          .valueColumn = kValueColumn,
                                          .width = 8,
                                          .upperCase = true,
                                          .value = oldBase}};
  const auto check = [&](std::size_t, std::string& typed) -> std::optional<std::string> {
    const common::NameCheck name = common::checkDataFileName(typed);
    if (!name.accepted()) return name.problem;
    if (people->recordOfDataFile(name.name, chosen->record)) {
      return "Another person has the data file " + name.name + " already";
    }
    const std::optional<std::vector<std::string>> taken = filesOfPerson(name.name);
    if (name.name != oldBase && (!taken || !taken->empty())) {
      return "There are files named " + name.name + " in the people directory already";
    }
    typed = name.name;
    return std::nullopt;
  };
  if (common::editFieldTable(common, fields, check) == common::TableEnd::Left) return;
  const std::string newBase = fields[0].value;
  if (newBase == oldBase) return;
  if (!askYesNo(kQuestionRow, "Rename the files of " + oldBase + " to " + newBase + "?")) return;

  std::vector<std::string> copies;  // made under the new name
  std::vector<std::string> oldFiles;
  const bool written = writeUnderLock([&] {
    std::optional<PersonnelImage> now = readPersonnelImage();
    if (!now || !samePerson(*now, chosen->record, chosen->person)) return false;
    const std::optional<std::vector<std::string>> files = filesOfPerson(oldBase);
    const std::optional<std::vector<std::string>> taken = filesOfPerson(newBase);
    if (!files || !taken) return false;
    if (!taken->empty()) {
      menuMessage = "There are files named " + newBase + " in the people directory now";
      return false;
    }
    const auto removeCopies = [&] {
      for (const std::string& copy : copies) pc.removeFile(common.peopleDir + copy);
      copies.clear();
    };
    for (const std::string& file : *files) {
      if (!pc.copyFile(common.peopleDir + file, common.peopleDir + renamed(file, newBase))) {
        removeCopies();
        return false;
      }
      copies.push_back(renamed(file, newBase));
    }

    personnel::PersonRecord person = chosen->person;
    person.dataFile = newBase;
    now->setPerson(chosen->record, person);
    const std::vector<std::uint8_t> personnelBytes = now->encode();
    std::vector<platform::FileWrite> writes{{personnelPath(), personnelBytes}};
    std::optional<formats::config::ConfigurationFile> configuration = readConfigurationFile();
    if (!configuration) {
      removeCopies();
      return false;
    }
    std::vector<std::uint8_t> configurationBytes;
    if (formats::trimRight(configuration->person.defaultPerson) == oldBase) {
      configuration->person.defaultPerson = newBase;
      configurationBytes = configuration->encode();
      writes.push_back({std::string(formats::config::kFileName), configurationBytes});
    }
    if (!pc.writeFiles(writes)) {
      removeCopies();
      return false;
    }
    oldFiles = *files;
    return true;
  });
  if (!written) return;
  readInstallation();

  // The old files are nobody's now; a failure to remove them loses nothing.
  const bool removed = writeUnderLock([&] {
    bool all = true;
    for (const std::string& file : oldFiles) all = pc.removeFile(common.peopleDir + file) && all;
    return all;
  });
  menuMessage = fullNameOf(chosen->person) + " has the data file " + newBase + " now" +
                (removed ? "" : "; the files of " + oldBase + " could not all be removed");
}

}  // namespace utilities
