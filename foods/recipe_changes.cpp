// What the recipe editor does to its recipe: ingredients added, removed
// and their amounts changed, the servings it makes, its name and serving,
// and the recipe written.
#include <algorithm>

#include "common/comma_hint.hpp"
#include "common/food_picking.hpp"
#include "common/key_codes.hpp"
#include "common/letter_choices.hpp"
#include "foods/food_edits.hpp"
#include "foods/food_form.hpp"
#include "foods/food_screen.hpp"
#include "foods/food_values.hpp"
#include "foods/recipe_editor.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace food = formats::food;

constexpr int kRefusalRow = 23;
constexpr std::size_t kLineWidth = 79;
constexpr int kTypedNumberLength = 10;
constexpr std::size_t kNameInMessage = 40;

}  // namespace

void RecipeEditor::addIngredient() {
  if (static_cast<int>(recipe_.ingredients.size()) >= food::kMaxIngredients) {
    say("A recipe holds at most 99 ingredients");
    return;
  }
  const nutrition::FoodCatalogue& catalogue = program_.catalogue;
  const auto place = common::pickFood(common_, catalogue, "An ingredient of " + recipe_.name);
  if (!place) return;
  const nutrition::Food& ingredient = *catalogue.food(*place);
  const bool itself =
      target_.place && (ingredient.number == recipe_.number ||
                        nutrition::wouldHoldItself(catalogue, recipe_.number, ingredient.number));
  if (itself) {
    say(ingredient.name.substr(0, kNameInMessage) + " holds this recipe: it cannot be in it");
    return;
  }
  // The food picked stands in its row to come while its amount is asked.
  const int count = static_cast<int>(recipe_.ingredients.size());
  page_ = count / kIngredientRows;
  draw();
  drawPendingIngredient(ingredient);
  const auto amount = askAmount(ingredient);
  if (!amount) return;
  recipe_.ingredients.push_back({ingredient.number, amount->milli, amount->unit});
  changed_ = true;
}

void RecipeEditor::removeIngredient() {
  const auto number = askIngredient("Remove ingredient number: ");
  if (!number) return;
  recipe_.ingredients.erase(recipe_.ingredients.begin() + (*number - 1));
  changed_ = true;
}

void RecipeEditor::changeAmount() {
  const auto number = askIngredient("Change the amount of ingredient number: ");
  if (!number) return;
  food::Ingredient& ingredient = recipe_.ingredients[static_cast<std::size_t>(*number - 1)];
  const nutrition::Food* food = program_.catalogue.foodNumbered(ingredient.foodNumber);
  if (food == nullptr) {
    say("That food is no longer there: remove it, and add another");
    return;
  }
  const auto amount = askAmount(*food);
  if (!amount) return;
  ingredient.amountMilli = amount->milli;
  ingredient.unit = amount->unit;
  changed_ = true;
}

void RecipeEditor::changeServings() {
  const auto servings = askNumber("Servings the recipe makes: ");
  if (!servings) return;
  recipe_.servingsMadeMilli = *servings;
  changed_ = true;
}

void RecipeEditor::changeTexts() {
  FoodForm form(common_, recipe_, FormFields::Texts, "NAME AND SERVING OF THE RECIPE");
  if (!form.edit()) return;
  changed_ = changed_ || form.food().name != recipe_.name || form.food().serving != recipe_.serving;
  recipe_.name = form.food().name;
  recipe_.serving = form.food().serving;
}

void RecipeEditor::showValues() {
  if (!computed_.ok()) {
    say("Not computed: " + nutrition::faultText(computed_.faults.front()));
    return;
  }
  drawFoodScreen(pc_, nutrition::withComputedValues(recipe_, computed_),
                 "THE RECIPE AS IT STANDS: ONE SERVING");
  common_.showStatus(" PRESS ANY KEY");
  common_.waitForKey();
}

bool RecipeEditor::write() {
  if (recipe_.ingredients.empty()) {
    say("A recipe needs an ingredient: A adds one");
    return false;
  }
  if (!computed_.ok()) {
    say("Not written: " + nutrition::faultText(computed_.faults.front()));
    return false;
  }
  const nutrition::Food written = nutrition::withComputedValues(recipe_, computed_);
  const std::string name = written.name.substr(0, kNameInMessage);
  const std::string fileName = food::fileName(target_.fileNumber);
  if (target_.place) {
    program_.writeChange(replaceFoodEdit(*target_.place, seen_, written), name + " is written");
  } else {
    program_.writeChange(addFoodEdit(target_.fileNumber, target_.newFileTitle, written),
                         name + " is added to " + fileName);
  }
  // A refused or failed write goes back to the menu as well, with nothing
  // changed: the files are not as the recipe was begun on.
  return true;
}

bool RecipeEditor::mayLeave() {
  if (!changed_ && target_.place) {
    program_.lastMessage = "Nothing was changed";
    return true;
  }
  common_.showStatus("Leave without writing the recipe? (Y/N)");
  common_.waitForYesNo();
  if (common_.yesNoAnswer != "Y") return false;
  program_.lastMessage = "The recipe was not written";
  return true;
}

std::optional<std::int64_t> RecipeEditor::askNumber(const std::string& prompt) {
  // Row 24 holds the prompt and the field: a comma is answered on the
  // editor's message row above.
  const common::CommaHintOn commaHint(common_, kRefusalRow);
  for (;;) {
    common_.showStatus(prompt);
    std::string typed;
    int numberError = 0;
    common_.lastTrappedKey = common::TrappedKey::None;
    common_.inputField(typed, kTypedNumberLength, 0, 1, numberError, "", false);
    const bool trapped = common_.lastTrappedKey != common::TrappedKey::None;
    common_.lastTrappedKey = common::TrappedKey::None;
    common_.verticalStep = 0;
    common_.horizontalStep = 0;
    if (trapped) continue;
    pc_.locate(kRefusalRow, 1);
    pc_.print(std::string(kLineWidth, ' '));
    if (typed.empty() || common::key::isKey(typed, common::key::kEscape)) return std::nullopt;
    const TypedNumber number = typedNumber(typed, numberError, food::kLargestMilli, false);
    if (number.milli) return number.milli;
    pc_.locate(kRefusalRow, 1);
    pc_.print(number.refusal);
  }
}

std::optional<int> RecipeEditor::askIngredient(const std::string& prompt) {
  const int count = static_cast<int>(recipe_.ingredients.size());
  if (count == 0) {
    say("The recipe has no ingredients yet");
    return std::nullopt;
  }
  const auto milli = askNumber(prompt);
  if (!milli) return std::nullopt;
  if (*milli % formats::kMilliPerUnit != 0 || *milli / formats::kMilliPerUnit > count) {
    say("The ingredients are numbered 1 to " + std::to_string(count));
    return std::nullopt;
  }
  return static_cast<int>(*milli / formats::kMilliPerUnit);
}

std::optional<nutrition::Amount> RecipeEditor::askAmount(const nutrition::Food& ingredient) {
  food::AmountUnit unit = food::AmountUnit::Servings;
  // Grams only of a food whose serving's weight is known.
  if (ingredient.gramsMilli > 0) {
    common_.showStatus("In Servings (" + ingredient.serving.substr(0, kNameInMessage) +
                       ") or in Grams?  ESC leaves");
    const char letter = common::waitForLetter(common_, "SG");
    if (letter == common::key::kEscape) return std::nullopt;
    if (letter == 'G') unit = food::AmountUnit::Grams;
  }
  const std::string prompt =
      unit == food::AmountUnit::Grams
          ? std::string("Grams of it: ")
          : "Servings of it (" + ingredient.serving.substr(0, kNameInMessage) + "): ";
  const auto milli = askNumber(prompt);
  if (!milli) return std::nullopt;
  return nutrition::Amount{*milli, unit};
}

}  // namespace foods
