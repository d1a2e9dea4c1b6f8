// The values of a food as the food screens show them and take them in: the
// calories and the 20 nutrients of one serving under the labels the reports
// use, and numbers in thousandths as texts ("0.005", "717").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formats/food_file.hpp"
#include "formats/nutrient_amounts.hpp"

namespace foods {

inline constexpr int kFirstValueField = formats::kCaloriesEatenField;  // 4, the calories
inline constexpr int kLastValueField = formats::kLastNutrientField;    // 24, vitamin D

// The label of the value of day-record field 4 .. 24 ("Protein ---...(G").
std::string_view valueLabel(int field);

// Thousandths as a decimal without trailing zeros: 5 is "0.005", 717000
// is "717".
std::string milliText(std::int64_t milli);

// A number typed into a number field (digits, at most one point and two
// decimals), in thousandths, or the reason it is refused: not a number,
// below 0, beyond `largestMilli`, or 0 where `zeroAllowed` is false.
struct TypedNumber {
  std::optional<std::int64_t> milli;
  std::string refusal;
};
TypedNumber typedNumber(std::string_view typed, int numberError,
                        std::int64_t largestMilli = formats::food::kLargestMilli,
                        bool zeroAllowed = true);

}  // namespace foods
