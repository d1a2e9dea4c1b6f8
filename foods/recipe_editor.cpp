#include "foods/recipe_editor.hpp"

#include <algorithm>

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "foods/food_values.hpp"
#include "formats/food_file.hpp"

namespace foods {
namespace {

namespace colour = common::colour;
namespace food = formats::food;
using common::TrappedKey;

constexpr int kHeadingRow = 1;
constexpr int kNameRow = 2;
constexpr int kServingRow = 3;
constexpr int kColumnsRow = 5;
constexpr int kFirstIngredientRow = 6;
constexpr int kPageRow = 18;
constexpr int kPerServingRow = 19;
constexpr std::size_t kPerServingIndent = 13;  // under the first value
constexpr int kCommandRow = 21;
constexpr int kAmountColumn = 6;
constexpr int kIngredientColumn = 31;
constexpr std::size_t kLineWidth = 79;

constexpr std::string_view kCommands1 =
    "A add  R remove  C change an amount  S servings  N name and serving";
constexpr std::string_view kCommands2 =
    "V values of one serving   F10 write the recipe   ESC leave";
constexpr std::string_view kF10 = "F10";

std::string fitted(std::string text, std::size_t width = kLineWidth) {
  if (text.size() > width) text.resize(width);
  return text;
}

void printRow(platform::Pc& pc, int row, const std::string& text) {
  pc.locate(row, 1);
  std::string line = fitted(text);
  line.resize(kLineWidth, ' ');
  pc.print(line);
}

std::string amountText(const food::Ingredient& ingredient, const nutrition::Food* food) {
  if (ingredient.unit == food::AmountUnit::Grams) return milliText(ingredient.amountMilli) + " g";
  std::string text = milliText(ingredient.amountMilli) + " x ";
  return text + (food != nullptr ? food->serving : "serving");
}

// "  2  150 g                    Blueberries, raw"
std::string numberedRow(int number, const std::string& amount, const std::string& name) {
  std::string row = std::to_string(number);
  row.insert(0, 3 - std::min<std::size_t>(3, row.size()), ' ');
  row.resize(kAmountColumn - 1, ' ');
  row += fitted(amount, kIngredientColumn - kAmountColumn - 1);
  row.resize(kIngredientColumn - 1, ' ');
  return row + name;
}

}  // namespace

RecipeEditor::RecipeEditor(Nm2Fod& program, nutrition::Food recipe, RecipeTarget target)
    : program_(program),
      common_(program.common),
      pc_(program.pc),
      recipe_(std::move(recipe)),
      seen_(recipe_),
      target_(std::move(target)) {}

void RecipeEditor::run() {
  common::trapOn(pc_, common::KeyTrap::PgUp);
  common::trapOn(pc_, common::KeyTrap::PgDn);
  common::trapOn(pc_, common::KeyTrap::F10);
  for (;;) {
    draw();
    const std::string key = readKey();
    status_.clear();
    if (key == kF10) {
      if (write()) return;
    } else if (common::key::isKey(key, common::key::kEscape)) {
      if (mayLeave()) return;
    } else if (key == "A") {
      addIngredient();
    } else if (key == "R") {
      removeIngredient();
    } else if (key == "C") {
      changeAmount();
    } else if (key == "S") {
      changeServings();
    } else if (key == "N") {
      changeTexts();
    } else if (key == "V") {
      showValues();
    }
  }
}

void RecipeEditor::draw() {
  computed_ = nutrition::computeRecipe(recipe_, program_.catalogue);
  colour::setColours(pc_, {colour::kWhite, colour::kBlack});
  pc_.cls();
  pc_.locate(kHeadingRow, 1);
  pc_.color(colour::kWhite, colour::kBlue);
  const std::string fileName = food::fileName(target_.fileNumber);
  pc_.print(fitted((target_.place ? "RECIPE IN " : "NEW RECIPE FOR ") + fileName));
  pc_.color(colour::kWhite, colour::kBlack);
  printRow(pc_, kNameRow, recipe_.name);
  const bool one = recipe_.servingsMadeMilli == formats::kMilliPerUnit;
  std::string serving = "Serving: " + recipe_.serving + "   Makes " +
                        milliText(recipe_.servingsMadeMilli) + (one ? " serving" : " servings");
  if (computed_.ok() && computed_.gramsMilli > 0) {
    serving += "   One weighs " + milliText(computed_.gramsMilli) + " g";
  }
  printRow(pc_, kServingRow, serving);
  printRow(pc_, kColumnsRow, " No. Amount                   Ingredient");
  drawIngredients();
  drawPerServing();
  printRow(pc_, kCommandRow, std::string(kCommands1));
  printRow(pc_, kCommandRow + 1, std::string(kCommands2));
  common_.showStatus(status_);
}

void RecipeEditor::drawIngredients() {
  const int count = static_cast<int>(recipe_.ingredients.size());
  const int pages = std::max(1, (count + kIngredientRows - 1) / kIngredientRows);
  page_ = std::clamp(page_, 0, pages - 1);
  for (int row = 0; row < kIngredientRows; ++row) {
    const int number = page_ * kIngredientRows + row + 1;
    printRow(pc_, kFirstIngredientRow + row, number <= count ? ingredientRow(number) : "");
  }
  if (count == 0) printRow(pc_, kFirstIngredientRow, "     No ingredients yet: A adds one");
  if (pages > 1) {
    printRow(pc_, kPageRow,
             "     Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages) +
                 " (PgUp, PgDn)");
  }
}

std::string RecipeEditor::ingredientRow(int number) const {
  const food::Ingredient& ingredient = recipe_.ingredients[static_cast<std::size_t>(number - 1)];
  const nutrition::Food* food = program_.catalogue.foodNumbered(ingredient.foodNumber);
  return numberedRow(
      number, amountText(ingredient, food),
      food != nullptr ? food->name
                      : "(food " + std::to_string(ingredient.foodNumber) + " is no longer there)");
}

void RecipeEditor::drawPendingIngredient(const nutrition::Food& ingredient) {
  const int number = static_cast<int>(recipe_.ingredients.size()) + 1;
  printRow(pc_, kFirstIngredientRow + (number - 1) % kIngredientRows,
           numberedRow(number, "(its amount below)", ingredient.name));
}

void RecipeEditor::drawPerServing() {
  pc_.locate(kPerServingRow, 1);
  if (!computed_.ok()) {
    pc_.color(colour::kRed, colour::kBlack);
    pc_.print(fitted("Not computed: " + nutrition::faultText(computed_.faults.front())));
    pc_.color(colour::kWhite, colour::kBlack);
    return;
  }
  // Two rows, so that every value shows whatever its digits: calories and
  // protein, then fat and carbohydrates under them.
  const auto& values = computed_.perServing;
  pc_.print(fitted("One serving: " + milliText(values[formats::kCaloriesEatenField]) +
                   " calories, " + milliText(values[formats::kFirstNutrientField]) +
                   " g protein,"));
  pc_.locate(kPerServingRow + 1, 1);
  pc_.print(fitted(std::string(kPerServingIndent, ' ') +
                   milliText(values[formats::kFirstNutrientField + 1]) + " g fat, " +
                   milliText(values[formats::kFirstNutrientField + 6]) + " g carbohydrates"));
}

std::string RecipeEditor::readKey() {
  for (;;) {
    std::string key = pc_.inkey();
    const TrappedKey trapped = common_.lastTrappedKey;
    common_.lastTrappedKey = TrappedKey::None;
    common_.verticalStep = 0;
    common_.horizontalStep = 0;
    if (trapped == TrappedKey::F10) return std::string(kF10);
    if (trapped == TrappedKey::PgUp || trapped == TrappedKey::PgDn) {
      page_ += trapped == TrappedKey::PgDn ? 1 : -1;
      drawIngredients();
    }
    if (key.empty()) continue;
    if (common::key::isKey(key, common::key::kCtrlC)) pc_.end();
    common::key::upperCaseFirst(key);
    return key;
  }
}

void RecipeEditor::say(const std::string& message) {
  status_ = fitted(message);
}

}  // namespace foods
