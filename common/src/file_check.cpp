// checkFileExists and fileTrap: the test that a file can be opened, and the
// one error trap of the module with its disk prompts.
#include <string>

#include "common/common_module.hpp"
#include "common/directory_split.hpp"
#include "common/key_codes.hpp"
#include "platform/dos_error.hpp"
#include "platform/flag_scope.hpp"
#include "platform/number_form.hpp"

namespace common {
namespace {

using platform::ErrorAction;

constexpr int kFileHandle = 1;

}  // namespace

void CommonModule::selectFileTrap() {
  pc.onError([this](int errorCode) { return fileTrap(errorCode); });
}

void CommonModule::checkFileExists() {
  DirectorySplit split = splitDirectory(searchDir);
  parentDir = std::move(split.parentDir);
  lastDirName = std::move(split.lastDirName);
  selectFileTrap();
  locateResult = LocateResult::Opened;
  pc.close(kFileHandle);
  pc.open(kFileHandle, searchDir + searchName);
  pc.close(kFileHandle);
}

ErrorAction CommonModule::fileTrap(int errorCode) {
  if (listingDirectory_) {
    // The listing asked for in a prompt failed: the prompt reports it and
    // goes on.
    listingError_ = errorCode;
    return ErrorAction::Next;
  }
  switch (errorCode) {
    case platform::dos_error::kFileNotFound:
      locateResult = LocateResult::FileMissing;
      pc.cls();
      return missingFilePrompt();
    case platform::dos_error::kTooManyFiles:
      locateResult = LocateResult::TooManyFiles;
      pc.cls();
      return missingDirectoryPrompt();
    case platform::dos_error::kPathNotFound:
      locateResult = LocateResult::PathMissing;
      pc.cls();
      return missingDirectoryPrompt();
    default:
      return showErrorScreen(errorCode);
  }
}

ErrorAction CommonModule::missingFilePrompt() {
  pc.printLine();
  pc.printLine(searchName + " is not on this disk");
  pc.printLine();
  pc.printLine("Please put in the disk with " + searchName + " and press RETURN");
  for (;;) {
    pc.printLine("                OR");
    pc.printLine("Press   F   to see the files on the disk");
    pc.printLine("Press       any other key to exit this segment ");
    waitForKey();
    if (pressedKey == "F") {
      pc.cls();
      listDirectory(searchDir);
      pc.printLine();
      pc.printLine("You are looking for " + searchName + ".  If it is here press RETURN");
    } else if (key::isKey(pressedKey, key::kEnter)) {
      locateResult = LocateResult::Opened;
      return ErrorAction::Retry;
    } else {
      return ErrorAction::Next;
    }
  }
}

ErrorAction CommonModule::missingDirectoryPrompt() {
  for (;;) {
    pc.printLine();
    pc.printLine("According to the configuration data, you are looking for");
    pc.printLine("a file on subdirectory " + lastDirName + "  <DIR>, which I can't find.");
    pc.printLine("Please press  F  to see the files and the subdirectories.");
    pc.printLine("  If it is here press RETURN.  Else swap disks and press F.");
    pc.printLine("  Press anything else to end this segment.");
    waitForKey();
    if (pressedKey == "F") {
      pc.cls();
      listDirectory(parentDir);
    } else if (key::isKey(pressedKey, key::kEnter)) {
      locateResult = LocateResult::Opened;
      return ErrorAction::Retry;
    } else {
      return ErrorAction::Next;
    }
  }
}

// A listing that fails (a drive or directory that is not there, nothing to
// list) does not start a dialogue of its own: its error text takes the
// place of the listing and the prompt follows as usual.
void CommonModule::listDirectory(const std::string& directory) {
  listingError_ = 0;
  bool listed = false;
  {
    // Cleared however the listing is left (Ctrl-C unwinds through it).
    const platform::FlagScope listing(listingDirectory_);
    listed = pc.files(directory);
  }
  if (!listed && listingError_ != 0) pc.printLine(platform::dos_error::text(listingError_));
}

ErrorAction CommonModule::showErrorScreen(int errorCode) {
  pc.cls();
  locateResult = LocateResult::OtherError;
  if (program == ProgramKind::CentralMenu) {
    pc.print(platform::numberText(static_cast<float>(errorCode)));
    pc.nextZone();
    pc.printLine(platform::numberText(static_cast<float>(static_cast<int>(locateResult))));
    pc.lineInput("");
    pc.end();
  }
  pc.printLine(platform::numberText(static_cast<float>(errorCode)));
  pc.lineInput("");
  // The system reports the error once more and stops.
  pc.onErrorOff();
  return ErrorAction::Untrapped;
}

}  // namespace common
