// The files of the installation as the utilities read them whole before a
// change, and the frame of every change: the installation's lock and the
// family's error line.

#include "common/dos_names.hpp"
#include "common/write_errors.hpp"
#include "formats/journal_file.hpp"
#include "formats/person_files.hpp"
#include "formats/version.hpp"
#include "platform/number_form.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace config = formats::config;
namespace person_data = formats::person_data;

namespace {

constexpr std::size_t kConfigurationBytes =
    static_cast<std::size_t>(config::kRecordLength) * config::kRecordCount;
constexpr std::string_view kAllFiles = "*.*";
constexpr std::size_t kDateYearFrom = 6;

}  // namespace

int Nm2Cnf::currentYear() {
  const std::string today = pc.date();  // "mm-dd-yyyy"
  return static_cast<int>(platform::leadingNumber(today.substr(kDateYearFrom)));
}

std::string Nm2Cnf::personnelPath() const {
  return common.peopleDir + std::string(formats::personnel::kFileName);
}

std::string Nm2Cnf::dataFilePath(std::string_view baseName) const {
  return common.peopleDir + std::string(baseName) + std::string(person_data::kExtension);
}

std::string Nm2Cnf::journalPath(std::string_view baseName) const {
  return common.peopleDir + std::string(baseName) + std::string(formats::journal::kExtension);
}

std::optional<std::vector<std::string>> Nm2Cnf::filesOfPerson(std::string_view baseName) {
  std::optional<std::vector<std::string>> names =
      pc.listFiles(common.peopleDir + std::string(kAllFiles));
  if (!names) return std::nullopt;
  std::erase_if(*names, [baseName](const std::string& name) {
    return !formats::personnel::isFileOfPerson(name, baseName);
  });
  return names;
}

std::optional<config::ConfigurationFile> Nm2Cnf::readConfigurationFile() {
  if (!pc.fileExists(config::kFileName)) {
    menuMessage = "There is no configuration file: item 4 writes one";
    return std::nullopt;
  }
  const std::optional<platform::FileBytes> read =
      pc.readFile(config::kFileName, kConfigurationBytes);
  if (!read) return std::nullopt;
  config::ConfigurationFile file = config::ConfigurationFile::decode(read->bytes);
  if (!formats::versionMatches(file.status.versionText)) {
    menuMessage = "NM2-FIG.CNF is of another version now: item 4 writes a new one";
    return std::nullopt;
  }
  return file;
}

std::optional<PersonnelImage> Nm2Cnf::readPersonnelImage() {
  const std::string path = personnelPath();
  if (!pc.fileExists(path)) {
    menuMessage = "There is no personnel file " + path + ": item 4 writes one";
    return std::nullopt;
  }
  std::optional<platform::FileBytes> read = pc.readFile(path, kPersonnelFileBytes);
  if (!read) return std::nullopt;
  auto decoded = PersonnelImage::decode(std::move(read->bytes));
  if (const std::string* problem = std::get_if<std::string>(&decoded)) {
    menuMessage = path + " cannot be used: " + *problem;
    return std::nullopt;
  }
  return std::get<PersonnelImage>(std::move(decoded));
}

std::optional<DataFileImage> Nm2Cnf::readDataFileImage(std::string_view baseName) {
  const std::string path = dataFilePath(baseName);
  if (!pc.fileExists(path)) {
    menuMessage = "The data file " + path + " is missing";
    return std::nullopt;
  }
  std::optional<platform::FileBytes> read = pc.readFile(path, person_data::kDataFileBytes);
  if (!read) return std::nullopt;
  if (read->size_bytes > person_data::kDataFileBytes) {
    menuMessage = path + " cannot be used: it has more than 372 records";
    return std::nullopt;
  }
  DataFileImage image(std::move(read->bytes));
  if (const std::string problem = image.problem(); !problem.empty()) {
    menuMessage = path + " cannot be used: " + problem;
    return std::nullopt;
  }
  return image;
}

bool Nm2Cnf::writeUnderLock(const std::function<bool()>& write) {
  menuMessage.clear();
  return common::writeWithErrorLine(common, [&] {
    const auto lock = pc.lockInstallation();
    return lock.has_value() && write();
  });
}

bool Nm2Cnf::changeConfiguration(const ConfigurationChange& change) {
  const bool written = writeUnderLock([&] {
    std::optional<config::ConfigurationFile> file = readConfigurationFile();
    if (!file || !change(*file)) return false;
    const std::vector<std::uint8_t> bytes = file->encode();
    return pc.writeFile(config::kFileName, bytes);
  });
  if (written) readInstallation();
  return written;
}

}  // namespace utilities
