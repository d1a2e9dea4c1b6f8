#include "menu/numo.hpp"

namespace menu {

Numo::Numo(platform::Pc& pcIn) : pc(pcIn), common(pcIn, common::ProgramKind::CentralMenu) {}

void Numo::run() {
  startUp();
  // Every pass draws the whole menu anew; a choice ends the program or
  // starts a section by unwinding out of the loop.
  for (;;) centralMenu();
}

void numoMain(platform::Pc& pc) {
  Numo numo(pc);
  numo.run();
}

}  // namespace menu
