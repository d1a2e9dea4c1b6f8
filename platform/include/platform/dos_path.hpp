// DOS paths of the programs turned into host paths: "\" becomes "/", a
// drive letter "X:" stands for the directory set for that drive (or the
// start directory), a path without a drive is relative to the start
// directory, and every component is matched without regard to case (an
// exact match first). File names stay in capitals inside the programs.
#pragma once

#include <filesystem>
#include <string_view>

#include "platform/settings.hpp"

namespace platform {

struct ResolvedPath {
  std::filesystem::path path;  // the host path (the last component as found, or as given)
  int error = 0;               // 0, or 76 when a directory of the path is missing,
                               // 64 for a name that cannot be a DOS path
  bool exists = false;         // the whole path names an existing host file or directory
};

class DosPathMapper {
 public:
  explicit DosPathMapper(const Settings& settings);
  ResolvedPath resolve(std::string_view dosPath) const;
  // The host directory of a drive letter ('A'..'Z', either case).
  std::filesystem::path driveDirectory(char drive) const;

 private:
  const Settings& settings_;
};

}  // namespace platform
