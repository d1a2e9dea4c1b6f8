// The section's menu: drawn anew on every pass with the state of the
// person's requirements below the items, a choice read by hot key or by the
// highlight and Enter, and the item run.
#include <string>
#include <utility>

#include "common/key_traps.hpp"
#include "common/section_menu.hpp"
#include "common/text_colours.hpp"
#include "nutrition/requirement_records.hpp"
#include "requirements/computed_screen.hpp"
#include "requirements/menu_items.hpp"
#include "requirements/nm2_req.hpp"

namespace requirements {
namespace {
constexpr int kRdaStateRow = common::kSectionFirstFreeRow;
constexpr int kInputsStateRow = kRdaStateRow + 1;
constexpr int kManualStateRow = kRdaStateRow + 2;
constexpr int kInputsIndent = 3;
}  // namespace

void Nm2Req::mainMenu() {
  common::SectionMenu menu(common, kSectionName, kMenuItems);
  for (;;) {
    menu.setStatus(std::exchange(statusMessage, {}));
    menu.draw(common::PersonLine{personnel.personName1, personnel.personName2});
    showRequirementsState();
    const int choice = menu.readChoice();
    if (choice == item::kReturnToMainMenu) {
      common::returnToCentralMenu(common);
    }
    if (choice != 0) {
      runMenuChoice(choice);
    }
  }
}

void Nm2Req::runMenuChoice(int choice) {
  pc.cls();
  common::trapOn(pc, common::KeyTrap::F10);
  if (choice != item::kDifferentPerson && !personIsWorked()) {
    statusMessage = "Nobody is being worked: take a person with item 1 first";
    return;
  }
  switch (choice) {
    case item::kDifferentPerson:
      selectPerson();
      break;
    case item::kCompute:
      computeRequirements();
      break;
    case item::kManual:
      changeManualRequirements();
      break;
    default:
      break;
  }
}

// Rows 17-19: where the RDA requirements came from, and whether the manual
// ones are set, so that a person sees at once what is still to be done.
void Nm2Req::showRequirementsState() {
  if (!personIsWorked()) {
    return;
  }
  // The cursor goes back where the menu left it.
  const int row = pc.cursorRow();
  const int column = pc.cursorColumn();
  pc.color(common::colour::kWhite, common::colour::kBlack);
  const auto stored = nutrition::storedInputsOf(requirements.inputs);
  pc.locate(kRdaStateRow, 1);
  if (stored) {
    const std::string date = computationDateText(stored->computedOn);
    pc.print("RDA requirements: computed" + (date.empty() ? std::string() : " on" + date));
    pc.locate(kInputsStateRow, kInputsIndent);
    pc.print(inputsSummary(stored->inputs, installation));
  } else if (holdsItems(requirements.rda)) {
    pc.print("RDA requirements: set, not computed in this section");
  } else {
    pc.print("RDA requirements: not set yet");
  }
  pc.locate(kManualStateRow, 1);
  pc.print(holdsItems(requirements.manual) ? "Manual requirements: set"
                                           : "Manual requirements: not set yet");
  pc.locate(row, column);
}

}  // namespace requirements
