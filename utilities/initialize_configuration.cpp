// Item 4: initialize the configuration. The directories of the people and
// food files (in the family's DOS form; PEOPLE\ and FOOD\ offered to a new
// installation), the units and the first day of the week, and the default
// person, in a table of input fields; the directories that are missing are
// named as to be made, and as made once they are; then NM2-FIG.CNF
// is written as configured, with the personnel file when the people
// directory holds none and the starter files of a new installation (the
// food files and the activity table that come with NUMOLOG). It works without a configuration (it
// is the way to write the first one) and keeps the master password and the protection of the one
// there.
#include <algorithm>
#include <vector>

#include "common/dos_names.hpp"
#include "common/field_table.hpp"
#include "common/write_errors.hpp"
#include "formats/password.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"
#include "utilities/made_directories.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace config = formats::config;

namespace {

constexpr int kValueColumn = 18;
constexpr int kHintColumn = 24;
constexpr int kDefaultHintColumn = 28;
constexpr int kQuestionRow = 18;
constexpr int kMadeRow = 17;
constexpr std::size_t kLineWidth = 79;
// A new installation is offered the family's directories, which Enter keeps.
constexpr std::string_view kNewPeopleDir = "PEOPLE\\";
constexpr std::string_view kNewFoodDir = "FOOD\\";

enum Field : std::size_t { kPeople, kFood, kWeight, kHeight, kWeekday, kDefault };

std::vector<common::TableField> configurationFields(const common::CommonModule& common,
                                                    const config::InstallationSettings& settings,
                                                    bool newInstallation) {
  const auto field = [](std::string label, int row, int width, bool mayBeBlank, std::string value) {
    return common::TableField{.label = std::move(label),
                              .row = row,
                              .valueColumn = kValueColumn,
                              .width = width,
                              .upperCase = true,
                              .mayBeBlank = mayBeBlank,
                              .value = std::move(value)};
  };
  const bool kilograms = settings.weight == config::WeightUnit::Kilograms;
  const bool centimetres = settings.height == config::HeightUnit::Centimetres;
  const std::string peopleDir = newInstallation ? std::string(kNewPeopleDir) : common.peopleDir;
  const std::string foodDir = newInstallation ? std::string(kNewFoodDir) : common.foodDir;
  return {
      field("People files", 5, static_cast<int>(common::kDirectoryWidth), true, peopleDir),
      field("Food files", 7, static_cast<int>(common::kDirectoryWidth), true, foodDir),
      field("Weights in", 9, 2, false, kilograms ? "KG" : "LB"),
      field("Heights in", 11, 2, false, centimetres ? "CM" : "IN"),
      field("Weeks start on", 13, 1, false, std::to_string(settings.firstWeekday)),
      field("Default person", 15, 8, true, formats::trimRight(common.defaultPerson)),
  };
}

std::optional<std::string> checkConfigurationField(std::size_t index, std::string& typed) {
  const auto fromCheck = [&typed](const common::NameCheck& check) -> std::optional<std::string> {
    if (!check.accepted()) return check.problem;
    typed = check.name;
    return std::nullopt;
  };
  switch (index) {
    case kPeople:
    case kFood:
      return fromCheck(common::checkDosDirectory(typed));
    case kWeight:
      if (typed != "LB" && typed != "KG") return "Weights are in LB (pounds) or KG (kilograms)";
      return std::nullopt;
    case kHeight:
      if (typed != "IN" && typed != "CM") return "Heights are in IN (inches) or CM (centimetres)";
      return std::nullopt;
    case kWeekday:
      if (typed.size() != 1 || typed[0] < '1' || typed[0] > '7') {
        return "The week starts on a day from 1 (Sunday) to 7 (Saturday)";
      }
      return std::nullopt;
    case kDefault:
      return fromCheck(common::checkDataFileName(typed));
    default:
      return std::nullopt;
  }
}

// "Directories made: PEOPLE\ FOOD\"
std::string directoryList(std::string_view heading, const std::vector<std::string>& directories) {
  std::string list(heading);
  for (const std::string& directory : directories) list += " " + directory + "\\";
  return list;
}

config::InstallationSettings settingsOf(const std::vector<common::TableField>& fields) {
  config::InstallationSettings settings;
  settings.weight =
      fields[kWeight].value == "KG" ? config::WeightUnit::Kilograms : config::WeightUnit::Pounds;
  settings.height =
      fields[kHeight].value == "CM" ? config::HeightUnit::Centimetres : config::HeightUnit::Inches;
  settings.firstWeekday = fields[kWeekday].value[0] - '0';
  return settings;
}

}  // namespace

void Nm2Cnf::initializeConfiguration() {
  if (configurationUsable() &&
      !masterPasswordIfProtected("Please put in the master password to change the configuration")) {
    return;
  }
  itemScreen("INITIALIZE THE CONFIGURATION");
  std::vector<common::TableField> fields =
      configurationFields(common, installationSettings, !configurationUsable());
  pc.locate(fields[kWeight].row, kHintColumn);
  pc.print("LB (pounds) or KG (kilograms)");
  pc.locate(fields[kHeight].row, kHintColumn);
  pc.print("IN (inches) or CM (centimetres)");
  pc.locate(fields[kWeekday].row, kHintColumn);
  pc.print("1 Sunday, 2 Monday .. 7 Saturday");
  pc.locate(fields[kDefault].row, kDefaultHintColumn);
  pc.print("the data file name of the person taken at start");

  // The default person must be one of the personnel file in the people
  // directory chosen; the table is asked again at that field until it is.
  std::size_t first = kPeople;
  for (;;) {
    if (common::editFieldTable(common, fields, checkConfigurationField, first) ==
        common::TableEnd::Left) {
      return;
    }
    const std::string& person = fields[kDefault].value;
    if (person.empty() || defaultPersonListed(fields[kPeople].value, person)) break;
    showMessage("Nobody has the data file " + person + " yet: add the person with item 6 first");
    first = kDefault;
  }

  // What will be made, then the question; what was made is named on the
  // menu once it is.
  std::vector<std::string> toMake = missingLevels(pc, fields[kPeople].value);
  for (const std::string& food : missingLevels(pc, fields[kFood].value)) {
    if (std::find(toMake.begin(), toMake.end(), food) == toMake.end()) toMake.push_back(food);
  }
  if (!toMake.empty()) {
    pc.locate(kMadeRow, 1);
    pc.print(directoryList("Directories to be made:", toMake).substr(0, kLineWidth));
  }
  if (!askYesNo(kQuestionRow, "Write this configuration?")) return;

  const std::string peopleDir = fields[kPeople].value;
  const config::InstallationSettings settings = settingsOf(fields);
  bool personnelWritten = false;
  bool starterFiles = false;
  std::vector<std::string> madeNow;
  const bool written = writeUnderLock([&] {
    MadeDirectories made(pc);
    if (!made.make(peopleDir) || !made.make(fields[kFood].value)) return false;
    // The master password and the protection of the configuration there
    // stay as they are.
    config::ConfigurationFile file;
    file.status = config::StatusRecord::configured(formats::storedPasswordForm(""), false);
    if (configurationUsable()) {
      const std::optional<config::ConfigurationFile> there = readConfigurationFile();
      if (!there) return false;
      file.status.masterPassword = there->status.masterPassword;
      file.status.passwordProtection = there->status.passwordProtection;
    }
    file.person.leading = settings.encode();
    file.person.defaultPerson = fields[kDefault].value;
    file.food.directory = fields[kFood].value;
    file.people.directory = peopleDir;
    const std::vector<std::uint8_t> configuration = file.encode();
    const std::vector<std::uint8_t> emptyPersonnel = PersonnelImage().encode();
    std::vector<platform::FileWrite> writes{{std::string(config::kFileName), configuration}};
    const std::string personnelFile = peopleDir + std::string(formats::personnel::kFileName);
    personnelWritten = !pc.fileExists(personnelFile);
    if (personnelWritten) writes.push_back({personnelFile, emptyPersonnel});
    std::vector<StarterFile> starters;
    if (!planStarterFiles(fields[kFood].value, peopleDir, starters)) return false;
    for (const StarterFile& starter : starters) writes.push_back({starter.dosPath, starter.bytes});
    starterFiles = !starters.empty();
    if (!pc.writeFiles(writes)) return false;
    madeNow = made.levels();
    made.keep();
    return true;
  });
  if (!written) return;
  readInstallation();
  menuMessage =
      std::string("The configuration is written") +
      (personnelWritten ? ", with an empty personnel file" : "") +
      (starterFiles ? (personnelWritten ? " and starter files" : ", with starter files") : "");
  if (!madeNow.empty()) {
    menuNote = directoryList("Directories made:", madeNow).substr(0, kLineWidth);
  }
}

bool Nm2Cnf::defaultPersonListed(const std::string& peopleDir, const std::string& dataFile) {
  const std::string path = peopleDir + std::string(formats::personnel::kFileName);
  if (!pc.fileExists(path)) return false;
  bool listed = false;
  common::writeWithErrorLine(common, [&] {
    const std::optional<platform::FileBytes> read = pc.readFile(path, kPersonnelFileBytes);
    if (!read) return false;
    auto decoded = PersonnelImage::decode(read->bytes);
    if (const PersonnelImage* people = std::get_if<PersonnelImage>(&decoded)) {
      listed = people->recordOfDataFile(dataFile).has_value();
    }
    return true;
  });
  return listed;
}

}  // namespace utilities
