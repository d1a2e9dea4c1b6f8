#include "utilities/archive.hpp"

namespace utilities {

std::string yearArchive(std::string_view peopleDir, int year) {
  return std::string(peopleDir) + std::string(kArchiveDirectory) + std::to_string(year) + "\\";
}

}  // namespace utilities
