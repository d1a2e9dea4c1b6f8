// How the disk prompts name a directory that cannot be found: the directory
// that holds it (listed on request) and its own name.
#pragma once

#include <string>
#include <string_view>

namespace common {

struct DirectorySplit {
  std::string parentDir;    // listed by F in the missing-directory prompt
  std::string lastDirName;  // shown in the missing-directory prompt
  friend bool operator==(const DirectorySplit&, const DirectorySplit&) = default;
};

// Splits a DOS directory prefix ("A:\DIET\" -> "A:\" and "DIET"). A
// directory without a parent of its own, that is a drive ("A:"), a root
// ("A:\", "\") or the current directory (""), is its own parent and is
// named as written. A relative directory ("DIET\") lies in the current
// directory of its drive ("" or "A:"). A missing final "\" is allowed.
DirectorySplit splitDirectory(std::string_view directory);

}  // namespace common
