// The texts of food files (names, servings, titles) are in the PC
// character set; the data tool reads and writes them as UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

// The UTF-8 text in code page 437; nullopt when it is not UTF-8, holds a
// control character, or holds a character the PC does not have.
std::optional<std::string> foodTextOfUtf8(std::string_view text);

// A food text as UTF-8.
std::string utf8OfFoodText(std::string_view text);

}  // namespace tools
