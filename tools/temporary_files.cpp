#include "tools/temporary_files.hpp"

#include <set>
#include <system_error>

namespace tools {
namespace fs = std::filesystem;

std::vector<FoundTemporary> findTemporaries(const std::vector<fs::path>& directories) {
  std::vector<FoundTemporary> found;
  std::set<fs::path> seen;
  for (const fs::path& directory : directories) {
    std::error_code error;
    const fs::path real = fs::weakly_canonical(directory, error);
    if (error || !seen.insert(real).second) continue;
    fs::directory_iterator entries(directory, error);
    if (error) continue;
    for (const fs::directory_entry& entry : entries) {
      const auto name = platform::host::parseTemporaryName(entry.path().filename().string());
      if (!name) continue;
      found.push_back({entry.path(), *name, platform::host::writerIsRunning(*name)});
    }
  }
  return found;
}

}  // namespace tools
