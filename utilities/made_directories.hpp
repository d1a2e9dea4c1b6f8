// The directories a write makes on the way to its files (the people and
// food directories of a new configuration, the archive), removed again
// when the write fails, so that a failed write leaves the installation as
// it found it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/pc.hpp"

namespace utilities {

class MadeDirectories {
 public:
  explicit MadeDirectories(platform::Pc& pc) : pc_(pc) {}
  // Removes what it made, the innermost first, unless kept.
  ~MadeDirectories();
  MadeDirectories(const MadeDirectories&) = delete;
  MadeDirectories& operator=(const MadeDirectories&) = delete;

  // Makes every missing level of a DOS directory ("PEOPLE\DIET\" makes
  // PEOPLE, then PEOPLE\DIET). False when a MKDIR failed (its error went to
  // the error trap).
  bool make(std::string_view dosDirectory);
  // What it made so far, the outermost first.
  const std::vector<std::string>& levels() const { return made_; }
  // The write succeeded: the directories stay.
  void keep() { made_.clear(); }

 private:
  platform::Pc& pc_;
  std::vector<std::string> made_;
};

// The levels of a DOS directory that are missing, outermost first; a
// drive's root is always there.
std::vector<std::string> missingLevels(platform::Pc& pc, std::string_view dosDirectory);

}  // namespace utilities
