// The terminal type's compiled terminfo entry, read only as far as needed to
// tell whether the terminal can position the cursor (its cursor_address
// string). The programs draw with cursor addressing; a terminal without it
// (TERM=dumb, an editor's shell buffer) cannot show them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform::terminal {

// The environment values that say where terminfo entries are.
struct TerminfoPlaces {
  std::string terminfo;      // TERMINFO: one directory searched first
  std::string home;          // HOME: ~/.terminfo
  std::string terminfoDirs;  // TERMINFO_DIRS: directories separated by ":"
};

// The directories searched, in order, as the terminfo library searches
// them; an empty entry of TERMINFO_DIRS stands for the system directories.
std::vector<std::filesystem::path> terminfoDirectories(const TerminfoPlaces& places);

// Whether a compiled entry (legacy or extended-number format) has
// cursor_address; nullopt when the bytes are not such an entry.
std::optional<bool> entryHasCursorAddress(std::span<const std::uint8_t> entry);

// Whether the entry of `term` has cursor_address; nullopt when no entry is
// found, or `term` cannot name one (empty, or with a "/" or a leading ".").
std::optional<bool> terminalHasCursorAddress(std::string_view term,
                                             const std::vector<std::filesystem::path>& directories);

}  // namespace platform::terminal
