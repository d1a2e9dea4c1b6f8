#include "formats/version.hpp"

namespace formats {

bool versionMatches(std::string_view fileVersionText, std::string_view versionText) {
  constexpr std::size_t kCompared = 10;
  return fileVersionText.substr(0, kCompared) == versionText.substr(0, kCompared);
}

}  // namespace formats
