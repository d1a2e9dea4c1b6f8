// Small text helpers of the data tool.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tools {

bool equalsIgnoringCase(std::string_view a, std::string_view b);
std::string toUpper(std::string_view text);
// Without leading and trailing blanks and tabs.
std::string_view trimmed(std::string_view text);

// A whole decimal number: an optional sign and 1 to 18 digits, nothing else.
std::optional<long long> parseWholeNumber(std::string_view text);

// The text quoted for a message: printable ASCII as it is, other bytes as
// \xHH, so that a message never carries control bytes to the terminal.
std::string inQuotes(std::string_view text);

// A message as it may go to the terminal: printable ASCII and line ends as
// they are, every other byte as \xHH (a NUL from a damaged file included,
// which would otherwise end the message where a C string is made of it).
std::string printable(std::string_view text);

}  // namespace tools
