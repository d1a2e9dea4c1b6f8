// Decimal numbers as the food data give them ("717.0", "0.0050", "1e-3"),
// read exactly as whole multiples of a power of ten, and thousandths written
// back in the shortest exact form ("0.005", "717", "81.11").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The number times 10^decimals, to the nearest whole number with halves to
// the even neighbour. An optional sign, digits with at most one decimal
// point, and an optional exponent ("e-3"); nullopt for anything else and for
// values beyond 18 digits.
std::optional<std::int64_t> parseScaledDecimal(std::string_view text, int decimals);

// Thousandths typed exactly: an optional sign, digits, and optionally a
// point and 1-3 more digits; nullopt for anything else (an exponent, a
// fourth decimal) or for more than 15 digits before the point.
std::optional<std::int64_t> parseMilli(std::string_view text);

// Thousandths as a decimal: 5 is "0.005", 717000 is "717", -1500 is "-1.5".
std::string milliText(std::int64_t milli);

}  // namespace tools
