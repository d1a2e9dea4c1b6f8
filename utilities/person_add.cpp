// Item 6, 1: a new person. The names and the data file name in a table of
// input fields, then the password twice (Enter alone for none); the person
// goes at the end of the personnel file with an empty data file of the
// current year (a data file of that name that is there already is kept). The first person of an
// installation without a default person becomes the default person.
#include <vector>

#include "common/dos_names.hpp"
#include "common/field_table.hpp"
#include "common/write_errors.hpp"
#include "formats/record_bytes.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace personnel = formats::personnel;

namespace {

constexpr std::size_t kNameWidth = 25;
constexpr int kValueColumn = 18;
constexpr int kFileHintColumn = 28;
constexpr int kQuestionRow = 12;
enum Field : std::size_t { kFirstName, kSecondName, kDataFile };

std::vector<common::TableField> newPersonFields() {
  const auto field = [](std::string label, int row, std::size_t width, bool upperCase,
                        bool mayBeBlank) {
    return common::TableField{.label = std::move(label),
                              .row = row,
                              .valueColumn = kValueColumn,
                              .width = static_cast<int>(width),
                              .upperCase = upperCase,
                              .mayBeBlank = mayBeBlank};
  };
  return {field("First name", 5, kNameWidth, false, false),
          field("Second name", 7, kNameWidth, false, true),
          field("Data file name", 9, 8, true, false)};
}

}  // namespace

void Nm2Cnf::addPerson() {
  std::optional<PersonnelImage> people;
  common::writeWithErrorLine(common, [&] {
    people = readPersonnelImage();
    return people.has_value();
  });
  if (!people) return;
  if (people->full()) {
    menuMessage = "The personnel file is full: it holds 100 persons";
    return;
  }

  itemScreen("ADD A PERSON");
  std::vector<common::TableField> fields = newPersonFields();
  pc.locate(fields[kDataFile].row, kFileHintColumn);
  pc.print(".PRS is added: JOHN is the file JOHN.PRS");
  const auto check = [&](std::size_t index, std::string& typed) -> std::optional<std::string> {
    if (index != kDataFile) return personNameProblem(typed, kNameWidth);
    const common::NameCheck name = common::checkDataFileName(typed);
    if (!name.accepted()) return name.problem;
    if (people->recordOfDataFile(name.name)) {
      return "Another person has the data file " + name.name + " already";
    }
    typed = name.name;
    return std::nullopt;
  };
  if (common::editFieldTable(common, fields, check) == common::TableEnd::Left) return;
  personnel::PersonRecord person{fields[kSecondName].value, fields[kFirstName].value, "",
                                 fields[kDataFile].value};

  common::SecretText stored;
  itemScreen("ADD A PERSON");
  if (!askNewPassword(fullNameOf(person), true, stored)) return;
  person.storedPassword = stored.text;
  itemScreen("ADD A PERSON");
  if (hasPassword(person.storedPassword) && !protectionOn()) {
    common.showStatus(kPasswordsNotAskedYet);
  }
  if (!askYesNo(kQuestionRow, "Add " + fullNameOf(person) + " with the data file " +
                                  dataFilePath(person.dataFile) + "?")) {
    return;
  }

  bool madeDefault = false;
  bool keptDataFile = false;
  long record = 0;
  const bool written = writeUnderLock([&] {
    std::optional<PersonnelImage> now = readPersonnelImage();
    if (!now) return false;
    if (now->full() || now->recordOfDataFile(person.dataFile)) {
      menuMessage = "Another program changed the personnel file meanwhile: nothing was written";
      return false;
    }
    record = now->addPerson(person);
    const std::vector<std::uint8_t> personnelBytes = now->encode();
    std::vector<platform::FileWrite> writes{{personnelPath(), personnelBytes}};

    // A data file of that name is kept when it can be used.
    const std::string dataPath = dataFilePath(person.dataFile);
    // A new data file is of the current year, as nm2-data makes one.
    DataFileImage empty;
    formats::person_data::VersionRecord version = empty.version();
    version.setYear(currentYear());
    empty.setVersion(version);
    keptDataFile = pc.fileExists(dataPath);
    if (keptDataFile && !readDataFileImage(person.dataFile)) return false;
    if (!keptDataFile) writes.push_back({dataPath, empty.bytes()});

    // Without a default person (or with one nobody has), this one becomes it.
    std::optional<formats::config::ConfigurationFile> configuration = readConfigurationFile();
    if (!configuration) return false;
    const std::string defaultFile = formats::trimRight(configuration->person.defaultPerson);
    madeDefault = defaultFile.empty() || !now->recordOfDataFile(defaultFile);
    std::vector<std::uint8_t> configurationBytes;
    if (madeDefault) {
      configuration->person.defaultPerson = person.dataFile;
      configurationBytes = configuration->encode();
      writes.push_back({std::string(formats::config::kFileName), configurationBytes});
    }
    return pc.writeFiles(writes);
  });
  if (!written) return;
  readInstallation();
  // The persons are counted from the first record after the header; the
  // new one is the last of them.
  const std::string place = std::to_string(record - kFirstPersonRecord + 1);
  menuMessage = "Added " + fullNameOf(person) + " as " +
                (record == kFirstPersonRecord ? std::string("the first person")
                                              : "person " + place + " of " + place) +
                (keptDataFile ? ", with the data file that was there" : "") +
                (madeDefault ? "; the default person now" : "");
}

}  // namespace utilities
