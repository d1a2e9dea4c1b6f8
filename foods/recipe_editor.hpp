// The recipe editor: a recipe's ingredients with their amounts, the
// servings it makes and its name and serving, with the values of one
// serving computed from the ingredients as they are now and shown as the
// recipe changes. F10 writes the recipe (with every recipe that uses it
// computed anew); ESC leaves without writing.
#pragma once

#include <optional>
#include <string>

#include "foods/nm2_fod.hpp"
#include "nutrition/food_amounts.hpp"
#include "nutrition/recipes.hpp"

namespace foods {

// Where the recipe is written: in place of the recipe the person chose, or
// as a new food of a file (a new file with its title).
struct RecipeTarget {
  std::optional<nutrition::FoodPlace> place;
  int fileNumber = 0;
  std::optional<std::string> newFileTitle;
};

class RecipeEditor {
 public:
  static constexpr int kIngredientRows = 12;  // on one page of the editor

  RecipeEditor(Nm2Fod& program, nutrition::Food recipe, RecipeTarget target);

  // Until the recipe is written or left; program.lastMessage tells which.
  void run();

 private:
  void draw();
  void drawIngredients();
  void drawPerServing();
  std::string ingredientRow(int number) const;
  // The row of an ingredient picked whose amount is still to come.
  void drawPendingIngredient(const nutrition::Food& ingredient);
  // A key, or "F10"; PgUp and PgDn turn the ingredient pages here.
  std::string readKey();

  void addIngredient();
  void removeIngredient();
  void changeAmount();
  void changeServings();
  void changeTexts();
  void showValues();
  // True when the recipe was written.
  bool write();
  // True when the person may leave (nothing changed, or said yes).
  bool mayLeave();

  // A number typed on row 24 after `prompt`; nullopt for ESC or nothing
  // typed. A number that does not fit is refused on row 23 and asked again.
  std::optional<std::int64_t> askNumber(const std::string& prompt);
  // The number of one of the ingredients, from 1.
  std::optional<int> askIngredient(const std::string& prompt);
  std::optional<nutrition::Amount> askAmount(const nutrition::Food& ingredient);
  void say(const std::string& message);

  Nm2Fod& program_;
  common::CommonModule& common_;
  platform::Pc& pc_;
  nutrition::Food recipe_;
  const nutrition::Food seen_;
  RecipeTarget target_;
  nutrition::RecipeValues computed_;
  int page_ = 0;
  bool changed_ = false;
  std::string status_;
};

}  // namespace foods
