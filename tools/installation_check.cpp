#include "tools/installation_check.hpp"

#include <algorithm>
#include <map>

#include "formats/data_file_year.hpp"
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"
#include "platform/host/plain_file.hpp"
#include "tools/food_check.hpp"
#include "tools/installation_files.hpp"
#include "tools/journal_check.hpp"
#include "tools/temporary_files.hpp"
#include "tools/text.hpp"

namespace tools {
namespace {
namespace host = platform::host;
namespace config = formats::config;
namespace personnel = formats::personnel;
namespace person_data = formats::person_data;

constexpr int kPathNotFound = 76;

bool hasControlBytes(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < ' ' || code == 0x7F;
  });
}

std::string versionProblem(std::string_view versionText) {
  return "version " + inQuotes(formats::trimRight(versionText)) + " does not begin with " +
         inQuotes(std::string(formats::kVersionText.substr(0, 10)));
}

class Checker {
 public:
  explicit Checker(const Installation& installation) : installation_(installation) {}

  CheckReport run() {
    const bool configured = checkConfiguration();
    if (configured) {
      checkActivityTable(installation_, config_, report_.errors, report_.notes);
      checkFoodFiles(installation_, config_, report_.errors, report_.notes);
      checkPersonnel();
    }
    checkTemporaries(configured);
    return std::move(report_);
  }

 private:
  void error(std::string text) { report_.errors.push_back(std::move(text)); }
  void note(std::string text) { report_.notes.push_back(std::move(text)); }

  // The records of an existing file of the installation (at most
  // `recordLimit` of them: an oversized file costs no more), or nullopt
  // (with the error noted) when the programs would not read it.
  std::optional<formats::RecordFile> readRecords(const std::string& dosPath,
                                                 std::size_t recordLength, std::size_t recordLimit,
                                                 std::string_view what) {
    const auto found = installation_.resolve(dosPath);
    if (found.error == kPathNotFound) {
      error(dosPath + ": the directory is missing, so " + std::string(what) + " is not found");
      return std::nullopt;
    }
    if (found.error != 0) {
      error(inQuotes(dosPath) + " is not a DOS path the programs can open");
      return std::nullopt;
    }
    if (!found.exists) {
      error(dosPath + " is missing (" + std::string(what) + ")");
      return std::nullopt;
    }
    host::ReadFile file = host::readPlainFile(found.path, recordLength * recordLimit);
    if (file.result.refusal == host::Refusal::NotPlainFile) {
      error(dosPath + " is not a plain file");
      return std::nullopt;
    }
    if (!file.result.ok()) {
      error("cannot read " + dosPath + ": " + host::describe(file.result));
      return std::nullopt;
    }
    if (!installation_.staysInside(dosPath, found.path)) {
      note(dosPath +
           " is reached through a symbolic link that leads out of the installation; "
           "nm2-data does not write there");
    }
    if (file.size_bytes % recordLength != 0) {
      error(dosPath + ": " + std::to_string(file.size_bytes) + " bytes are not a whole number of " +
            std::to_string(recordLength) + "-byte records");
    }
    return formats::RecordFile(recordLength, std::move(file.bytes));
  }

  bool checkConfiguration() {
    const std::string name(config::kFileName);
    const auto image =
        readRecords(name, config::kRecordLength, kConfigRecords, "the configuration");
    if (!image) return false;
    if (image->wholeRecords() < static_cast<std::size_t>(kConfigRecords)) {
      error(name + ": " + std::to_string(image->wholeRecords()) +
            " records where the programs read 4");
    }
    config_ = Configuration::decode(*image);
    if (!formats::versionMatches(config_.status.versionText)) {
      error(name + ": " + versionProblem(config_.status.versionText) +
            "; the programs read nothing else from it");
      return false;
    }
    if (config_.status.statusText.find(config::kNotConfigured) != std::string::npos) {
      error(name + ": the status says NOT CONFIGURED");
    }
    const std::string peopleDir = config_.peopleDir();
    if (hasControlBytes(peopleDir)) {
      error(name + ": the people directory holds control characters");
      return false;
    }
    if (!peopleDir.empty() && peopleDir.back() != '\\' && peopleDir.back() != ':') {
      error(name + ": the people directory " + inQuotes(peopleDir) +
            " does not end in \\, so file names are joined to its last name");
    }
    if (config_.protectionOn() &&
        config_.status.masterPassword == formats::storedPasswordForm("")) {
      note(name +
           ": protection is on and the master password is empty: Enter alone opens "
           "every person");
    }
    if (formats::trimRight(config_.person.defaultPerson).empty()) {
      note(name + ": no default person: the analysis starts with nobody selected");
    }
    return true;
  }

  void checkPersonnel() {
    const std::string dosPath = personnelDosPath(config_);
    const auto image = readRecords(dosPath, personnel::kRecordLength, personnel::kMaxRecords,
                                   "the personnel file");
    if (!image) return;
    Personnel people;
    people.image = *image;
    const auto header = people.header();
    if (!formats::versionMatches(header.versionText)) {
      error(dosPath + ": " + versionProblem(header.versionText) +
            "; the analysis refuses it and every person's data file");
    }
    const auto count = personnel::parseRecordCount(header.recordCountText);
    if (!count) {
      error(dosPath + ": the record count " + inQuotes(formats::trimRight(header.recordCountText)) +
            " is not a number");
      return;
    }
    if (*count < 1) {
      error(dosPath + ": the record count " + std::to_string(*count) + " is below 1");
      return;
    }
    long last = *count;
    if (*count > personnel::kMaxRecords) {
      error(dosPath + ": the record count " + std::to_string(*count) + " is above " +
            std::to_string(personnel::kMaxRecords) + " (the header and 100 persons)");
      last = personnel::kMaxRecords;
    }
    const auto records = static_cast<long>(image->wholeRecords());
    if (last > records) {
      error(dosPath + ": the record count " + std::to_string(*count) + " goes beyond the " +
            std::to_string(records) + " records of the file");
      last = records;
    }
    people.recordCount = last;
    bool defaultFound = false;
    std::map<std::string, long> recordOfFile;
    for (long n = 2; n <= last; ++n) {
      const auto person = people.person(n);
      if (person.dataFile == config_.person.defaultPerson) defaultFound = true;
      checkPerson(dosPath, n, person, recordOfFile);
    }
    report_.persons = std::max(0L, last - 1);
    const std::string defaultPerson = formats::trimRight(config_.person.defaultPerson);
    if (!defaultPerson.empty() && !defaultFound) {
      note(std::string(config::kFileName) + ": the default person " + inQuotes(defaultPerson) +
           " is nobody's data file (compared exactly, case and blanks included)");
    }
  }

  void checkPerson(const std::string& personnelPath, long n, const personnel::PersonRecord& person,
                   std::map<std::string, long>& recordOfFile) {
    const std::string where = personnelPath + " record " + std::to_string(n) + ": ";
    if (formats::trimRight(person.name1).empty() && formats::trimRight(person.name2).empty()) {
      error(where + "the person has no name");
    }
    if (hasControlBytes(person.name1) || hasControlBytes(person.name2)) {
      error(where + "the name holds control characters");
    }
    const std::string dataFile = formats::trimRight(person.dataFile);
    if (!personnel::isPlainBaseName(person.dataFile)) {
      error(where + "the data file name " + inQuotes(dataFile) + " is not a plain DOS base name");
      return;
    }
    const auto [first, isNew] = recordOfFile.emplace(toUpper(dataFile), n);
    if (!isNew) {
      note(where + "the data file " + dataFile + " is also person record " +
           std::to_string(first->second) + "'s");
      return;
    }
    const std::string dataPath = dataFileDosPath(config_, person.dataFile);
    // One record more than a data file has, to see a longer file.
    const auto image = readRecords(dataPath, person_data::kRecordLength,
                                   person_data::kVersionRecord + 1, "the person's data file");
    if (!image) return;
    const auto version =
        person_data::VersionRecord::decode(image->record(person_data::kVersionRecord));
    if (image->wholeRecords() > static_cast<std::size_t>(person_data::kVersionRecord)) {
      error(dataPath +
            ": more than 372 records; the sections refuse it and nothing is written "
            "into it");
    } else if (image->wholeRecords() < static_cast<std::size_t>(person_data::kVersionRecord)) {
      error(dataPath + ": " + std::to_string(image->wholeRecords()) +
            " records: the version record 372 is missing");
    } else if (!formats::versionMatches(version.versionText)) {
      error(dataPath + ": " + versionProblem(version.versionText));
    } else if (person_data::yearState(version) == person_data::YearState::Unreadable) {
      error(dataPath + ": the year of its days (record 372, bytes 12-15) reads " +
            inQuotes(version.yearText) + ", not four digits; nothing is written into it");
    } else {
      checkJournal(installation_, config_, person, *image, report_.errors);
    }
  }

  // The directories the programs write to: the installation's, and the
  // people and food directories when the configuration names them.
  void checkTemporaries(bool configured) {
    std::vector<std::filesystem::path> directories{installation_.directory()};
    if (configured) {
      for (const std::string& dosDirectory : {config_.peopleDir(), config_.foodDir()}) {
        const auto found = installation_.resolve(dosDirectory.empty() ? "." : dosDirectory);
        if (found.error == 0 && found.exists) directories.push_back(found.path);
      }
    }
    for (const FoundTemporary& temporary : findTemporaries(directories)) {
      const std::string path = temporary.path.string();
      if (temporary.writerRunning) {
        note(path + ": a write of " + inQuotes(temporary.name.forName) + " by process " +
             std::to_string(*temporary.name.writer) + " is under way");
        continue;
      }
      note(path + ": a temporary file left by an interrupted write of " +
           inQuotes(temporary.name.forName) + " ('check --repair' removes it)");
      report_.leftTemporaries.push_back(temporary.path);
    }
  }

  const Installation& installation_;
  Configuration config_;
  CheckReport report_;
};

}  // namespace

CheckReport checkInstallation(const Installation& installation) {
  return Checker(installation).run();
}

}  // namespace tools
