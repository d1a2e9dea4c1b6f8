#include "formats/journal_entries.hpp"

#include <algorithm>

#include "formats/record_bytes.hpp"

namespace formats::journal {
namespace {

constexpr unsigned char kFirstPrintable = 0x20;
constexpr unsigned char kDelete = 0x7F;

std::optional<EntryProblem> nameProblem(std::string_view name) {
  if (trimRight(name).empty()) {
    return EntryProblem::NoName;
  }
  if (name.size() > kNameWidth) {
    return EntryProblem::NameTooLong;
  }
  const bool control = std::any_of(name.begin(), name.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < kFirstPrintable || code == kDelete;
  });
  if (control) {
    return EntryProblem::NameHasControlCharacters;
  }
  return std::nullopt;
}

std::optional<EntryProblem> amountProblem(std::int64_t milli, std::int64_t maxMilli,
                                          EntryProblem tooLarge) {
  if (milli == 0) {
    return EntryProblem::ZeroAmount;
  }
  if (milli < 0) {
    return EntryProblem::NegativeAmount;
  }
  if (milli > maxMilli) {
    return tooLarge;
  }
  return std::nullopt;
}

std::optional<EntryProblem> problemOf(const FoodEntry& food) {
  if (auto problem = nameProblem(food.name)) {
    return problem;
  }
  const bool grams = food.unit == AmountUnit::Grams;
  if (auto problem = amountProblem(food.amountMilli, grams ? kMaxGramsMilli : kMaxServingsMilli,
                                   EntryProblem::AmountTooLarge)) {
    return problem;
  }
  if (food.servingGramsMilli < 0 || food.servingGramsMilli > kMaxGramsMilli ||
      food.foodNumber < 0) {
    return EntryProblem::ValueOutOfRange;
  }
  if (grams && food.servingGramsMilli == 0) {
    return EntryProblem::NoServingWeight;
  }
  for (int field = kCaloriesEatenField; field <= kLastNutrientField; ++field) {
    const std::int64_t value = food.perServing.milli[static_cast<std::size_t>(field)];
    if (value < 0 || value > kMaxValueMilli) {
      return EntryProblem::ValueOutOfRange;
    }
  }
  return std::nullopt;
}

std::optional<EntryProblem> problemOf(const ActivityEntry& activity) {
  if (auto problem = nameProblem(activity.name)) {
    return problem;
  }
  if (activity.metMilli < kMinMetMilli || activity.metMilli > kMaxMetMilli) {
    return EntryProblem::MetOutOfRange;
  }
  return amountProblem(activity.minutesMilli, kMinutesPerDayMilli, EntryProblem::MinutesBeyondDay);
}

std::optional<EntryProblem> problemOf(const WeightEntry& weight) {
  return amountProblem(weight.weightMilli, kMaxWeightMilli, EntryProblem::AmountTooLarge);
}

// Entered totals are record values: every 16-bit value is one.
std::optional<EntryProblem> problemOf(const TotalsEntry&) {
  return std::nullopt;
}

}  // namespace

std::optional<EntryProblem> entryProblem(const Entry& entry) {
  return std::visit([](const auto& e) { return problemOf(e); }, entry);
}

std::string_view describe(EntryProblem problem) {
  switch (problem) {
    case EntryProblem::NoName:
      return "the name is empty";
    case EntryProblem::NameTooLong:
      return "the name is longer than 60 characters";
    case EntryProblem::NameHasControlCharacters:
      return "the name holds control characters";
    case EntryProblem::ZeroAmount:
      return "the amount is zero";
    case EntryProblem::NegativeAmount:
      return "the amount is below zero";
    case EntryProblem::AmountTooLarge:
      return "the amount is too large";
    case EntryProblem::NoServingWeight:
      return "grams are given for a food whose serving weight is not known";
    case EntryProblem::MinutesBeyondDay:
      return "the minutes go beyond the 1440 of a day";
    case EntryProblem::MetOutOfRange:
      return "the MET value is outside 0.5 to 30";
    case EntryProblem::ValueOutOfRange:
      return "a value is below zero or too large";
  }
  return "the entry is not valid";
}

std::string fittedName(std::string_view name) {
  return trimRight(name.substr(0, std::min(name.size(), kNameWidth)));
}

}  // namespace formats::journal
