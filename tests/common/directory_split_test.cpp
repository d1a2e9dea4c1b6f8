#include "common/directory_split.hpp"

#include <gtest/gtest.h>

namespace common {
namespace {

TEST(SplitDirectory, ParentAndLastName) {
  struct Case {
    const char* directory;
    const char* parentDir;
    const char* lastDirName;
  };
  const Case cases[] = {
      {"A:\\DIET\\", "A:\\", "DIET"},
      {"C:\\NUMO\\PEOPLE\\", "C:\\NUMO\\", "PEOPLE"},
      {"\\DIET\\", "\\", "DIET"},
      {"A:\\DIET", "A:\\", "DIET"},  // without the final "\"
      // A relative directory lies in the current directory (of its drive).
      {"DIET\\", "", "DIET"},
      {"A:DIET\\", "A:", "DIET"},
      {"DATA\\DIET\\", "DATA\\", "DIET"},
      // Directories without a parent are their own parent and named as written.
      {"A:\\", "A:\\", "A:\\"},
      {"\\", "\\", "\\"},
      {"A:", "A:", "A:"},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(splitDirectory(c.directory), (DirectorySplit{c.parentDir, c.lastDirName}))
        << '"' << c.directory << '"';
  }
}

}  // namespace
}  // namespace common
