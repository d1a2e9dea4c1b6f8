#include "utilities/archive.hpp"

namespace utilities {

std::string yearArchive(std::string_view peopleDir, int year) {
  return std::string(peopleDir) + std::string(kArchiveDirectory) + std::to_string(year) + "\\";
}

bool makeArchiveDirectory(platform::Pc& pc, std::string_view archive) {
  // Each level of the archive, from ARCHIVE down; the people directory
  // itself is there.
  const std::size_t archiveStart = archive.find(kArchiveDirectory);
  std::size_t end = archive.find('\\', archiveStart == std::string_view::npos ? 0 : archiveStart);
  for (; end != std::string_view::npos; end = archive.find('\\', end + 1)) {
    const std::string level(archive.substr(0, end));
    if (!pc.directoryExists(level) && !pc.makeDirectory(level)) return false;
  }
  return true;
}

}  // namespace utilities
