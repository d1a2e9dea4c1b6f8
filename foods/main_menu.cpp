// The food section's menu: the family's section menu, the foods there are
// on rows 17 to 19, and the item chosen run on the food files read anew.
#include <string>
#include <utility>

#include "common/food_files.hpp"
#include "foods/main_menu_texts.hpp"
#include "foods/nm2_fod.hpp"

namespace foods {
namespace {

constexpr int kLineWidth = 79;
constexpr std::size_t kFilesNamed = 2;  // on rows 18 and 19

std::string fitted(std::string text) {
  if (text.size() > kLineWidth) text.resize(kLineWidth);
  return text;
}

std::string plural(std::size_t count, std::string_view one, std::string_view many) {
  return std::to_string(count) + " " + std::string(count == 1 ? one : many);
}

}  // namespace

void Nm2Fod::mainMenu() {
  for (;;) {
    menu.draw();
    showFoodSummary();
    const int choice = menu.readChoice();
    if (choice == item::kReturnToMainMenu) common::returnToCentralMenu(common);
    if (choice != 0) runMenuChoice(choice);
  }
}

void Nm2Fod::showFoodSummary() {
  const std::string directory = common::foodDirectory(common);
  const std::string where = directory.empty() ? "" : " in " + directory;
  pc.locate(common::kSectionFirstFreeRow, 1);
  if (!directory.empty() && !pc.directoryExists(directory)) {
    pc.print(fitted("  The food directory " + directory +
                    " is not there yet; the first food added makes it"));
  } else if (catalogue.files().empty()) {
    pc.print(fitted("  No food files" + where + " yet"));
  } else {
    pc.print(fitted("  " + plural(catalogue.files().size(), "food file", "food files") + " with " +
                    plural(catalogue.foodCount(), "food", "foods") + where));
  }
  // The files that cannot be read: left out, and named.
  const auto& skipped = catalogue.skipped();
  for (std::size_t i = 0; i < skipped.size() && i < kFilesNamed; ++i) {
    pc.locate(common::kSectionFirstFreeRow + 1 + static_cast<int>(i), 1);
    if (i + 1 == kFilesNamed && skipped.size() > kFilesNamed) {
      pc.print(fitted("  and " + plural(skipped.size() - 1, "more file", "more files") +
                      " that cannot be read (item 1 lists them)"));
    } else {
      pc.print(fitted("  Left out: " + common::skippedFileText(skipped[i])));
    }
  }
}

void Nm2Fod::runMenuChoice(int choice) {
  pc.cls();
  common::trapOn(pc, common::KeyTrap::F10);
  common::trapOn(pc, common::KeyTrap::F7);
  readCatalogue();
  switch (choice) {
    case item::kLookAtFile:
      lookAtFoodFile();
      break;
    case item::kFindFood:
      findFood();
      break;
    case item::kAddFood:
      addFood();
      break;
    case item::kChangeFood:
      changeOrRemoveFood();
      break;
    case item::kMoveFoods:
      moveOrCopyFoods();
      break;
    case item::kRecipe:
      enterOrChangeRecipe();
      break;
    case item::kNameFile:
      nameOrRemoveFoodFile();
      break;
    default:
      break;
  }
  common.lastTrappedKey = common::TrappedKey::None;
  menu.setStatus(std::exchange(lastMessage, {}));
}

}  // namespace foods
