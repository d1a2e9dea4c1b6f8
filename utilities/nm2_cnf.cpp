#include "utilities/nm2_cnf.hpp"

#include "utilities/menu_texts.hpp"

namespace utilities {

Nm2Cnf::Nm2Cnf(common::CommonModule& commonModule)
    : common(commonModule),
      pc(commonModule.pc),
      personnel(commonModule, kGeneralChannel),
      menu(commonModule, kSectionName, kMenuItems) {}

void Nm2Cnf::run() {
  startUp();
  utilitiesMenu();
}

void nm2CnfMain(platform::Pc& pc) {
  // As NUMO, the section goes on without a configuration file when the user
  // gives up on it in the disk prompts.
  common::CommonModule common(pc, common::ProgramKind::CentralMenu);
  Nm2Cnf program(common);
  program.run();
}

}  // namespace utilities
