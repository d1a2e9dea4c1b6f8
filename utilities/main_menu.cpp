// The utilities menu: drawn anew on every pass with the state of the
// configuration below the items, a choice read, and the item run. Items
// that need a configuration say so instead of running.
#include "common/key_traps.hpp"
#include "common/section_menu.hpp"
#include "common/text_colours.hpp"
#include "utilities/menu_texts.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
namespace colour = common::colour;

constexpr int kProtectionColumn = 40;
constexpr int kWarningRow = common::kSectionFirstFreeRow;
constexpr int kDirectoriesRow = common::kSectionFirstFreeRow + 1;
constexpr int kSettingsRow = common::kSectionLastFreeRow;
constexpr int kFoodColumn = 40;

std::string_view missingConfiguration(ConfigurationState state) {
  if (state == ConfigurationState::OtherVersion) {
    return "The configuration file is of another version: item 4 writes a new one";
  }
  return "There is no configuration file yet: item 4 writes one";
}

std::string shownDirectory(const std::string& directory) {
  return directory.empty() ? "(the current directory)" : directory;
}

bool needsConfiguration(int choice) {
  return choice != item::kInitializeConfiguration && choice != item::kReturnToMainMenu;
}

}  // namespace

void Nm2Cnf::utilitiesMenu() {
  for (;;) {
    drawMenu();
    const int choice = menu.readChoice();
    if (choice != 0) runChoice(choice);
  }
}

void Nm2Cnf::drawMenu() {
  if (!menuMessage.empty()) {
    menu.setStatus(menuMessage);
    menuMessage.clear();
  }
  menu.draw();
  if (configurationUsable()) {
    pc.locate(common::sectionItemRow(item::kPasswordProtection), kProtectionColumn);
    pc.print(protectionOn() ? "now ON" : "now OFF");
  }

  if (!configurationUsable() || configurationState == ConfigurationState::NotConfigured) {
    pc.locate(kWarningRow, 1);
    pc.color(colour::kRed, colour::kWhite);
    pc.print(configurationUsable() ? "The program has not been configured: item 4 configures it"
                                   : missingConfiguration(configurationState));
    pc.color(colour::kWhite, colour::kBlack);
  } else if (!menuNote.empty()) {
    pc.locate(kWarningRow, 1);
    pc.print(menuNote);
  }
  menuNote.clear();
  if (configurationUsable()) {
    pc.locate(kDirectoriesRow, 1);
    pc.print("PEOPLE " + shownDirectory(common.peopleDir));
    pc.tab(kFoodColumn);
    pc.print("FOOD " + shownDirectory(common.foodDir));
    pc.locate(kSettingsRow, 1);
    namespace config = formats::config;
    const bool kilograms = installationSettings.weight == config::WeightUnit::Kilograms;
    const bool centimetres = installationSettings.height == config::HeightUnit::Centimetres;
    pc.print(std::string("Weights in ") + (kilograms ? "KG" : "LB") + ", heights in " +
             (centimetres ? "CM" : "IN") + ", weeks start on " +
             common.weekdayName[installationSettings.firstWeekday]);
  }
}

void Nm2Cnf::runChoice(int choice) {
  if (choice == item::kReturnToMainMenu) common::returnToCentralMenu(common);
  if (needsConfiguration(choice) && !configurationUsable()) {
    menuMessage = std::string(missingConfiguration(configurationState));
    return;
  }
  pc.cls();
  common::trapOn(pc, common::KeyTrap::F10);
  switch (choice) {
    case item::kNewYear:
      newYear();
      break;
    case item::kPasswordProtection:
      passwordProtection();
      break;
    case item::kMasterPassword:
      changeMasterPassword();
      break;
    case item::kInitializeConfiguration:
      initializeConfiguration();
      break;
    case item::kStoreConfiguration:
      storeConfiguration();
      break;
    case item::kPersons:
      persons();
      break;
    case item::kDayValues:
      changeDayValues();
      break;
    default:
      break;
  }
}

}  // namespace utilities
