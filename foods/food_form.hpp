// The form that takes a food in on the food screen, with the family's table
// of input fields: the name, the serving, its weight in grams and the 21
// values of one serving, typed as they stand on a label. Enter alone keeps
// a field as it is; a value that does not fit is refused where it is typed,
// with the reason on row 24. Enter and Down go to the next field, Up back,
// F10 takes the food as it stands; ESC leaves it.
#pragma once

#include <string>

#include "common/common_module.hpp"
#include "formats/food_file.hpp"

namespace foods {

enum class FormFields {
  All,    // the texts, the grams and the values
  Texts,  // the name and the serving only (a recipe's values are computed)
};

class FoodForm {
 public:
  FoodForm(common::CommonModule& module, formats::food::Food food, FormFields fields,
           std::string heading);

  // From the first field until the person takes the food (true) or leaves
  // it (false). A food is taken only with a name and a serving.
  bool edit();
  const formats::food::Food& food() const { return food_; }

 private:
  common::CommonModule& module_;
  formats::food::Food food_;
  FormFields fields_;
  std::string heading_;
};

}  // namespace foods
