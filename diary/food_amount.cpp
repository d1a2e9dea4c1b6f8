// The amount of a food eaten: in servings, or in grams when the food knows
// the weight of its serving; refused where it is typed when it is zero,
// below zero or too large, or when the day's totals would not fit.
#include "common/key_codes.hpp"
#include "diary/entry_refusals.hpp"
#include "diary/entry_texts.hpp"
#include "diary/message_lines.hpp"
#include "diary/nm2_din.hpp"
#include "diary/typed_number.hpp"
#include "nutrition/day_shares.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;

constexpr std::string_view kTitle = "Put In Foods Eaten";
constexpr int kNameRow = 4;
constexpr std::size_t kNameRows = 3;
constexpr int kServingRow = 7;
constexpr int kValuesRow = 8;
constexpr int kAmountRow = 10;
constexpr int kAmountColumn = 18;
constexpr int kShownDecimals = 1;
constexpr std::size_t kNameWidth = 78;
// At the question of the unit: S, G, or the first key of a number.
constexpr std::string_view kNumberKeys = "0123456789.";
constexpr std::string_view kUnitKeys = "SG0123456789.";

journal::FoodEntry entryOf(const formats::food::Food& food) {
  journal::FoodEntry entry;
  entry.name = journal::fittedName(food.name);
  entry.recipe = food.isRecipe;
  entry.servingGramsMilli = food.gramsMilli;
  entry.perServing = food.values;
  entry.foodNumber = food.number;
  entry.unit = journal::AmountUnit::Servings;
  return entry;
}

// "166 calories, 5.94 g protein, 3.56 g fat, 28.1 g carbohydrates"
std::string servingValuesText(const formats::NutrientAmounts& values) {
  constexpr int kProtein = 5;
  constexpr int kFat = 6;
  constexpr int kCarbohydrates = 11;
  return decimalText(values[formats::kCaloriesEatenField], 0) + " calories, " +
         decimalText(values[kProtein], kShownDecimals) + " g protein, " +
         decimalText(values[kFat], kShownDecimals) + " g fat, " +
         decimalText(values[kCarbohydrates], kShownDecimals) + " g carbohydrates";
}

}  // namespace

std::string Nm2Din::addFoodAmount(const formats::food::Food& food) {
  drawItemHeading(kTitle);
  std::vector<std::string> name = messageLines(food.name, kNameWidth);
  name.resize(std::min(name.size(), kNameRows));
  int row = kNameRow;
  for (const std::string& line : name) {
    pc.locate(row++, 1);
    pc.print(" " + line);
  }
  pc.locate(kServingRow, 1);
  pc.print(" A serving: " + servingText(food));
  pc.locate(kValuesRow, 1);
  pc.print(" One serving: " + servingValuesText(food.values));

  for (;;) {
    const auto entry = askFoodAmount(entryOf(food), kAmountRow);
    if (!entry) return {};
    const ChangeOutcome outcome = changeDay(addingEntry(*entry));
    if (outcome.result == ChangeResult::Refused) {
      showMessage(outcome.refusal);
      continue;
    }
    if (outcome.result != ChangeResult::Written) return {};
    return "Added " + foodAmountText(entry->amountMilli, entry->unit) + " of " + entry->name +
           ": " + decimalText(nutrition::foodShareMilli(*entry, formats::kCaloriesEatenField), 0) +
           " calories";
  }
}

std::optional<journal::FoodEntry> Nm2Din::askFoodAmount(journal::FoodEntry entry, int row) {
  // The unit of the entry given is the one offered (servings for a new
  // food); grams only of a food whose serving's weight is known. A number
  // typed at once is the start of the amount in the unit offered.
  std::string typedAhead;
  if (entry.servingGramsMilli <= 0) {
    entry.unit = journal::AmountUnit::Servings;
  } else {
    const bool grams = entry.unit == journal::AmountUnit::Grams;
    pc.locate(row, 1);
    pc.print(grams ? " In servings or in grams?  S or G (Enter: grams) "
                   : " In servings or in grams?  S or G (Enter: servings) ");
    const std::string answer = askKey(kUnitKeys);
    if (common::key::isKey(answer, common::key::kEscape)) return std::nullopt;
    if (answer == "G") entry.unit = journal::AmountUnit::Grams;
    if (answer == "S") entry.unit = journal::AmountUnit::Servings;
    if (answer.size() == 1 && kNumberKeys.find(answer.front()) != std::string_view::npos) {
      typedAhead = answer;
    }
    row += 2;
  }
  pc.locate(row, 1);
  pc.print(entry.unit == journal::AmountUnit::Grams ? " Grams eaten:" : " Servings eaten:");
  const auto amount = askNumber(
      row, kAmountColumn,
      [&](std::int64_t milli) {
        journal::FoodEntry typed = entry;
        typed.amountMilli = milli;
        return entryRefusal(typed, weightUnit);
      },
      typedAhead);
  if (!amount) return std::nullopt;
  entry.amountMilli = *amount;
  return entry;
}

}  // namespace diary
