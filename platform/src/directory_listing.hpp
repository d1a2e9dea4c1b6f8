// FILES: what a DOS directory (or a name pattern in it) lists, read from the
// host, and how each name is laid out on the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.hpp"

namespace platform {

struct ListedEntry {
  std::string name;  // as shown: an 8.3 name in capitals, other host names as they are
  bool directory = false;
};

struct DirectoryListing {
  int error = 0;                     // 0, or the DOS error number
  std::vector<ListedEntry> entries;  // in the order of their names
  std::uintmax_t freeBytes = 0;      // free space of the file system holding the directory
};

// Lists a DOS directory ("" the current one, "A:\", "A:\DIET\"), a DOS name
// pattern in it ("A:\DIET\*.PRS") or a single file. Hidden host entries
// (names beginning with ".") are left out. A pattern that matches nothing
// and a missing file are 53, a missing directory 76.
DirectoryListing readDirectoryListing(const DosPathMapper& paths, std::string_view dosPath);

// DOS wildcard match of a name, without regard to case: "*" any run of
// characters, "?" one character; "*.*" matches every name.
bool matchesPattern(std::string_view name, std::string_view pattern);

// One entry as one print item: the name in a 13-column field, "<DIR>" after
// directories, padded to a multiple of the 20-column listing field so that
// entries stand in columns (4 to a row of 80 columns, 2 of 40).
std::string listingItem(const ListedEntry& entry);

}  // namespace platform
