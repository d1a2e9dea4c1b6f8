// Menu item 3, the foods eaten: a food found by part of its name across
// all food files, or picked from a food file, then its amount; each food
// is added to the day at once, and the item goes on with the next food
// until Escape.
#include "diary/food_files.hpp"
#include "diary/nm2_din.hpp"

namespace diary {
namespace {

constexpr std::string_view kTitle = "Put In Foods Eaten";
constexpr int kFoodRow = 7;
constexpr int kFoodColumn = 8;
constexpr int kFoodNameLength = 40;

// The first problem, and how many more there are.
std::string problemsText(const std::vector<std::string>& problems) {
  if (problems.empty()) return {};
  std::string text = problems.front();
  if (problems.size() > 1) text += " (and " + std::to_string(problems.size() - 1) + " more)";
  return text;
}

}  // namespace

void Nm2Din::addFoods() {
  if (!dayCanBeChanged()) return;
  const FoodFilesRead read = readFoodFiles(common, common.foodDir);
  if (read.catalogue.foodCount() == 0) {
    drawItemHeading(kTitle);
    showMessageAndWait(read.problems.empty() ? "There are no foods in " + common.foodDir +
                                                   ": put them in with NUMO's item 3"
                                             : problemsText(read.problems));
    return;
  }
  nutrition::FoodSearch search(read.catalogue);
  std::string message = problemsText(read.problems);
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
    const auto food = chooseFood(read.catalogue, search, *typed, message);
    if (food) message = addFoodAmount(*food);
  }
}

}  // namespace diary
