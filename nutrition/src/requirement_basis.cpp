#include "nutrition/requirement_basis.hpp"

#include <array>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "nutrition/activity_factors.hpp"
#include "nutrition/decimal_text.hpp"
#include "nutrition/guideline_values.hpp"
#include "nutrition/ideal_weight.hpp"
#include "nutrition/resting_metabolic_rate.hpp"

namespace nutrition {
namespace {

constexpr double kPercent = 100.0;
constexpr int kFactorDecimals = 3;  // 1.375

// A slot whose value is a reference intake of the group's table.
struct TableBasis {
  int slot;
  std::string_view kind;  // "RDA" or "AI"
  std::string_view unit;  // as the tables give it
  double (*amount)(const ReferenceIntakes&);
};

constexpr std::array<TableBasis, 16> kTableBases{{
    {slot::kProtein, "RDA", "g",
     [](const ReferenceIntakes& r) { return r.macronutrients.protein_g; }},
    {slot::kCarbohydrate, "RDA", "g",
     [](const ReferenceIntakes& r) { return r.macronutrients.carbohydrate_g; }},
    {slot::kCalcium, "RDA", "mg", [](const ReferenceIntakes& r) { return r.elements.calcium_mg; }},
    {slot::kPhosphorus, "RDA", "mg",
     [](const ReferenceIntakes& r) { return r.elements.phosphorus_mg; }},
    {slot::kIron, "RDA", "mg", [](const ReferenceIntakes& r) { return r.elements.iron_mg; }},
    {slot::kPotassium, "AI", "mg",
     [](const ReferenceIntakes& r) { return r.elements.potassium_mg; }},
    {slot::kSodium, "AI", "mg", [](const ReferenceIntakes& r) { return r.elements.sodium_mg; }},
    {slot::kVitaminA, "RDA", "mcg RAE at 10/3 IU per mcg",
     [](const ReferenceIntakes& r) { return r.vitamins.vitaminA_ugRae; }},
    {slot::kThiamin, "RDA", "mg", [](const ReferenceIntakes& r) { return r.vitamins.thiamin_mg; }},
    {slot::kRiboflavin, "RDA", "mg",
     [](const ReferenceIntakes& r) { return r.vitamins.riboflavin_mg; }},
    {slot::kNiacin, "RDA", "mg NE", [](const ReferenceIntakes& r) { return r.vitamins.niacin_mg; }},
    {slot::kVitaminC, "RDA", "mg",
     [](const ReferenceIntakes& r) { return r.vitamins.vitaminC_mg; }},
    {slot::kFiber, "AI", "g", [](const ReferenceIntakes& r) { return r.macronutrients.fiber_g; }},
    {slot::kMagnesium, "RDA", "mg",
     [](const ReferenceIntakes& r) { return r.elements.magnesium_mg; }},
    {slot::kVitaminD, "RDA", "mcg at 40 IU per mcg",
     [](const ReferenceIntakes& r) { return r.vitamins.vitaminD_ug; }},
    {slot::kPolyunsaturatedFat, "AI", "g (linoleic + linolenic acid)",
     [](const ReferenceIntakes& r) {
       return r.macronutrients.linoleicAcid_g + r.macronutrients.alphaLinolenicAcid_g;
     }},
}};

std::optional<std::string> tableBasis(const ReferenceIntakes& intakes, int slotNumber) {
  for (const TableBasis& basis : kTableBases) {
    if (basis.slot == slotNumber) {
      return std::string(basis.kind) + " " + decimalText(basis.amount(intakes)) + " " +
             std::string(basis.unit) + ", " + std::string(intakes.group.name);
    }
  }
  return std::nullopt;
}

std::string shareText(double share) {
  return decimalText(share * kPercent) + " % of the calorie needs";
}

std::string equationBasis(const RequirementInputs& inputs, int slotNumber) {
  const ActivityLevelInfo& activity = activityLevelInfo(inputs.activity);
  switch (slotNumber) {
    case slot::kCalorieNeeds:
      return "RMR x " + decimalText(activity.factor, kFactorDecimals) + " (" +
             std::string(activity.name) + ")";
    case slot::kRmr:
      return std::string(methodName(inputs.method)) + " equation";
    case slot::kCurrentWeight:
      return "the weight given";
    default:
      return std::string(kIdealWeightFormula) + " formula";
  }
}

std::string guidelineBasis(int slotNumber) {
  switch (slotNumber) {
    case slot::kFat:
      return shareText(kFatShareOfCalories) + ", the top of the AMDR";
    case slot::kSaturatedFat:
      return "under " + shareText(kSaturatedFatShareOfCalories) + " (Dietary Guidelines)";
    case slot::kMonounsaturatedFat:
      return "the rest of the fat: no guideline of its own";
    default:
      return "Daily Value " + decimalText(kCholesterol_mg) + " mg, held in milligrams";
  }
}

}  // namespace

std::string basisText(const DailyRequirements& requirements, int slotNumber) {
  if (slotNumber < 1 || slotNumber > slot::kCount) {
    throw std::out_of_range("not a slot");
  }
  if (slotNumber <= slot::kIdealWeight) {
    return equationBasis(requirements.inputs, slotNumber);
  }
  if (auto basis = tableBasis(*requirements.intakes, slotNumber)) {
    return *basis;
  }
  return guidelineBasis(slotNumber);
}

}  // namespace nutrition
