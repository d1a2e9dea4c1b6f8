#include "analysis/nm2_anl.hpp"

namespace analysis {

Nm2Anl::Nm2Anl(common::CommonModule& commonModule)
    : common(commonModule), pc(commonModule.pc), personnel(commonModule, kGeneralChannel) {}

void Nm2Anl::run() {
  startUp();
  mainMenu();
}

void nm2AnlMain(platform::Pc& pc) {
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  Nm2Anl program(common);
  program.run();
}

}  // namespace analysis
