#include "requirements/inputs_form.hpp"

#include <array>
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
constexpr int kFieldWidth = 6;
constexpr int kExplanationColumn = 44;
constexpr int kLastColumn = 79;
constexpr int kLevelListRow = 14;
constexpr int kLevelNumberColumn = 3;
constexpr int kLevelNameColumn = 6;
constexpr int kLevelFactorColumn = 24;
constexpr int kLevelDescriptionColumn = 33;
constexpr int kWritingNoteRow = 19;

// The fields in the order they are typed, and how each is typed.
struct FieldShape {
  FormField field;
  bool number;
  bool upperCase;
};
constexpr std::array<FieldShape, 7> kFields{{
    {FormField::Height, true, false},
    {FormField::Weight, true, false},
    {FormField::Age, true, false},
    {FormField::Sex, false, true},
    {FormField::LifeStage, false, true},
    {FormField::Activity, true, false},
    {FormField::Method, true, false},
}};

std::size_t indexOf(FormField field) {
  return static_cast<std::size_t>(field);
}

int rowOf(FormField field) {
  return kFirstFieldRow + static_cast<int>(field);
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
  const common::FieldCheck check = [this](std::size_t index, std::string& typed) {
    return checkTyped(kFields[index].field, typed);
  };
  std::size_t first = 0;
  for (;;) {
    fillFields();
    if (common::editFieldTable(common_, fields_, check, first) == common::TableEnd::Left) {
      return std::nullopt;
    }
    std::string refusal;
    const auto toMend = fieldToMend(refusal);
    if (!toMend) {
      return values_.inputs();
    }
    showRefusal(common_, refusal);
    first = indexOf(*toMend);
  }
}

std::optional<std::string> InputsForm::checkTyped(FormField field, std::string& typed) {
  // An entry longer than its field was echoed over the rest of the row.
  const int tail = kFieldColumn + kFieldWidth;
  pc_.locate(rowOf(field), tail);
  pc_.print(std::string(static_cast<std::size_t>(kLastColumn - tail + 1), ' '));
  pc_.locate(rowOf(field), kExplanationColumn);
  pc_.print(explanationOf(field, units_));
  std::optional<std::string> refusal = take(field, typed);
  if (!refusal) {
    typed = valueText(field);
  }
  return refusal;
}

void InputsForm::draw() {
  pc_.color(colour::kWhite, colour::kBlack);
  pc_.cls();
  showTitle(common_);
  pc_.locate(kHeadingRow, 1);
  pc_.print(heading_);
  pc_.locate(kNoteRow, 1);
  pc_.print(note_);
  for (const FieldShape& shape : kFields) {
    pc_.locate(rowOf(shape.field), kExplanationColumn);
    pc_.print(explanationOf(shape.field, units_));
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
  pc_.locate(kWritingNoteRow, 1);
  pc_.print("The requirements computed from these values are shown before anything is written");
  clearStatus(common_);
}

void InputsForm::fillFields() {
  fields_.clear();
  for (const FieldShape& shape : kFields) {
    fields_.push_back({.label = labelOf(shape.field, units_),
                       .row = rowOf(shape.field),
                       .valueColumn = kFieldColumn,
                       .width = kFieldWidth,
                       .number = shape.number,
                       .upperCase = shape.upperCase,
                       .value = valueText(shape.field)});
  }
}

std::optional<std::string> InputsForm::take(FormField field, const std::string& typed) {
  std::string refusal;
  switch (field) {
    case FormField::Height: {
      const auto height = heightOfTyped(typed, false, units_.height);
      if (height.value) {
        values_.height_cm = height.value;
      }
      refusal = height.refusal;
      break;
    }
    case FormField::Weight: {
      const auto weight = weightOfTyped(typed, false, units_.weight);
      if (weight.value) {
        values_.weight_kg = weight.value;
      }
      refusal = weight.refusal;
      break;
    }
    case FormField::Age: {
      const auto age = ageOfTyped(typed, false);
      if (age.value) {
        values_.age_years = age.value;
      }
      refusal = age.refusal;
      break;
    }
    case FormField::Sex: {
      const auto sex = sexOfTyped(typed);
      if (sex.value) {
        values_.sex = sex.value;
        // A man is neither pregnant nor lactating.
        if (*sex.value == Sex::Male) {
          values_.lifeStage = nutrition::LifeStage::None;
        }
        common::TableField& stage = fields_[indexOf(FormField::LifeStage)];
        stage.value = valueText(FormField::LifeStage);
        common::drawTableField(common_, stage);
      }
      refusal = sex.refusal;
      break;
    }
    case FormField::LifeStage: {
      const auto stage =
          lifeStageOfTyped(typed, values_.sex.value_or(Sex::Female), values_.age_years);
      if (stage.value) {
        values_.lifeStage = *stage.value;
      }
      refusal = stage.refusal;
      break;
    }
    case FormField::Activity: {
      const auto level = activityOfTyped(typed, false);
      if (level.value) {
        values_.activity = level.value;
      }
      refusal = level.refusal;
      break;
    }
    case FormField::Method: {
      const auto method = methodOfTyped(typed, false);
      if (method.value) {
        values_.method = *method.value;
      }
      refusal = method.refusal;
      break;
    }
  }
  if (refusal.empty()) {
    return std::nullopt;
  }
  return refusal;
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
