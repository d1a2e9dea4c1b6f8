#include "foods/food_form.hpp"

#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "foods/food_screen.hpp"
#include "foods/food_values.hpp"
#include "formats/record_bytes.hpp"

namespace foods {
namespace {

namespace colour = common::colour;
using common::TrappedKey;

// Digits a number field takes: "2147483.64", the largest value with two
// decimals.
constexpr int kTypedNumberLength = 10;
constexpr std::string_view kHelp = "Enter or Down: next   Up: back   F10: done   ESC: leave";
constexpr std::string_view kNotKnown = "not known";

}  // namespace

FoodForm::FoodForm(common::CommonModule& module, formats::food::Food food, FormFields fields,
                   std::string heading)
    : module_(module), food_(std::move(food)), fields_(fields), heading_(std::move(heading)) {}

int FoodForm::lastIndex() const {
  return fields_ == FormFields::All ? kFieldCount - 1 : kServingIndex;
}

bool FoodForm::edit() {
  platform::Pc& pc = module_.pc;
  drawFoodScreen(pc, food_, heading_);
  pc.locate(kFoodHelpRow, 1);
  pc.print(kHelp);
  int index = kNameIndex;
  for (;;) {
    Move move = enterField(index);
    if (move == Move::NextOrDone) move = index == lastIndex() ? Move::Done : Move::Next;
    switch (move) {
      case Move::Back:
        index = index == kNameIndex ? lastIndex() : index - 1;
        break;
      case Move::Next:
        index = index == lastIndex() ? kNameIndex : index + 1;
        break;
      case Move::Done:
        if (const int missing = missingField(); missing >= 0) {
          index = missing;
          break;
        }
        return true;
      case Move::Leave:
        module_.showStatus("Leave without writing? (Y/N)");
        module_.waitForYesNo();
        if (module_.yesNoAnswer == "Y") return false;
        module_.showStatus("");
        break;
      case Move::NextOrDone:
      case Move::Stay:
        break;
    }
  }
}

FoodForm::Move FoodForm::enterField(int index) {
  platform::Pc& pc = module_.pc;
  const ScreenField field = fieldAt(index);
  const bool number = index >= kGramsIndex;
  drawFieldLabel(pc, index, colour::kRed, colour::kCyan);
  printInField(pc, field, "");
  pc.locate(field.row, field.column);

  std::string typed;
  int numberError = 0;
  module_.lastTrappedKey = TrappedKey::None;
  module_.verticalStep = 0;
  module_.inputField(typed, number ? kTypedNumberLength : field.width, number ? 0 : 1,
                     number ? 1 : 0, numberError, "", false);
  const TrappedKey trapped = module_.lastTrappedKey;
  module_.lastTrappedKey = TrappedKey::None;
  module_.verticalStep = 0;
  module_.horizontalStep = 0;

  drawFieldLabel(pc, index, colour::kWhite, colour::kBlack);
  const bool leave = common::key::isKey(typed, common::key::kEscape);
  const bool taken = leave || typed.empty() || take(index, typed, numberError);
  printInField(pc, field, fieldText(index));
  if (leave) return Move::Leave;
  if (!taken) return Move::Stay;
  switch (trapped) {
    case TrappedKey::None:
      return Move::NextOrDone;
    case TrappedKey::Up:
      return Move::Back;
    case TrappedKey::Down:
      return Move::Next;
    case TrappedKey::F10:
      return Move::Done;
    default:
      return Move::Stay;
  }
}

bool FoodForm::take(int index, const std::string& typed, int numberError) {
  if (index == kNameIndex || index == kServingIndex) {
    std::string text = formats::trimBoth(typed);
    if (text.empty()) return true;  // blanks alone keep the field
    (index == kNameIndex ? food_.name : food_.serving) = std::move(text);
    module_.showStatus("");
    return true;
  }
  const TypedNumber value = typedNumber(typed, numberError);
  if (!value.milli) {
    module_.showStatus(value.refusal);
    return false;
  }
  if (index == kGramsIndex) {
    food_.gramsMilli = *value.milli;
  } else {
    food_.values[index - kFirstValueIndex + kFirstValueField] = *value.milli;
  }
  module_.showStatus("");
  return true;
}

std::string FoodForm::fieldText(int index) const {
  switch (index) {
    case kNameIndex:
      return food_.name;
    case kServingIndex:
      return food_.serving;
    case kGramsIndex:
      return food_.gramsMilli == 0 ? std::string(kNotKnown) : milliText(food_.gramsMilli);
    default:
      return milliText(food_.values[index - kFirstValueIndex + kFirstValueField]);
  }
}

int FoodForm::missingField() {
  if (food_.name.empty()) {
    module_.showStatus("A food needs a name");
    return kNameIndex;
  }
  if (food_.serving.empty()) {
    module_.showStatus("A food needs a serving, such as 1 cup, 1 slice or 100 g");
    return kServingIndex;
  }
  return -1;
}

}  // namespace foods
