// The directories a command made on the way to its files, removed again
// when the command fails, so that a failed command leaves the tree as it
// found it. A lock file that the command made in one of them goes too.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "tools/installation.hpp"

namespace tools {

class MadeDirectories {
 public:
  MadeDirectories() = default;
  ~MadeDirectories();
  MadeDirectories(const MadeDirectories&) = delete;
  MadeDirectories& operator=(const MadeDirectories&) = delete;

  // A command's DIR and its missing parents.
  void makeHostDirectory(const std::filesystem::path& directory);
  // The missing directories of a DOS directory of the installation.
  void makeDosDirectories(const Installation& installation, std::string_view dosDirectory);
  // The command succeeded: the directories stay.
  void keep() { made_.clear(); }

 private:
  std::vector<std::filesystem::path> made_;
};

}  // namespace tools
