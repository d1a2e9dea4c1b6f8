// Values from the command line checked before they go into a record.
#pragma once

#include <string>
#include <string_view>

namespace tools {

// A data file base name: 1-8 characters that can safely become part of a
// path, in capitals; never DIETPRS (its data file would be the personnel
// file). Throws UsageError.
std::string dataFileNameValue(std::string_view text, std::string_view optionName);

// A part of a person's name: at most 25 printable ASCII characters.
// Throws UsageError.
std::string personNameValue(std::string_view text, std::string_view optionName);

// "on" or "off" (any case). Throws UsageError.
bool switchValue(std::string_view text, std::string_view optionName);

// A year of four digits. Throws UsageError.
int yearValue(std::string_view text, std::string_view optionName);

}  // namespace tools
