// DOS paths turned into host paths, component by component, without regard
// to case.
#include "platform/dos_path.hpp"

#include <cctype>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "host_names.hpp"
#include "platform/dos_error.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kDriveLetterCount = 26;
constexpr std::string_view kForbiddenCharacters{"<>|\"\0", 5};

bool isSeparator(char c) {
  return c == '\\' || c == '/';
}

bool hasDriveLetter(std::string_view dosPath) {
  return dosPath.size() >= 2 && std::isalpha(static_cast<unsigned char>(dosPath[0])) &&
         dosPath[1] == ':';
}

// The components between separators ("." and empty ones dropped), and
// whether the path ends in a separator (so that its last part is a
// directory too).
struct Components {
  std::vector<std::string_view> names;
  bool endsInSeparator = false;
};

Components splitComponents(std::string_view rest) {
  Components result;
  result.endsInSeparator = !rest.empty() && isSeparator(rest.back());
  std::size_t start = 0;
  while (start <= rest.size()) {
    std::size_t end = start;
    while (end < rest.size() && !isSeparator(rest[end])) ++end;
    const std::string_view name = rest.substr(start, end - start);
    if (!name.empty() && name != ".") result.names.push_back(name);
    start = end + 1;
  }
  return result;
}

bool isDirectory(const fs::path& path) {
  std::error_code error;
  return fs::is_directory(path, error);
}

}  // namespace

DosPathMapper::DosPathMapper(const Settings& settings) : settings_(settings) {}

fs::path DosPathMapper::driveDirectory(char drive) const {
  const int letter = std::toupper(static_cast<unsigned char>(drive));
  if (letter >= 'A' && letter <= 'Z') {
    const std::size_t index = static_cast<std::size_t>(letter - 'A');
    if (index < kDriveLetterCount && settings_.drives[index]) {
      const fs::path& directory = *settings_.drives[index];
      return directory.is_absolute() ? directory : settings_.startDirectory / directory;
    }
  }
  return settings_.startDirectory;
}

ResolvedPath DosPathMapper::resolve(std::string_view dosPath) const {
  std::string_view rest = dosPath;
  fs::path current = settings_.startDirectory;
  if (hasDriveLetter(rest)) {
    current = driveDirectory(rest[0]);
    rest.remove_prefix(2);
  }
  if (rest.find_first_of(kForbiddenCharacters) != std::string_view::npos ||
      rest.find(':') != std::string_view::npos) {
    return {current / std::string(rest), dos_error::kBadFileName, false};
  }
  if (!isDirectory(current)) return {current, dos_error::kPathNotFound, false};

  const Components components = splitComponents(rest);
  // "..": up one level, never above the drive's directory (as from a root).
  std::vector<fs::path> parents;
  for (std::size_t i = 0; i < components.names.size(); ++i) {
    const std::string_view name = components.names[i];
    if (name == "..") {
      if (!parents.empty()) {
        current = parents.back();
        parents.pop_back();
      }
      continue;
    }
    const bool last = i + 1 == components.names.size() && !components.endsInSeparator;
    const std::optional<std::string> found = findHostName(current, name);
    if (last) {
      if (!found) return {current / std::string(name), 0, false};
      return {current / *found, 0, true};
    }
    if (!found || !isDirectory(current / *found)) {
      return {current / std::string(name), dos_error::kPathNotFound, false};
    }
    parents.push_back(current);
    current /= *found;
  }
  return {current, 0, true};
}

}  // namespace platform
