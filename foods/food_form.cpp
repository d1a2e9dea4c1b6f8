#include "foods/food_form.hpp"

#include <vector>

#include "common/field_table.hpp"
#include "foods/food_screen.hpp"
#include "foods/food_values.hpp"
#include "formats/record_bytes.hpp"

namespace foods {
namespace {

// Digits a number field takes: "2147483.64", the largest value with two
// decimals.
constexpr int kTypedNumberLength = 10;
constexpr std::string_view kNotKnown = "not known";
// The texts are typed on their first row; what is longer runs on and is
// kept whole (the food screen shows all of it).
constexpr int kScreenColumns = 80;

std::string textWidthRefusal(std::size_t width) {
  return "At most " + std::to_string(width) + " characters";
}

// The fields of the form, each where the food screen shows its value.
std::vector<common::TableField> formFields(const formats::food::Food& food, FormFields which) {
  std::vector<common::TableField> fields;
  const int count = which == FormFields::All ? kFieldCount : kServingIndex + 1;
  for (int index = 0; index < count; ++index) {
    const ScreenField place = fieldAt(index);
    common::TableField field;
    field.row = place.row;
    field.labelColumn = place.labelColumn;
    field.valueColumn = place.column;
    field.number = index >= kGramsIndex;
    field.width = field.number ? kTypedNumberLength : kScreenColumns - place.column;
    field.label = fieldLabel(index);
    switch (index) {
      case kNameIndex:
        field.value = food.name;
        break;
      case kServingIndex:
        field.value = food.serving;
        break;
      case kGramsIndex:
        field.value = food.gramsMilli == 0 ? std::string(kNotKnown) : milliText(food.gramsMilli);
        break;
      default:
        field.value = milliText(food.values[index - kFirstValueIndex + kFirstValueField]);
        break;
    }
    fields.push_back(std::move(field));
  }
  return fields;
}

}  // namespace

FoodForm::FoodForm(common::CommonModule& module, formats::food::Food food, FormFields fields,
                   std::string heading)
    : module_(module), food_(std::move(food)), fields_(fields), heading_(std::move(heading)) {}

bool FoodForm::edit() {
  platform::Pc& pc = module_.pc;
  drawFoodScreen(pc, food_, heading_);
  // The texts are shown on their first row only, as the table keeps them.
  printInField(pc, nameField(), "");
  printInField(pc, servingField(), "");
  std::vector<common::TableField> fields = formFields(food_, fields_);
  formats::food::Food typed = food_;
  // Each value typed is put into the food as it is accepted, in the form the
  // field then shows.
  const common::FieldCheck check = [&](std::size_t index,
                                       std::string& text) -> std::optional<std::string> {
    const int field = static_cast<int>(index);
    if (field == kNameIndex || field == kServingIndex) {
      const std::size_t width =
          field == kNameIndex ? formats::food::kNameWidth : formats::food::kServingWidth;
      text = formats::trimBoth(text);
      if (text.size() > width) return textWidthRefusal(width);
      (field == kNameIndex ? typed.name : typed.serving) = text;
      return std::nullopt;
    }
    const TypedNumber number = typedNumber(text, 0);
    if (!number.milli) return number.refusal;
    if (field == kGramsIndex) {
      typed.gramsMilli = *number.milli;
      text = typed.gramsMilli == 0 ? std::string(kNotKnown) : milliText(typed.gramsMilli);
    } else {
      typed.values[field - kFirstValueIndex + kFirstValueField] = *number.milli;
      text = milliText(*number.milli);
    }
    return std::nullopt;
  };
  std::size_t first = kNameIndex;
  for (;;) {
    if (common::editFieldTable(module_, fields, check, first) == common::TableEnd::Left) {
      return false;
    }
    if (typed.name.empty()) {
      module_.showStatus("A food needs a name");
      first = kNameIndex;
    } else if (typed.serving.empty()) {
      module_.showStatus("A food needs a serving, such as 1 cup, 1 slice or 100 g");
      first = kServingIndex;
    } else {
      food_ = std::move(typed);
      return true;
    }
  }
}

}  // namespace foods
