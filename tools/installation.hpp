// An installation: the directory the programs are started in, and the DOS
// paths of its configuration turned into host paths exactly as the programs
// turn them (drive letters through NUMOLOG_DRIVE_X, names matched without
// regard to case). Everything the tool writes stays inside the directory
// its DOS path starts from: the installation, or the directory of the
// path's drive; a symbolic link that leads elsewhere is refused.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dos_path.hpp"
#include "platform/settings.hpp"

namespace tools {

class Installation {
 public:
  // `settings` gives the drives; its start directory becomes `directory`.
  Installation(const std::filesystem::path& directory, platform::Settings settings);
  Installation(const Installation&) = delete;
  Installation& operator=(const Installation&) = delete;

  const std::filesystem::path& directory() const { return settings_.startDirectory; }

  // Where the programs would find the DOS path.
  platform::ResolvedPath resolve(std::string_view dosPath) const;

  // The host path to write a file of the DOS path to. Throws DataError when
  // its directory is missing or leads out of its root through a link.
  std::filesystem::path placeForWriting(std::string_view dosPath) const;

  // Creates the directories of a DOS directory ("PEOPLE\", "C:\DIET\")
  // that are missing, each inside its root, and appends each to `made` as
  // it is made (also when a later one fails).
  void makeDirectories(std::string_view dosDirectory,
                       std::vector<std::filesystem::path>& made) const;

  // True when the existing host path lies inside the root of the DOS path
  // once every symbolic link is followed.
  bool staysInside(std::string_view dosPath, const std::filesystem::path& hostPath) const;

 private:
  std::filesystem::path rootOf(std::string_view dosPath) const;
  void requireInside(std::string_view dosPath, const std::filesystem::path& hostPath) const;

  platform::Settings settings_;
  platform::DosPathMapper mapper_{settings_};
};

// A DOS directory as the configuration stores it: blanks trimmed, capitals,
// "\" at the end. Empty means the current directory. Throws UsageError for
// a value that is not a plain DOS directory (a "/", a "." or ".." step, a
// drive anywhere but in front, characters DOS does not allow, more than
// the 62 characters of the field).
std::string dosDirectoryValue(std::string_view text, std::string_view optionName);

}  // namespace tools
