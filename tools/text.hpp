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

// Printable ASCII as it is, every other byte as \xHH, so that a text taken
// from a file or a command line never carries control bytes to the terminal.
std::string escapedText(std::string_view text);
void appendEscaped(std::string& out, char c);

// The escaped text in double quotes, for a message.
std::string inQuotes(std::string_view text);

// A message as it may go to the terminal: printable ASCII and line ends as
// they are, every other byte as \xHH (a NUL from a damaged file included,
// which would otherwise end the message where a C string is made of it).
std::string printable(std::string_view text);

}  // namespace tools
