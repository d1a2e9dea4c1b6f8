#include "utilities/made_directories.hpp"

namespace utilities {

std::vector<std::string> missingLevels(platform::Pc& pc, std::string_view dosDirectory) {
  std::vector<std::string> missing;
  for (std::size_t end = dosDirectory.find('\\'); end != std::string_view::npos;
       end = dosDirectory.find('\\', end + 1)) {
    const std::string level(dosDirectory.substr(0, end));
    if (level.empty() || level.back() == ':') continue;  // a root
    if (!pc.directoryExists(level)) missing.push_back(level);
  }
  return missing;
}

bool MadeDirectories::make(std::string_view dosDirectory) {
  for (const std::string& level : missingLevels(pc_, dosDirectory)) {
    if (!pc_.makeDirectory(level)) return false;
    made_.push_back(level);
  }
  return true;
}

MadeDirectories::~MadeDirectories() {
  // A directory that cannot be removed (something was put into it meanwhile)
  // stays; nothing may escape a destructor.
  try {
    for (auto level = made_.rbegin(); level != made_.rend(); ++level) pc_.removeDirectory(*level);
  } catch (...) {
  }
}

}  // namespace utilities
