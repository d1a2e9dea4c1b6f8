#include "nutrition/input_ranges.hpp"

#include <cmath>

#include "nutrition/decimal_text.hpp"

namespace nutrition {
namespace {

constexpr double kTenths = 10.0;

ShownRange inwards(double lowest, double highest) {
  return {std::ceil(lowest * kTenths) / kTenths, std::floor(highest * kTenths) / kTenths};
}

bool inside(double value, double lowest, double highest) {
  return value >= lowest && value <= highest;  // false for NaN too
}

std::string rangeText(ShownRange range, const char* unit) {
  return decimalText(range.lowest) + " to " + decimalText(range.highest) + " " + unit;
}

}  // namespace

ShownRange heightRange(HeightUnit unit) {
  return inwards(heightIn(kShortestHeight_cm, unit), heightIn(kTallestHeight_cm, unit));
}

ShownRange weightRange(WeightUnit unit) {
  return inwards(weightIn(kLightestWeight_kg, unit), weightIn(kHeaviestWeight_kg, unit));
}

std::optional<std::string> ageRefusal(int age_years) {
  if (age_years >= kYoungestAge_years && age_years <= kOldestAge_years) {
    return std::nullopt;
  }
  return "an age of " + std::to_string(age_years) + " is outside " +
         std::to_string(kYoungestAge_years) + " to " + std::to_string(kOldestAge_years) +
         " years, the adult ages the resting metabolic rate equations are used for";
}

std::optional<std::string> heightRefusal(double height_cm, HeightUnit shownIn) {
  if (inside(height_cm, kShortestHeight_cm, kTallestHeight_cm)) {
    return std::nullopt;
  }
  const char* unit = unitText(shownIn);
  return "a height of " + decimalText(heightIn(height_cm, shownIn)) + " " + unit + " is outside " +
         rangeText(heightRange(shownIn), unit) + ", the adult heights the equations are made for";
}

std::optional<std::string> weightRefusal(double weight_kg, WeightUnit shownIn) {
  if (inside(weight_kg, kLightestWeight_kg, kHeaviestWeight_kg)) {
    return std::nullopt;
  }
  const char* unit = unitText(shownIn);
  return "a weight of " + decimalText(weightIn(weight_kg, shownIn)) + " " + unit + " is outside " +
         rangeText(weightRange(shownIn), unit) + ", the adult weights the equations are made for";
}

std::optional<std::string> lifeStageRefusal(Sex sex, LifeStage lifeStage, int age_years) {
  if (lifeStage == LifeStage::None) {
    return std::nullopt;
  }
  if (sex == Sex::Male) {
    return std::string("only a woman can be pregnant or lactating");
  }
  if (age_years > kOldestPregnancyAge_years) {
    return "the reference intakes of pregnancy and lactation are given for ages up to " +
           std::to_string(kOldestPregnancyAge_years) + " years";
  }
  return std::nullopt;
}

std::optional<std::string> refusalOf(const RequirementInputs& inputs, HeightUnit heightShownIn,
                                     WeightUnit weightShownIn) {
  if (auto refusal = ageRefusal(inputs.age_years)) {
    return refusal;
  }
  if (auto refusal = heightRefusal(inputs.height_cm, heightShownIn)) {
    return refusal;
  }
  if (auto refusal = weightRefusal(inputs.weight_kg, weightShownIn)) {
    return refusal;
  }
  return lifeStageRefusal(inputs.sex, inputs.lifeStage, inputs.age_years);
}

}  // namespace nutrition
