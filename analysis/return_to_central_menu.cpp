// Back to NUMO, the central menu: its program file is checked first (with
// the disk prompts), then NUMO is started in place of this program.
#include "analysis/nm2_anl.hpp"

namespace analysis {
namespace {
constexpr std::string_view kCentralMenuProgram = "NUMO";
constexpr int kReturningRow = 10;
}  // namespace

void Nm2Anl::returnToCentralMenu() {
  common.searchDir.clear();
  common.searchName = common.menuProgram;
  common.checkFileExists();
  if (common.locateResult == common::LocateResult::Opened) {
    pc.cls();
    pc.locate(kReturningRow, 1);
    pc.printLine("Returning to NUMO Central Menu");
    // Returns only when the program could not be started after all.
    pc.run(kCentralMenuProgram);
  }
  pc.cls();
  pc.printLine();
  pc.printLine("Cannot find NUMO, the Central Menu.  Aborting to System.");
  pc.end();
}

}  // namespace analysis
