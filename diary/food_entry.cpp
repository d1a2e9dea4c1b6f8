// Menu item 3, the foods eaten: a food found by part of its name across
// all food files, or picked from a food file, with the common food picking,
// then its amount; each food is added to the day at once, and the item
// goes on with the next food until Escape.
#include "common/food_files.hpp"
#include "common/food_picking.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

constexpr std::string_view kTitle = "Put In Foods Eaten";
constexpr int kFoodRow = 7;
constexpr int kFoodColumn = 8;
constexpr int kFoodNameLength = 40;

// The first food file left out, and how many more there are.
std::string skippedFilesText(const nutrition::FoodCatalogue& catalogue) {
  const auto& skipped = catalogue.skipped();
  if (skipped.empty()) return {};
  std::string text = common::skippedFileText(skipped.front()) + ": it is left out";
  if (skipped.size() > 1) text += " (and " + std::to_string(skipped.size() - 1) + " more)";
  return text;
}

}  // namespace

void Nm2Din::addFoods() {
  if (!dayCanBeChanged()) return;
  const nutrition::FoodCatalogue catalogue = common::readFoodFiles(common);
  std::string message = skippedFilesText(catalogue);
  if (catalogue.foodCount() == 0) {
    drawItemHeading(kTitle);
    showMessageAndWait(message.empty() ? "There are no foods in " + common.foodDir +
                                             ": put them in with NUMO's item 3"
                                       : message);
    return;
  }
  for (;;) {
    drawItemHeading(kTitle);
    pc.locate(4, 1);
    pc.print(" Type part of a food's name (\"oat\") and Enter; Enter alone lists the food files.");
    pc.locate(5, 1);
    pc.print(" Esc returns to the menu.");
    pc.locate(kFoodRow, 1);
    pc.print(" Food:");
    if (!message.empty()) showMessage(message);
    const auto typed = askText(kFoodRow, kFoodColumn, kFoodNameLength);
    if (!typed) return;
    message.clear();
    const auto food = chooseFood(catalogue, *typed);
    if (food) message = addFoodAmount(*food);
  }
}

std::optional<formats::food::Food> Nm2Din::chooseFood(const nutrition::FoodCatalogue& catalogue,
                                                      std::string typed) {
  const std::optional<nutrition::FoodPlace> place =
      typed.empty() ? common::pickFoodFromFiles(common, catalogue, kTitle)
                    : common::findFoodByName(common, catalogue, kTitle, typed);
  if (!place) return std::nullopt;
  return *catalogue.food(*place);
}

}  // namespace diary
