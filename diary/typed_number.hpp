// Numbers as the diary takes them from the number field and shows them:
// amounts are kept in thousandths of their unit, exactly, so "1.5" servings
// is 1500 and never a binary fraction near it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace diary {

// What the number field gave ("-1.25", "300", ".5") in thousandths; nullopt
// for a text that holds no digit, more than three decimals, or more digits
// than an amount can have.
std::optional<std::int64_t> milliOfTyped(std::string_view typed);

// A value in thousandths rounded to `decimals` places (0 to 3), halves to
// the even neighbour, without the trailing zeros of the fraction:
// 8910 -> "8.91", 249000 -> "249", -500 with 0 places -> "0".
std::string decimalText(std::int64_t milli, int decimals);

// A value in thousandths rounded to a whole number, halves to even.
std::int64_t wholeOfMilli(std::int64_t milli);

}  // namespace diary
