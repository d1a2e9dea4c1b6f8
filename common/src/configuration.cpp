// readConfiguration: the configuration file NM2-FIG.CNF in the current
// directory, read on the general-purpose file handle.
#include <string>

#include "common/common_module.hpp"
#include "common/text_colours.hpp"
#include "formats/config_file.hpp"
#include "formats/record_bytes.hpp"
#include "formats/version.hpp"

namespace common {
namespace {

constexpr int kFileHandle = 1;
constexpr int kWarningForeground = colour::kRed;
constexpr int kWarningBackground = colour::kWhite;
constexpr std::string_view kProgramExtension = ".EXE";

// RUN takes the program's name; menuProgram names its file.
std::string_view programName(std::string_view programFile) {
  if (programFile.ends_with(kProgramExtension)) programFile.remove_suffix(kProgramExtension.size());
  return programFile;
}

}  // namespace

void CommonModule::readConfiguration() {
  namespace config = formats::config;
  configCurrent = "N";
  configFound = "N";
  openConfiguration();
  configFound = locateResult == 0 ? "Y" : "N";
  if (configFound != "Y") {
    showMissingConfigurationWarning();
    if (program == ProgramKind::Analysis) {
      pc.run(programName(menuProgram));
    } else {
      waitForKeyWithPrompt();
    }
    configFound = "N";
    configCurrent = "N";
    return;
  }

  fileVersionText =
      config::StatusRecord::decode(pc.getRecord(kFileHandle, config::kStatusRecord)).versionText;
  if (!formats::versionMatches(fileVersionText, versionText)) versionMismatch = 1;
  if (versionMismatch == 1) {
    configCurrent = "N";
    return;
  }
  configCurrent = "Y";

  {
    const auto status =
        config::StatusRecord::decode(pc.getRecord(kFileHandle, config::kStatusRecord));
    masterPassword = status.masterPassword;
    passwordProtection = formats::trimBoth(status.passwordProtection);
  }
  defaultPerson =
      config::DefaultPersonRecord::decode(pc.getRecord(kFileHandle, config::kDefaultPersonRecord))
          .defaultPerson;
  const std::string statusText =
      config::StatusRecord::decode(pc.getRecord(kFileHandle, config::kStatusRecord)).statusText;
  if (statusText.find(config::kNotConfigured) == std::string::npos) configured = "Y";
  foodDir = formats::trimBoth(
      config::DirectoryRecord::decode(pc.getRecord(kFileHandle, config::kFoodDirRecord)).directory);
  peopleDir = formats::trimBoth(
      config::DirectoryRecord::decode(pc.getRecord(kFileHandle, config::kPeopleDirRecord))
          .directory);
  // The file stays open on the handle; the next file check closes it.
}

void CommonModule::openConfiguration() {
  searchDir.clear();
  searchName = formats::config::kFileName;
  checkFileExists();
  if (locateResult != 0) return;
  pc.close(kFileHandle);
  pc.open(kFileHandle, formats::config::kFileName, formats::config::kRecordLength);
}

void CommonModule::showMissingConfigurationWarning() {
  pc.cls();
  pc.color(kWarningForeground, kWarningBackground);
  pc.printLine();
  pc.printLine(" Without a configuration file, nothing will work");
  pc.printLine();
  pc.printLine(" Please find the configuration file and try again");
  pc.color(colour::kWhite, colour::kBlack);
}

}  // namespace common
