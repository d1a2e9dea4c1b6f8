// The form of what the requirements are computed from: height and weight
// in the installation's units, age, sex, pregnancy or lactation, activity
// level and the equation of the resting metabolic rate, typed in the common
// table of input fields. Each field shows the value it holds (the person's
// earlier inputs, when there are any); Enter keeps it, a value typed
// replaces it once it is accepted, and a value that is refused stays on its
// field with the reason on row 24.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "common/common_module.hpp"
#include "common/field_table.hpp"
#include "formats/config_file.hpp"
#include "nutrition/requirement_inputs.hpp"
#include "nutrition/requirement_records.hpp"

namespace requirements {

// What the fields hold; an empty field has no value yet.
struct FormValues {
  std::optional<double> height_cm;
  std::optional<double> weight_kg;
  std::optional<int> age_years;
  std::optional<nutrition::Sex> sex;
  nutrition::LifeStage lifeStage = nutrition::LifeStage::None;
  std::optional<nutrition::ActivityLevel> activity;
  nutrition::RmrMethod method = nutrition::RmrMethod::MifflinStJeor;

  // The earlier inputs of a person, or the empty form (with Mifflin-St
  // Jeor, and neither pregnant nor lactating).
  static FormValues of(const std::optional<nutrition::StoredInputs>& stored);
  // The inputs once every field holds a value.
  std::optional<nutrition::RequirementInputs> inputs() const;
};

// The fields in the order they are typed.
enum class FormField { Height, Weight, Age, Sex, LifeStage, Activity, Method };

class InputsForm {
 public:
  // `heading` names the person; `note` says when the values were used last.
  InputsForm(common::CommonModule& common, const formats::config::InstallationSettings& units,
             std::string heading, std::string note, FormValues values);

  // Draws the form and takes the fields until the table is accepted (F10,
  // or Enter on the last field) with every value one the computation
  // accepts: the inputs. nullopt when the person leaves with Escape. A
  // second run starts again from the values of the first.
  std::optional<nutrition::RequirementInputs> run();

  const FormValues& values() const { return values_; }

 private:
  void draw();
  // The fields with their values as the form holds them now.
  void fillFields();
  // The table's check of a field: what was typed taken, and shown as the
  // form holds it ("070" as 70); the refusal when it is refused.
  std::optional<std::string> checkTyped(FormField field, std::string& typed);
  // Takes what was typed into a field; the refusal when it is refused.
  std::optional<std::string> take(FormField field, const std::string& typed);
  // The first field that is empty or whose value the computation refuses,
  // with the reason.
  std::optional<FormField> fieldToMend(std::string& refusal) const;
  std::string valueText(FormField field) const;

  common::CommonModule& common_;
  platform::Pc& pc_;
  formats::config::InstallationSettings units_;
  std::string heading_;
  std::string note_;
  FormValues values_;
  std::vector<common::TableField> fields_;
};

}  // namespace requirements
