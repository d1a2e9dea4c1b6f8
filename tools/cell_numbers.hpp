// Numbers in the cells of imported CSV files: decimals as the trackers
// write them ("85.0", "-2.5", ".75"), and their rounding to the whole
// numbers of the record fields.
#pragma once

#include <optional>
#include <string_view>

namespace tools {

// An optional sign, then digits with at most one decimal point (at least
// one digit, at most 18 significant ones). Nothing else: no exponent, no
// thousands separator, no blanks.
std::optional<long double> parseDecimalNumber(std::string_view text);

// A value rounded to the nearest whole number with halves to the even
// neighbour, the family's rounding (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
// Values within a billionth of a whole number or of a half count as that
// number or half: a decimal such as 0.1 or a unit factor such as 1/0.3 is
// not exact in binary, and that must not decide a rounding.
struct RoundedNumber {
  long double value = 0;  // whole
  bool changed = false;   // the value was not a whole number
};
RoundedNumber roundedHalfToEven(long double value);

}  // namespace tools
