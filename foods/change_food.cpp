// Item 4: a food changed (its texts and values; a recipe in the recipe
// editor) or removed.
#include <string>

#include "common/food_picking.hpp"
#include "common/letter_choices.hpp"
#include "foods/food_edits.hpp"
#include "foods/food_form.hpp"
#include "foods/nm2_fod.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr std::size_t kNameInMessage = 40;
constexpr int kWarningRow = 23;
constexpr std::size_t kLineWidth = 79;

std::string shortName(const nutrition::Food& food) {
  return food.name.substr(0, kNameInMessage);
}

}  // namespace

void Nm2Fod::changeOrRemoveFood() {
  const auto place = common::pickFood(common, catalogue, "Change or remove which food?");
  if (!place) return;
  drawFood(*place);
  common.showStatus("C change it, R remove it, ESC leaves");
  const char letter = common::waitForLetter(common, "CR");
  if (letter == 'C') {
    if (catalogue.food(*place)->isRecipe) {
      editRecipe(place, place->file, "");
    } else {
      changeFood(*place);
    }
  } else if (letter == 'R') {
    removeFood(*place);
  }
}

void Nm2Fod::changeFood(nutrition::FoodPlace place) {
  const nutrition::Food seen = *catalogue.food(place);
  FoodForm form(
      common, seen, FormFields::All,
      "CHANGE A FOOD IN " + food::fileName(place.file) + "  " + catalogue.file(place.file)->title);
  for (;;) {
    if (!form.edit()) {
      lastMessage = "Nothing was changed";
      return;
    }
    if (form.food() == seen) {
      lastMessage = "Nothing was changed";
      return;
    }
    if (confirm("Write the changed " + shortName(form.food()) + "?")) break;
  }
  writeChange(replaceFoodEdit(place, seen, form.food()), shortName(form.food()) + " is changed");
}

void Nm2Fod::removeFood(nutrition::FoodPlace place) {
  const nutrition::Food seen = *catalogue.food(place);
  // A recipe that uses the food keeps the values it has.
  const auto users = recipesUsing(catalogue, seen.number);
  if (!users.empty()) {
    pc.locate(kWarningRow, 1);
    const std::string note =
        users.size() == 1
            ? "It is an ingredient of the recipe " + users.front() + ", which keeps its values"
            : "It is an ingredient of " + std::to_string(users.size()) +
                  " recipes, which keep their values";
    pc.print(note.substr(0, kLineWidth));
  }
  if (!confirm("Remove " + shortName(seen) + " from " + food::fileName(place.file) + "?")) {
    lastMessage = "Nothing was removed";
    return;
  }
  writeChange(removeFoodEdit(place, seen),
              shortName(seen) + " is removed from " + food::fileName(place.file));
}

}  // namespace foods
