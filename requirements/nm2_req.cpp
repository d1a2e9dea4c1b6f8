#include "requirements/nm2_req.hpp"

namespace requirements {

Nm2Req::Nm2Req(common::CommonModule& commonModule)
    : common(commonModule), pc(commonModule.pc), personnel(commonModule, kGeneralChannel) {}

void Nm2Req::run() {
  startUp();
  mainMenu();
}

bool Nm2Req::personIsWorked() const {
  return personnel.personnelAccepted && !dataFilePath.empty() &&
         personnel.personName1 != kNoOneSelected && personnel.personName1 != kNoOneBeingWorked;
}

std::string Nm2Req::personName() const {
  if (personnel.personName2.empty()) {
    return personnel.personName1;
  }
  return personnel.personName1 + " " + personnel.personName2;
}

void nm2ReqMain(platform::Pc& pc) {
  // A section meets a missing configuration and the error screen as the
  // analysis does: it goes back to NUMO, or stops.
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  Nm2Req program(common);
  program.run();
}

}  // namespace requirements
