// Back to NUMO, the central menu: its program file is checked first (with
// the disk prompts), then NUMO is started in place of this program.
#include <string>

#include "common/section_menu.hpp"

namespace common {
namespace {
constexpr std::string_view kProgramExtension = ".EXE";
constexpr int kReturningRow = 10;

// RUN takes the program's name; the file check its file.
std::string_view programName(std::string_view programFile) {
  if (programFile.ends_with(kProgramExtension)) {
    programFile.remove_suffix(kProgramExtension.size());
  }
  return programFile;
}
}  // namespace

void returnToCentralMenu(CommonModule& common) {
  platform::Pc& pc = common.pc;
  if (common.menuProgram.empty()) {
    common.menuProgram = std::string(kMenuProgramFile);
  }
  common.searchDir.clear();
  common.searchName = common.menuProgram;
  common.checkFileExists();
  if (common.locateResult == LocateResult::Opened) {
    pc.cls();
    pc.locate(kReturningRow, 1);
    pc.printLine("Returning to NUMO Central Menu");
    // Returns only when the program could not be started after all.
    pc.run(programName(common.menuProgram));
  }
  pc.cls();
  pc.printLine();
  pc.printLine("Cannot find NUMO, the Central Menu.  Aborting to System.");
  pc.end();
}

}  // namespace common
