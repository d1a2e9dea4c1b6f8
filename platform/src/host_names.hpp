// Host file names as DOS sees them: matched without regard to case (an exact
// match first), and shown in capitals when they are 8.3 names.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// ASCII letters only; other bytes compare exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b);
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

// The name of the entry of `directory` that `name` means: the name itself
// when such an entry exists, else the first (in byte order) entry equal to it
// without regard to case. No value when there is none or the directory
// cannot be read.
std::optional<std::string> findHostName(const std::filesystem::path& directory,
                                        std::string_view name);

// Whether a host name is a DOS 8.3 name (at most 8 characters, optionally a
// dot and at most 3 more, no blanks, no second dot, no characters DOS
// refuses) without regard to case.
bool isShortName(std::string_view name);

// A host name as FILES shows it: an 8.3 name in capitals, any other name as
// it is.
std::string shownName(std::string_view hostName);

}  // namespace platform
