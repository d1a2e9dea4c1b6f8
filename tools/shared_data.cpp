#include "tools/shared_data.hpp"

namespace tools {

std::filesystem::path sharedDataDirectory(const platform::Settings& settings) {
  return settings.programDirectory.parent_path() / "share" / "numolog";
}

}  // namespace tools
