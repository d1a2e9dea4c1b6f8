// The version text of the file family and how files are matched against it.
#pragma once

#include <string_view>

namespace formats {

inline constexpr std::string_view kVersionText = "VERSION 2.3A";

// A file is accepted when the first 10 characters of its version text equal
// the first 10 characters of ours ("VERSION 2.").
bool versionMatches(std::string_view fileVersionText, std::string_view versionText = kVersionText);

}  // namespace formats
