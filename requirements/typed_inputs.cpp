#include "requirements/typed_inputs.hpp"

#include <cmath>
#include <limits>

#include "nutrition/activity_factors.hpp"
#include "nutrition/decimal_text.hpp"
#include "nutrition/input_ranges.hpp"
#include "platform/number_form.hpp"

namespace requirements {
namespace {

using nutrition::ActivityLevel;
using nutrition::LifeStage;
using nutrition::RmrMethod;
using nutrition::Sex;

constexpr char kFemaleLetter = 'F';
constexpr char kMaleLetter = 'M';
constexpr char kNeitherLetter = 'N';
constexpr char kPregnantLetter = 'P';
constexpr char kLactatingLetter = 'L';
constexpr int kMifflinNumber = 1;
constexpr int kHarrisNumber = 2;

std::string rangeText(nutrition::ShownRange range) {
  return nutrition::decimalText(range.lowest) + " to " + nutrition::decimalText(range.highest);
}

template <typename Value>
Checked<Value> refused(std::string refusal) {
  return {std::nullopt, std::move(refusal)};
}

// A number field's value; nullopt for an empty field or a malformed one.
std::optional<double> numberOf(std::string_view typed, bool numberError) {
  if (typed.empty() || numberError) {
    return std::nullopt;
  }
  const double value = platform::leadingNumber(typed);
  if (!std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

// A choice typed as one digit, 1 to `last`.
std::optional<int> choiceOf(std::string_view typed, bool numberError, int last) {
  const auto number = numberOf(typed, numberError);
  if (!number || *number != std::floor(*number) || *number < 1 || *number > last) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

}  // namespace

Checked<double> heightOfTyped(std::string_view typed, bool numberError,
                              nutrition::HeightUnit unit) {
  const auto number = numberOf(typed, numberError);
  if (!number) {
    return refused<double>(heightRefusalText(unit));
  }
  const double height_cm = nutrition::centimetresOf(*number, unit);
  if (nutrition::heightRefusal(height_cm, unit)) {
    return refused<double>(heightRefusalText(unit));
  }
  return {height_cm, {}};
}

Checked<double> weightOfTyped(std::string_view typed, bool numberError,
                              nutrition::WeightUnit unit) {
  const auto number = numberOf(typed, numberError);
  if (!number) {
    return refused<double>(weightRefusalText(unit));
  }
  const double weight_kg = nutrition::kilogramsOf(*number, unit);
  if (nutrition::weightRefusal(weight_kg, unit)) {
    return refused<double>(weightRefusalText(unit));
  }
  return {weight_kg, {}};
}

Checked<int> ageOfTyped(std::string_view typed, bool numberError) {
  const auto number = numberOf(typed, numberError);
  if (!number || *number != std::floor(*number) || *number < nutrition::kYoungestAge_years ||
      *number > nutrition::kOldestAge_years) {
    return refused<int>(ageRefusalText());
  }
  return {static_cast<int>(*number), {}};
}

Checked<ActivityLevel> activityOfTyped(std::string_view typed, bool numberError) {
  const int levels = static_cast<int>(nutrition::kActivityLevels.size());
  const auto number = choiceOf(typed, numberError, levels);
  if (!number) {
    return refused<ActivityLevel>(activityRefusalText());
  }
  return {nutrition::kActivityLevels[static_cast<std::size_t>(*number - 1)].level, {}};
}

Checked<RmrMethod> methodOfTyped(std::string_view typed, bool numberError) {
  const auto number = choiceOf(typed, numberError, kHarrisNumber);
  if (!number) {
    return refused<RmrMethod>("Type 1 for Mifflin-St Jeor or 2 for Harris-Benedict");
  }
  return {*number == kMifflinNumber ? RmrMethod::MifflinStJeor : RmrMethod::HarrisBenedict, {}};
}

Checked<std::int16_t> requirementOfTyped(std::string_view typed, bool numberError) {
  constexpr long kMostValue = std::numeric_limits<std::int16_t>::max();
  const auto number = numberOf(typed, numberError);
  const long value = number ? platform::roundHalfEven(*number) : -1;
  if (value < 0 || value > kMostValue) {
    return refused<std::int16_t>("Give a number from 0 to " + std::to_string(kMostValue) +
                                 ", the most a requirement record holds");
  }
  return {static_cast<std::int16_t>(value), {}};
}

Checked<Sex> sexOfTyped(std::string_view typed) {
  if (typed.size() == 1 && typed[0] == kFemaleLetter) {
    return {Sex::Female, {}};
  }
  if (typed.size() == 1 && typed[0] == kMaleLetter) {
    return {Sex::Male, {}};
  }
  return refused<Sex>(sexRefusalText());
}

Checked<LifeStage> lifeStageOfTyped(std::string_view typed, Sex sex, std::optional<int> age_years) {
  LifeStage stage = LifeStage::None;
  if (typed.size() == 1 && typed[0] == kPregnantLetter) {
    stage = LifeStage::Pregnant;
  } else if (typed.size() == 1 && typed[0] == kLactatingLetter) {
    stage = LifeStage::Lactating;
  } else if (typed.size() != 1 || typed[0] != kNeitherLetter) {
    return refused<LifeStage>("Type N for neither, P for pregnant or L for lactating");
  }
  if (stage != LifeStage::None && sex == Sex::Male) {
    return refused<LifeStage>(lifeStageRefusalText(sex));
  }
  if (age_years && nutrition::lifeStageRefusal(sex, stage, *age_years)) {
    return refused<LifeStage>(lifeStageRefusalText(sex));
  }
  return {stage, {}};
}

std::string heightRefusalText(nutrition::HeightUnit unit) {
  return "Give a height from " + rangeText(nutrition::heightRange(unit)) + " " +
         nutrition::unitText(unit) + ": the adult heights the equations fit";
}

std::string weightRefusalText(nutrition::WeightUnit unit) {
  return "Give a weight from " + rangeText(nutrition::weightRange(unit)) + " " +
         nutrition::unitText(unit) + ": the adult weights the equations fit";
}

std::string ageRefusalText() {
  return "Give the age in whole years from " + std::to_string(nutrition::kYoungestAge_years) +
         " to " + std::to_string(nutrition::kOldestAge_years) +
         ": the adult ages the equations serve";
}

std::string sexRefusalText() {
  return "Type F for female or M for male";
}

std::string activityRefusalText() {
  return "Type the activity level, 1 to " + std::to_string(nutrition::kActivityLevels.size()) +
         ", as listed below";
}

std::string lifeStageRefusalText(Sex sex) {
  if (sex == Sex::Male) {
    return "Only a woman can be pregnant or lactating: type N";
  }
  return "Pregnancy and lactation are given for ages up to " +
         std::to_string(nutrition::kOldestPregnancyAge_years) + " years: type N";
}

char sexLetter(Sex sex) {
  return sex == Sex::Female ? kFemaleLetter : kMaleLetter;
}

char lifeStageLetter(LifeStage lifeStage) {
  switch (lifeStage) {
    case LifeStage::Pregnant:
      return kPregnantLetter;
    case LifeStage::Lactating:
      return kLactatingLetter;
    case LifeStage::None:
      break;
  }
  return kNeitherLetter;
}

int activityNumber(ActivityLevel level) {
  int number = 1;
  for (const auto& listed : nutrition::kActivityLevels) {
    if (listed.level == level) {
      break;
    }
    ++number;
  }
  return number;
}

int methodNumber(RmrMethod method) {
  return method == RmrMethod::MifflinStJeor ? kMifflinNumber : kHarrisNumber;
}

std::string heightText(double height_cm, nutrition::HeightUnit unit) {
  return nutrition::decimalText(nutrition::heightIn(height_cm, unit));
}

std::string weightText(double weight_kg, nutrition::WeightUnit unit) {
  return nutrition::decimalText(nutrition::weightIn(weight_kg, unit));
}

}  // namespace requirements
