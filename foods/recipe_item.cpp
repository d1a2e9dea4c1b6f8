// Item 6: a new recipe (its file, name and serving, the servings it makes,
// then its ingredients in the recipe editor), or a recipe changed.
#include "common/food_picking.hpp"
#include "common/letter_choices.hpp"
#include "foods/food_form.hpp"
#include "foods/nm2_fod.hpp"
#include "foods/recipe_editor.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr int kHeadingRow = 4;
constexpr std::size_t kNameInMessage = 40;
constexpr std::string_view kDefaultServing = "1 serving";

}  // namespace

void Nm2Fod::enterOrChangeRecipe() {
  pc.cls();
  pc.locate(kHeadingRow, 1);
  pc.print("Recipes: foods whose values come from their ingredients");
  common::drawLetterChoices(pc, kHeadingRow + 2,
                            {{'N', "enter a new recipe"}, {'C', "change a recipe"}});
  common.showStatus("New recipe or Change one?  ESC leaves");
  const char letter = common::waitForLetter(common, "NC");
  if (letter == 'C') {
    const auto place = common::pickFood(common, catalogue, "Change which recipe?");
    if (!place) return;
    if (!catalogue.food(*place)->isRecipe) {
      lastMessage = catalogue.food(*place)->name.substr(0, kNameInMessage) +
                    " is not a recipe (item 4 changes its values)";
      return;
    }
    editRecipe(place, place->file, "");
    return;
  }
  if (letter != 'N') return;
  const int fileNumber = common::pickFoodFile(
      common, catalogue, "Put the new recipe into which file?", common::FileChoice::ReadableOrFree);
  if (fileNumber == 0) return;
  std::string newTitle;
  if (const nutrition::FoodFile* file = catalogue.file(fileNumber)) {
    if (static_cast<int>(file->foods.size()) >= food::kMaxFoodsPerFile) {
      lastMessage = food::fileName(fileNumber) + " holds 99 foods, the most a food file holds";
      return;
    }
  } else {
    const auto title = askFileTitle(food::fileName(fileNumber) + " is a new food file", "");
    if (!title) return;
    newTitle = *title;
  }
  editRecipe(std::nullopt, fileNumber, newTitle);
}

void Nm2Fod::editRecipe(std::optional<nutrition::FoodPlace> place, int fileNumber,
                        const std::string& newFileTitle) {
  RecipeTarget target{place, fileNumber, std::nullopt};
  if (!newFileTitle.empty()) target.newFileTitle = newFileTitle;
  if (place) {
    RecipeEditor(*this, *catalogue.food(*place), target).run();
    return;
  }
  // A new recipe: its name and serving first, and one serving made.
  nutrition::Food recipe;
  recipe.isRecipe = true;
  recipe.serving = std::string(kDefaultServing);
  recipe.servingsMadeMilli = formats::kMilliPerUnit;
  FoodForm form(common, recipe, FormFields::Texts,
                "NEW RECIPE FOR " + food::fileName(fileNumber) + ": ITS NAME AND SERVING");
  if (!form.edit()) {
    lastMessage = "Nothing was added";
    return;
  }
  RecipeEditor(*this, form.food(), target).run();
}

}  // namespace foods
