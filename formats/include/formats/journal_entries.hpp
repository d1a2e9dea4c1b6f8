// The entries of a diary day: what was eaten, what was done, the day's
// weight, and "entered totals" (a day's record values as they were entered
// before the diary kept the day). Every amount is kept in thousandths of its
// unit, as formats/nutrient_amounts.hpp keeps the values, so that decimals
// typed (1.5 servings, 22.5 minutes, 81.4 kg) survive exactly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "formats/nutrient_amounts.hpp"
#include "formats/person_data_file.hpp"

namespace formats::journal {

// Names are kept as they were shown, without trailing blanks.
inline constexpr std::size_t kNameWidth = 60;

// What one entry may hold. Beyond these an amount is surely mistyped, and
// the products the day is computed from stay far inside 64 bits.
inline constexpr std::int64_t kMaxServingsMilli = 999'999;      // 999.999 servings
inline constexpr std::int64_t kMaxGramsMilli = 99'999'999;      // 99,999.999 g
inline constexpr std::int64_t kMinutesPerDayMilli = 1'440'000;  // 24 hours
inline constexpr std::int64_t kMaxWeightMilli = 32'767'000;     // what field 3 can hold
inline constexpr std::int64_t kMinMetMilli = 500;               // MET 0.5
inline constexpr std::int64_t kMaxMetMilli = 30'000;            // MET 30
inline constexpr std::int64_t kMaxValueMilli = 2'147'483'647;   // a 32-bit field

enum class AmountUnit : char { Servings = 'S', Grams = 'G' };

struct FoodEntry {
  std::string name;
  bool recipe = false;  // the food was a recipe; its values are copied like a food's
  AmountUnit unit = AmountUnit::Servings;
  std::int64_t amountMilli = 0;        // servings or grams, as typed
  std::int64_t servingGramsMilli = 0;  // one serving's weight; 0 when the food does not know it
  NutrientAmounts perServing;          // the food's values for one serving when it was entered
  std::int32_t foodNumber = 0;         // the food's lasting number in the food files; 0 for none
  friend bool operator==(const FoodEntry&, const FoodEntry&) = default;
};

struct ActivityEntry {
  std::string name;
  std::int64_t metMilli = 0;
  std::int64_t minutesMilli = 0;
  friend bool operator==(const ActivityEntry&, const ActivityEntry&) = default;
};

// The day's weight, in the installation's weight unit.
struct WeightEntry {
  std::int64_t weightMilli = 0;
  friend bool operator==(const WeightEntry&, const WeightEntry&) = default;
};

// Fields 1-24 of a day record as they were entered; field[0] is unused.
struct TotalsEntry {
  std::array<std::int16_t, person_data::kItemCount + 1> field{};
  friend bool operator==(const TotalsEntry&, const TotalsEntry&) = default;
};

using Entry = std::variant<FoodEntry, ActivityEntry, WeightEntry, TotalsEntry>;

// Why an entry cannot be kept; the diary refuses it where it is typed.
enum class EntryProblem {
  NoName,
  NameTooLong,
  NameHasControlCharacters,
  ZeroAmount,
  NegativeAmount,
  AmountTooLarge,
  NoServingWeight,  // grams typed for a food whose serving weight is not known
  MinutesBeyondDay,
  MetOutOfRange,
  ValueOutOfRange,  // a value per serving, a serving weight or a food number below zero or
                    // beyond 32 bits
};

std::optional<EntryProblem> entryProblem(const Entry& entry);

// One line of text for the problem ("the amount is zero").
std::string_view describe(EntryProblem problem);

// The name cut to kNameWidth characters, trailing blanks removed.
std::string fittedName(std::string_view name);

}  // namespace formats::journal
