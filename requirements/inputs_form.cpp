#include "requirements/inputs_form.hpp"

#include <string>

#include "common/text_colours.hpp"
#include "nutrition/activity_factors.hpp"
#include "nutrition/decimal_text.hpp"
#include "nutrition/input_ranges.hpp"
#include "requirements/screen_parts.hpp"
#include "requirements/typed_inputs.hpp"

namespace requirements {
namespace {

namespace colour = common::colour;
using formats::config::HeightUnit;
using formats::config::WeightUnit;
using nutrition::Sex;

constexpr int kHeadingRow = 3;
constexpr int kNoteRow = 4;
constexpr int kFirstFieldRow = 6;
constexpr int kFieldColumn = 34;
constexpr int kFieldWidth = 8;
constexpr int kExplanationColumn = 44;
constexpr int kLevelListRow = 14;
constexpr int kLevelNumberColumn = 3;
constexpr int kLevelNameColumn = 6;
constexpr int kLevelFactorColumn = 24;
constexpr int kLevelDescriptionColumn = 33;
constexpr int kKeysHintRow = 19;
constexpr int kFieldHintRow = 20;

// What may be typed into each field.
constexpr int kMeasureLength = 6;  // "180.55"
constexpr int kAgeLength = 3;
constexpr int kChoiceLength = 1;

int indexOf(FormField field) {
  return static_cast<int>(field);
}

FormField fieldOfIndex(int index) {
  return static_cast<FormField>(index);
}

std::string labelOf(FormField field, const formats::config::InstallationSettings& units) {
  switch (field) {
    case FormField::Height:
      return units.height == HeightUnit::Inches ? "Height in inches" : "Height in centimetres";
    case FormField::Weight:
      return units.weight == WeightUnit::Pounds ? "Weight in pounds" : "Weight in kilograms";
    case FormField::Age:
      return "Age in years";
    case FormField::Sex:
      return "Sex";
    case FormField::LifeStage:
      return "Pregnant or lactating";
    case FormField::Activity:
      return "Activity level";
    case FormField::Method:
      return "Equation of the resting rate";
  }
  return {};
}

std::string rangeText(nutrition::ShownRange range, const char* unit) {
  return nutrition::decimalText(range.lowest) + " to " + nutrition::decimalText(range.highest) +
         " " + unit;
}

std::string explanationOf(FormField field, const formats::config::InstallationSettings& units) {
  switch (field) {
    case FormField::Height:
      return rangeText(nutrition::heightRange(units.height), nutrition::unitText(units.height));
    case FormField::Weight:
      return rangeText(nutrition::weightRange(units.weight), nutrition::unitText(units.weight));
    case FormField::Age:
      return std::to_string(nutrition::kYoungestAge_years) + " to " +
             std::to_string(nutrition::kOldestAge_years);
    case FormField::Sex:
      return "F female, M male";
    case FormField::LifeStage:
      return "N neither, P pregnant, L lactating";
    case FormField::Activity:
      return "1 to 5, as listed below";
    case FormField::Method:
      return "1 Mifflin-St Jeor, 2 Harris-Benedict";
  }
  return {};
}

}  // namespace

FormValues FormValues::of(const std::optional<nutrition::StoredInputs>& stored) {
  FormValues values;
  if (!stored) {
    return values;
  }
  const nutrition::RequirementInputs& inputs = stored->inputs;
  values.height_cm = inputs.height_cm;
  values.weight_kg = inputs.weight_kg;
  values.age_years = inputs.age_years;
  values.sex = inputs.sex;
  values.lifeStage = inputs.lifeStage;
  values.activity = inputs.activity;
  values.method = inputs.method;
  return values;
}

std::optional<nutrition::RequirementInputs> FormValues::inputs() const {
  if (!height_cm || !weight_kg || !age_years || !sex || !activity) {
    return std::nullopt;
  }
  return nutrition::RequirementInputs{*height_cm, *weight_kg, *age_years, *sex,
                                      lifeStage,  *activity,  method};
}

InputsForm::InputsForm(common::CommonModule& common,
                       const formats::config::InstallationSettings& units, std::string heading,
                       std::string note, FormValues values)
    : common_(common),
      pc_(common.pc),
      units_(units),
      heading_(std::move(heading)),
      note_(std::move(note)),
      values_(values) {}

std::optional<nutrition::RequirementInputs> InputsForm::run() {
  draw();
  FormField field = FormField::Height;
  for (;;) {
    drawFieldHint(field);
    const FieldEntry entry = enterField(common_, specOf(field));
    if (entry.exit == FieldExit::Escape) {
      return std::nullopt;
    }
    const bool typed = !entry.typed.empty() || entry.numberError;
    if (typed && !take(field, entry)) {
      continue;
    }
    drawValue(field);
    if (entry.exit == FieldExit::PadChanged) {
      common_.showKeyboardHints(kSectionHintRows);
    }
    const bool finish = entry.exit == FieldExit::Done ||
                        (entry.exit == FieldExit::Enter && field == FormField::Method);
    if (!finish) {
      field = fieldAfter(field, entry.exit);
      continue;
    }
    std::string refusal;
    if (const auto toMend = fieldToMend(refusal)) {
      showRefusal(common_, refusal);
      field = *toMend;
      continue;
    }
    return values_.inputs();
  }
}

void InputsForm::draw() {
  pc_.color(colour::kWhite, colour::kBlack);
  pc_.cls();
  showTitle(common_);
  pc_.locate(kHeadingRow, 1);
  pc_.print(heading_);
  pc_.locate(kNoteRow, 1);
  pc_.print(note_);

  for (int index = 0; index < kFormFields; ++index) {
    const FormField field = fieldOfIndex(index);
    pc_.locate(kFirstFieldRow + index, 1);
    pc_.print(labelOf(field, units_));
    pc_.locate(kFirstFieldRow + index, kExplanationColumn);
    pc_.print(explanationOf(field, units_));
    drawValue(field);
  }

  // The activity levels with their factors, for the activity field.
  int row = kLevelListRow;
  for (const auto& level : nutrition::kActivityLevels) {
    pc_.locate(row, kLevelNumberColumn);
    pc_.print(std::to_string(activityNumber(level.level)));
    pc_.locate(row, kLevelNameColumn);
    pc_.print(level.name);
    pc_.locate(row, kLevelFactorColumn);
    pc_.print("x " + nutrition::decimalText(level.factor, 3));
    pc_.locate(row, kLevelDescriptionColumn);
    pc_.print(level.description);
    ++row;
  }

  pc_.locate(kKeysHintRow, 1);
  pc_.print("Up and Down move between the values, F10 computes, ESC leaves without writing");
  common_.showKeyboardHints(kSectionHintRows);
  clearStatus(common_);
}

void InputsForm::drawValue(FormField field) {
  colour::setColours(pc_, {colour::kWhite, colour::kBlack});
  const FieldSpec spec = specOf(field);
  pc_.locate(spec.row, spec.column);
  pc_.print(std::string(static_cast<std::size_t>(spec.width), ' '));
  pc_.locate(spec.row, spec.column);
  pc_.print(valueText(field));
}

void InputsForm::drawFieldHint(FormField field) {
  blankRow(pc_, kFieldHintRow);
  const std::string value = valueText(field);
  if (value.empty()) {
    pc_.print("Type the value and press Enter");
  } else {
    pc_.print("Enter keeps " + value + ", or type another value");
  }
}

FieldSpec InputsForm::specOf(FormField field) const {
  FieldSpec spec;
  spec.row = kFirstFieldRow + indexOf(field);
  spec.column = kFieldColumn;
  spec.width = kFieldWidth;
  switch (field) {
    case FormField::Height:
    case FormField::Weight:
      spec.maxLength = kMeasureLength;
      spec.numbers = true;
      break;
    case FormField::Age:
      spec.maxLength = kAgeLength;
      spec.numbers = true;
      break;
    case FormField::Activity:
    case FormField::Method:
      spec.maxLength = kChoiceLength;
      spec.numbers = true;
      break;
    case FormField::Sex:
    case FormField::LifeStage:
      spec.maxLength = kChoiceLength;
      spec.numbers = false;
      break;
  }
  return spec;
}

bool InputsForm::take(FormField field, const FieldEntry& entry) {
  std::string refusal;
  switch (field) {
    case FormField::Height: {
      const auto height = heightOfTyped(entry.typed, entry.numberError, units_.height);
      if (height.value) {
        values_.height_cm = height.value;
      }
      refusal = height.refusal;
      break;
    }
    case FormField::Weight: {
      const auto weight = weightOfTyped(entry.typed, entry.numberError, units_.weight);
      if (weight.value) {
        values_.weight_kg = weight.value;
      }
      refusal = weight.refusal;
      break;
    }
    case FormField::Age: {
      const auto age = ageOfTyped(entry.typed, entry.numberError);
      if (age.value) {
        values_.age_years = age.value;
      }
      refusal = age.refusal;
      break;
    }
    case FormField::Sex: {
      const auto sex = sexOfTyped(entry.typed);
      if (sex.value) {
        values_.sex = sex.value;
        // A man is neither pregnant nor lactating: the field is passed over.
        if (*sex.value == Sex::Male) {
          values_.lifeStage = nutrition::LifeStage::None;
        }
        drawValue(FormField::LifeStage);
      }
      refusal = sex.refusal;
      break;
    }
    case FormField::LifeStage: {
      const auto stage =
          lifeStageOfTyped(entry.typed, values_.sex.value_or(Sex::Female), values_.age_years);
      if (stage.value) {
        values_.lifeStage = *stage.value;
      }
      refusal = stage.refusal;
      break;
    }
    case FormField::Activity: {
      const auto level = activityOfTyped(entry.typed, entry.numberError);
      if (level.value) {
        values_.activity = level.value;
      }
      refusal = level.refusal;
      break;
    }
    case FormField::Method: {
      const auto method = methodOfTyped(entry.typed, entry.numberError);
      if (method.value) {
        values_.method = *method.value;
      }
      refusal = method.refusal;
      break;
    }
  }
  if (!refusal.empty()) {
    showRefusal(common_, refusal);
    return false;
  }
  clearStatus(common_);
  return true;
}

std::optional<FormField> InputsForm::fieldToMend(std::string& refusal) const {
  if (!values_.height_cm || nutrition::heightRefusal(*values_.height_cm, units_.height)) {
    refusal = heightRefusalText(units_.height);
    return FormField::Height;
  }
  if (!values_.weight_kg || nutrition::weightRefusal(*values_.weight_kg, units_.weight)) {
    refusal = weightRefusalText(units_.weight);
    return FormField::Weight;
  }
  if (!values_.age_years || nutrition::ageRefusal(*values_.age_years)) {
    refusal = ageRefusalText();
    return FormField::Age;
  }
  if (!values_.sex) {
    refusal = sexRefusalText();
    return FormField::Sex;
  }
  if (nutrition::lifeStageRefusal(*values_.sex, values_.lifeStage, *values_.age_years)) {
    refusal = lifeStageRefusalText(*values_.sex);
    return FormField::LifeStage;
  }
  if (!values_.activity) {
    refusal = activityRefusalText();
    return FormField::Activity;
  }
  return std::nullopt;
}

FormField InputsForm::fieldAfter(FormField field, FieldExit exit) const {
  switch (exit) {
    case FieldExit::Up:
      return step(field, -1);
    case FieldExit::Down:
    case FieldExit::Enter:
      return step(field, +1);
    default:
      return field;
  }
}

FormField InputsForm::step(FormField field, int direction) const {
  int index = indexOf(field);
  do {
    index = (index + direction + kFormFields) % kFormFields;
  } while (fieldOfIndex(index) == FormField::LifeStage && values_.sex == Sex::Male);
  return fieldOfIndex(index);
}

std::string InputsForm::valueText(FormField field) const {
  switch (field) {
    case FormField::Height:
      return values_.height_cm ? heightText(*values_.height_cm, units_.height) : std::string();
    case FormField::Weight:
      return values_.weight_kg ? weightText(*values_.weight_kg, units_.weight) : std::string();
    case FormField::Age:
      return values_.age_years ? std::to_string(*values_.age_years) : std::string();
    case FormField::Sex:
      return values_.sex ? std::string(1, sexLetter(*values_.sex)) : std::string();
    case FormField::LifeStage:
      return std::string(1, lifeStageLetter(values_.lifeStage));
    case FormField::Activity:
      return values_.activity ? std::to_string(activityNumber(*values_.activity)) : std::string();
    case FormField::Method:
      return std::to_string(methodNumber(values_.method));
  }
  return {};
}

}  // namespace requirements
