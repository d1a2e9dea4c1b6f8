#include "nutrition/requirement_records.hpp"

#include <cmath>
#include <stdexcept>

#include "nutrition/input_ranges.hpp"

namespace nutrition {
namespace {

namespace person_data = formats::person_data;

constexpr double kMillimetresPerCentimetre = 10.0;
constexpr double kDecagramsPerKilogram = 100.0;

// To the nearest whole number, halves to even (the default rounding mode).
std::int16_t wholeField(double value) {
  return static_cast<std::int16_t>(std::nearbyint(value));
}

std::int16_t sexCode(Sex sex) {
  return sex == Sex::Female ? person_data::kSexFemale : person_data::kSexMale;
}

std::int16_t lifeStageCode(LifeStage stage) {
  switch (stage) {
    case LifeStage::Pregnant:
      return person_data::kLifeStagePregnant;
    case LifeStage::Lactating:
      return person_data::kLifeStageLactating;
    case LifeStage::None:
      break;
  }
  return person_data::kLifeStageNone;
}

std::int16_t methodCode(RmrMethod method) {
  return method == RmrMethod::MifflinStJeor ? person_data::kMethodMifflinStJeor
                                            : person_data::kMethodHarrisBenedict;
}

std::optional<Sex> sexOfCode(std::int16_t code) {
  if (code == person_data::kSexFemale) {
    return Sex::Female;
  }
  if (code == person_data::kSexMale) {
    return Sex::Male;
  }
  return std::nullopt;
}

std::optional<LifeStage> lifeStageOfCode(std::int16_t code) {
  if (code == person_data::kLifeStageNone) {
    return LifeStage::None;
  }
  if (code == person_data::kLifeStagePregnant) {
    return LifeStage::Pregnant;
  }
  if (code == person_data::kLifeStageLactating) {
    return LifeStage::Lactating;
  }
  return std::nullopt;
}

std::optional<RmrMethod> methodOfCode(std::int16_t code) {
  if (code == person_data::kMethodMifflinStJeor) {
    return RmrMethod::MifflinStJeor;
  }
  if (code == person_data::kMethodHarrisBenedict) {
    return RmrMethod::HarrisBenedict;
  }
  return std::nullopt;
}

// Activity levels are stored as 1-5 in the order of ActivityLevel.
std::optional<ActivityLevel> activityOfCode(std::int16_t code) {
  if (code < person_data::kFirstActivityLevel || code > person_data::kLastActivityLevel) {
    return std::nullopt;
  }
  return static_cast<ActivityLevel>(code - person_data::kFirstActivityLevel);
}

std::int16_t activityCode(ActivityLevel level) {
  return static_cast<std::int16_t>(static_cast<int>(level) + person_data::kFirstActivityLevel);
}

}  // namespace

person_data::FieldRecord requirementRecord(const DailyRequirements& requirements,
                                           WeightUnit weightUnit,
                                           const person_data::FieldRecord& kept) {
  person_data::FieldRecord record = kept;
  const SlotAmounts amounts = slotAmounts(requirements, weightUnit);
  for (int k = 1; k <= slot::kCount; ++k) {
    record.field[static_cast<std::size_t>(k)] =
        formats::recordValueOfMilli(amounts[static_cast<std::size_t>(k)]).value;
  }
  return record;
}

person_data::RequirementInputsRecord inputsRecord(const RequirementInputs& inputs,
                                                  ComputationDay day) {
  if (auto refusal = refusalOf(inputs, HeightUnit::Centimetres, WeightUnit::Kilograms)) {
    throw std::invalid_argument(*refusal);
  }
  person_data::RequirementInputsRecord record;
  record.height_mm = wholeField(inputs.height_cm * kMillimetresPerCentimetre);
  record.weight_dag = wholeField(inputs.weight_kg * kDecagramsPerKilogram);
  record.age_years = static_cast<std::int16_t>(inputs.age_years);
  record.sex = sexCode(inputs.sex);
  record.lifeStage = lifeStageCode(inputs.lifeStage);
  record.activityLevel = activityCode(inputs.activity);
  record.method = methodCode(inputs.method);
  record.year = static_cast<std::int16_t>(day.year);
  record.month = static_cast<std::int16_t>(day.month);
  record.day = static_cast<std::int16_t>(day.day);
  return record;
}

std::optional<StoredInputs> storedInputsOf(const person_data::RequirementInputsRecord& record) {
  const auto sex = sexOfCode(record.sex);
  const auto lifeStage = lifeStageOfCode(record.lifeStage);
  const auto activity = activityOfCode(record.activityLevel);
  const auto method = methodOfCode(record.method);
  if (record.height_mm <= 0 || record.weight_dag <= 0 || !sex || !lifeStage || !activity ||
      !method) {
    return std::nullopt;
  }
  StoredInputs stored;
  stored.inputs.height_cm = record.height_mm / kMillimetresPerCentimetre;
  stored.inputs.weight_kg = record.weight_dag / kDecagramsPerKilogram;
  stored.inputs.age_years = record.age_years;
  stored.inputs.sex = *sex;
  stored.inputs.lifeStage = *lifeStage;
  stored.inputs.activity = *activity;
  stored.inputs.method = *method;
  stored.computedOn = {record.year, record.month, record.day};
  return stored;
}

}  // namespace nutrition
