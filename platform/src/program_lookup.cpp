#include "program_lookup.hpp"

#include <array>
#include <string>
#include <system_error>

#include "host_names.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kProgramExtension = ".EXE";

bool isRegularFile(const fs::path& path) {
  std::error_code error;
  return fs::is_regular_file(path, error);
}

std::string_view withoutExtension(std::string_view name) {
  if (name.size() > kProgramExtension.size() &&
      equalsIgnoringCase(name.substr(name.size() - kProgramExtension.size()), kProgramExtension)) {
    return name.substr(0, name.size() - kProgramExtension.size());
  }
  return name;
}

}  // namespace

bool isBareName(std::string_view name) {
  return name.find_first_of("\\/:") == std::string_view::npos;
}

bool isProgramFileName(std::string_view name) {
  return isBareName(name) && withoutExtension(name).size() != name.size();
}

std::optional<fs::path> lookUpProgram(const DosPathMapper& paths, const Settings& settings,
                                      std::string_view programFile) {
  if (programFile.empty()) return std::nullopt;
  if (!isBareName(programFile)) {
    const ResolvedPath resolved = paths.resolve(programFile);
    if (resolved.error == 0 && resolved.exists && isRegularFile(resolved.path)) {
      return resolved.path;
    }
    return std::nullopt;
  }
  const std::string stem(withoutExtension(programFile));
  const std::array<std::string, 3> candidates{std::string(programFile),
                                              stem + std::string(kProgramExtension), stem};
  for (const std::string& candidate : candidates) {
    const std::optional<std::string> found = findHostName(settings.startDirectory, candidate);
    if (found && isRegularFile(settings.startDirectory / *found)) {
      return settings.startDirectory / *found;
    }
  }
  if (!settings.programDirectory.empty()) {
    const fs::path installed = settings.programDirectory / lowerCase(stem);
    if (isRegularFile(installed)) return installed;
  }
  return std::nullopt;
}

}  // namespace platform
