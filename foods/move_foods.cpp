// Item 5: foods moved or copied from one file to another, one after the
// other, each written at once (a move writes both files together).
#include "common/food_picking.hpp"
#include "common/key_codes.hpp"
#include "common/letter_choices.hpp"
#include "foods/food_edits.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr int kHeadingRow = 4;
constexpr std::size_t kNameInMessage = 40;

}  // namespace

void Nm2Fod::moveOrCopyFoods() {
  pc.cls();
  pc.locate(kHeadingRow, 1);
  pc.print("Move or copy foods to another file");
  common::drawLetterChoices(pc, kHeadingRow + 2,
                            {{'M', "move foods (they leave the file they are in)"},
                             {'C', "copy foods (a copy is a food of its own)"}});
  common.showStatus("Move or Copy?  ESC leaves");
  const char letter = common::waitForLetter(common, "MC");
  if (letter == common::key::kEscape) return;
  const bool copy = letter == 'C';
  const std::string verb = copy ? "Copy" : "Move";

  const int from = common::pickFoodFile(common, catalogue, verb + " foods from which file?",
                                        common::FileChoice::WithFoods);
  if (from == 0) return;
  std::string status;
  for (;;) {
    const int to = common::pickFoodFile(
        common, catalogue, verb + " the foods of " + food::fileName(from) + " to which file?",
        common::FileChoice::ReadableOrFree, status);
    if (to == 0) return;
    if (to == from) {
      status = "The foods are in " + food::fileName(from) + " already";
      continue;
    }
    std::string newTitle;
    if (catalogue.file(to) == nullptr) {
      const auto title = askFileTitle(food::fileName(to) + " is a new food file", "");
      if (!title) return;
      newTitle = *title;
    }
    moveFoods(copy, from, to, newTitle);
    return;
  }
}

void Nm2Fod::moveFoods(bool copy, int from, int to, const std::string& newTitle) {
  std::optional<std::string> title;
  if (!newTitle.empty()) title = newTitle;
  const std::string heading = std::string(copy ? "Copy" : "Move") + " which food to " +
                              food::fileName(to) + "?  ESC when done";
  std::string status;
  for (;;) {
    const nutrition::FoodFile* source = catalogue.file(from);
    if (source == nullptr || source->foods.empty()) break;
    const auto index = common::pickFoodInFile(common, *source, heading, status);
    if (!index) break;
    const nutrition::FoodPlace place{from, *index};
    const nutrition::Food seen = *catalogue.food(place);
    const std::string done = seen.name.substr(0, kNameInMessage) +
                             (copy ? " is copied to " : " is moved to ") + food::fileName(to);
    if (!writeChange(moveFoodEdit(place, seen, to, title, copy), done)) return;
    // The file is there now; the next food goes in beside this one.
    title.reset();
    status = std::exchange(lastMessage, {});
  }
  lastMessage = status;
}

}  // namespace foods
