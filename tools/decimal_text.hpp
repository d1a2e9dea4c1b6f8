// Amounts in thousandths as the data tool reads and writes them: decimal
// text with up to three places ("3.5", "0.95", "-12.125").
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tools {

// An optional sign, digits, and optionally a point and 1-3 more digits;
// nullopt for anything else or for more than 15 digits before the point.
std::optional<std::int64_t> parseMilli(std::string_view text);

// The shortest text that reads back as the same thousandths: "131.25",
// "2000", "0.005", "-1.5".
std::string milliText(std::int64_t milli);

}  // namespace tools
