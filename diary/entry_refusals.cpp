#include "diary/entry_refusals.hpp"

#include <variant>

#include "diary/item_names.hpp"
#include "diary/typed_number.hpp"

namespace diary {
namespace {

namespace journal = formats::journal;

constexpr int kShownDecimals = 3;
constexpr std::string_view kRefused = "Refused: ";

std::string limitText(std::int64_t milli) {
  return decimalText(milli, kShownDecimals);
}

// The largest amount an entry of this kind takes, with its unit.
std::string largestAmount(const journal::Entry& entry, formats::config::WeightUnit unit) {
  if (const auto* food = std::get_if<journal::FoodEntry>(&entry)) {
    return food->unit == journal::AmountUnit::Grams
               ? limitText(journal::kMaxGramsMilli) + " grams"
               : limitText(journal::kMaxServingsMilli) + " servings";
  }
  if (std::holds_alternative<journal::WeightEntry>(entry)) {
    return limitText(journal::kMaxWeightMilli) + " " + weightUnitText(unit);
  }
  return limitText(journal::kMinutesPerDayMilli) + " minutes";
}

}  // namespace

std::string weightUnitText(formats::config::WeightUnit unit) {
  return unit == formats::config::WeightUnit::Kilograms ? "KG" : "LB";
}

std::optional<std::string> entryRefusal(const journal::Entry& entry,
                                        formats::config::WeightUnit unit) {
  const auto problem = journal::entryProblem(entry);
  if (!problem) return std::nullopt;
  switch (*problem) {
    case journal::EntryProblem::ZeroAmount:
      return std::string(kRefused) + "the amount is zero";
    case journal::EntryProblem::NegativeAmount:
      return std::string(kRefused) + "the amount is below zero";
    case journal::EntryProblem::AmountTooLarge:
      return std::string(kRefused) + "the largest amount is " + largestAmount(entry, unit);
    case journal::EntryProblem::MinutesBeyondDay:
      return std::string(kRefused) + "a day has " + limitText(journal::kMinutesPerDayMilli) +
             " minutes";
    default:
      return std::string(kRefused) + std::string(journal::describe(*problem));
  }
}

std::string dayRefusal(journal::DayProblem problem) {
  if (problem == journal::DayProblem::ActivitiesBeyondDay) {
    return std::string(kRefused) + "the day's activities would add up to more than 24 hours";
  }
  return std::string(kRefused) + std::string(journal::describe(problem));
}

std::string recordRefusal(const nutrition::DayResult& result) {
  if (result.activitiesBeyondDay) return dayRefusal(journal::DayProblem::ActivitiesBeyondDay);
  const int field = result.unfitFields.front();
  const bool below = result.record.field[field] < 0;
  return std::string(kRefused) + "the day's " + itemName(field) + " would not fit a record (" +
         (below ? "below -32768" : "above 32767") + ")";
}

}  // namespace diary
