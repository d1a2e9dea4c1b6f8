#include "diary/nm2_din.hpp"

#include "diary/menu_texts.hpp"

namespace diary {

Nm2Din::Nm2Din(common::CommonModule& commonModule)
    : common(commonModule),
      pc(commonModule.pc),
      personnel(commonModule, kGeneralChannel),
      menu(commonModule, kSectionName, kMenuItems) {}

void Nm2Din::run() {
  startUp();
  mainMenu();
}

DayPlace Nm2Din::dayPlace() const {
  return {personPathsOf(common.peopleDir, personnel.personFile), day.dayNumber, day.date.year,
          weightUnit};
}

void nm2DinMain(platform::Pc& pc) {
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  Nm2Din program(common);
  program.run();
}

}  // namespace diary
