#include "foods/nm2_fod.hpp"

#include "common/food_files.hpp"
#include "foods/main_menu_texts.hpp"

namespace foods {

Nm2Fod::Nm2Fod(common::CommonModule& commonModule)
    : common(commonModule), pc(commonModule.pc), menu(commonModule, kSectionName, kMenuItems) {}

void Nm2Fod::run() {
  startUp();
  mainMenu();
}

void Nm2Fod::readCatalogue() {
  catalogue = common::readFoodFiles(common);
}

void nm2FodMain(platform::Pc& pc) {
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  Nm2Fod program(common);
  program.run();
}

}  // namespace foods
