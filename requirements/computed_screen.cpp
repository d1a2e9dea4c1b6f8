#include "requirements/computed_screen.hpp"
#include "common/section_menu.hpp"

#include <string>

#include "common/item_labels.hpp"
#include "common/text_colours.hpp"
#include "nutrition/activity_factors.hpp"
#include "platform/number_form.hpp"
#include "requirements/screen_parts.hpp"
#include "requirements/typed_inputs.hpp"

namespace requirements {
namespace {

namespace colour = common::colour;
namespace person_data = formats::person_data;

constexpr int kHeadingRow = 3;
constexpr int kInputsRow = 4;
constexpr int kFirstItemRow = 6;
constexpr int kItemsPerColumn = 12;
constexpr int kLeftLabelColumn = 1;
constexpr int kRightLabelColumn = 41;
constexpr int kValueOffset = 28;  // from the label's column to the value's
constexpr std::string_view kValueField = "######";
constexpr int kUnitsRow = 19;
constexpr int kGuidelinesRow = 20;

std::string weightUnitName(formats::config::WeightUnit unit) {
  return unit == formats::config::WeightUnit::Pounds ? "pounds" : "kilograms";
}

}  // namespace

void showComputedRequirements(common::CommonModule& common, std::string_view heading,
                              std::string_view inputsLine, const person_data::FieldRecord& record,
                              const formats::config::InstallationSettings& units) {
  platform::Pc& pc = common.pc;
  pc.color(colour::kWhite, colour::kBlack);
  pc.cls();
  common::showTitleLine(common);
  pc.locate(kHeadingRow, 1);
  pc.print(heading);
  pc.locate(kInputsRow, 1);
  pc.print(inputsLine);

  for (int item = 1; item <= person_data::kItemCount; ++item) {
    const bool left = item <= kItemsPerColumn;
    const int row = kFirstItemRow + (item - 1) % kItemsPerColumn;
    const int column = left ? kLeftLabelColumn : kRightLabelColumn;
    pc.locate(row, column);
    pc.print(common::kItemLabels[static_cast<std::size_t>(item - 1)]);
    pc.locate(row, column + kValueOffset);
    pc.print(platform::usingText(kValueField, record.field[static_cast<std::size_t>(item)]));
  }

  pc.locate(kUnitsRow, 1);
  pc.print("Weights in " + weightUnitName(units.weight) +
           ". VIT. A and D in IU: 1 ug RAE = 3.33 IU, 1 ug = 40 IU");
  pc.locate(kGuidelinesRow, 1);
  pc.print("Fat 35 % and saturated fat 10 % of the calorie needs; cholesterol 300 mg");
}

std::string inputsSummary(const nutrition::RequirementInputs& inputs,
                          const formats::config::InstallationSettings& units) {
  std::string line = inputs.sex == nutrition::Sex::Female ? "Woman" : "Man";
  line += " of " + std::to_string(inputs.age_years);
  if (inputs.lifeStage == nutrition::LifeStage::Pregnant) {
    line += ", pregnant";
  }
  if (inputs.lifeStage == nutrition::LifeStage::Lactating) {
    line += ", lactating";
  }
  line +=
      ", " + heightText(inputs.height_cm, units.height) + " " + nutrition::unitText(units.height);
  line +=
      ", " + weightText(inputs.weight_kg, units.weight) + " " + nutrition::unitText(units.weight);
  line += ", " + std::string(nutrition::activityLevelInfo(inputs.activity).name);
  line += inputs.method == nutrition::RmrMethod::MifflinStJeor ? "; RMR by Mifflin-St Jeor"
                                                               : "; RMR by Harris-Benedict";
  return line;
}

}  // namespace requirements
