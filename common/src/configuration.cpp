// readConfiguration: the configuration file NM2-FIG.CNF in the current
// directory, read on the general-purpose file handle.
#include <algorithm>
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

// Record n of the file, its trailing zero bytes read as blanks
// (formats::blankTrailingZeros), so that a short file gives short texts,
// never texts ending in NUL bytes that no path can hold.
formats::config::Bytes configurationRecord(platform::Pc& pc, int n) {
  const formats::RecordView stored = pc.getRecord(kFileHandle, n);
  formats::config::Bytes bytes{};
  const std::size_t length = std::min(stored.size(), bytes.size());
  std::copy_n(stored.begin(), length, bytes.begin());
  formats::blankTrailingZeros(bytes);
  return bytes;
}

}  // namespace

void CommonModule::readConfiguration() {
  namespace config = formats::config;
  configCurrent = false;
  configFound = false;
  openConfiguration();
  configFound = locateResult == LocateResult::Opened;
  if (!configFound) {
    showMissingConfigurationWarning();
    if (program == ProgramKind::Analysis) {
      pc.run(programName(menuProgram));
    } else {
      waitForKeyWithPrompt();
    }
    configFound = false;
    configCurrent = false;
    return;
  }

  fileVersionText =
      config::StatusRecord::decode(configurationRecord(pc, config::kStatusRecord)).versionText;
  if (!formats::versionMatches(fileVersionText, versionText)) versionMismatch = 1;
  if (versionMismatch == 1) {
    configCurrent = false;
    return;
  }
  configCurrent = true;

  {
    const auto status =
        config::StatusRecord::decode(configurationRecord(pc, config::kStatusRecord));
    masterPassword = status.masterPassword;
    passwordProtection = formats::trimBoth(status.passwordProtection);
  }
  defaultPerson =
      config::DefaultPersonRecord::decode(configurationRecord(pc, config::kDefaultPersonRecord))
          .defaultPerson;
  const std::string statusText =
      config::StatusRecord::decode(configurationRecord(pc, config::kStatusRecord)).statusText;
  if (statusText.find(config::kNotConfigured) == std::string::npos) configured = true;
  foodDir = formats::trimBoth(
      config::DirectoryRecord::decode(configurationRecord(pc, config::kFoodDirRecord)).directory);
  peopleDir = formats::trimBoth(
      config::DirectoryRecord::decode(configurationRecord(pc, config::kPeopleDirRecord)).directory);
  // The file stays open on the handle; the next file check closes it.
}

void CommonModule::openConfiguration() {
  searchDir.clear();
  searchName = formats::config::kFileName;
  checkFileExists();
  if (locateResult != LocateResult::Opened) return;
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
