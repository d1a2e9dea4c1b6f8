// The settings of the emulated PC, read from the environment in one place.
#include "platform/settings.hpp"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr int kDriveCount = 26;
constexpr std::string_view kDrivePrefix = "NUMOLOG_DRIVE_";

std::optional<std::string> environmentValue(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (value == nullptr || *value == '\0') return std::nullopt;
  return std::string(value);
}

std::string lowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

// The directory of the running executable: /proc/self/exe, else argv[0]
// (a path, or a name looked up on PATH).
fs::path executableDirectory(const char* argv0) {
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  if (!error && !self.empty()) return self.parent_path();
  if (argv0 == nullptr || *argv0 == '\0') return {};
  const std::string_view name(argv0);
  if (name.find('/') != std::string_view::npos) {
    return fs::absolute(fs::path(name), error).parent_path();
  }
  const std::optional<std::string> searchPath = environmentValue("PATH");
  if (!searchPath) return {};
  std::string_view rest(*searchPath);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const fs::path directory(rest.substr(0, colon));
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    const fs::path candidate = directory / name;
    if (::access(candidate.c_str(), X_OK) == 0) return fs::absolute(directory, error);
  }
  return {};
}

struct GraphicsMethodName {
  std::string_view name;
  GraphicsMethod method;
};
constexpr std::array<GraphicsMethodName, 4> kGraphicsMethods{{
    {"auto", GraphicsMethod::Auto},
    {"sixel", GraphicsMethod::Sixel},
    {"kitty", GraphicsMethod::Kitty},
    {"text", GraphicsMethod::Text},
}};

std::optional<GraphicsMethod> graphicsMethodNamed(std::string_view lowerCaseName) {
  for (const GraphicsMethodName& entry : kGraphicsMethods) {
    if (entry.name == lowerCaseName) {
      return entry.method;
    }
  }
  return std::nullopt;
}

}  // namespace

Settings Settings::fromEnvironment(const char* argv0) {
  Settings settings;
  std::error_code error;
  settings.startDirectory = fs::current_path(error);
  for (int drive = 0; drive < kDriveCount; ++drive) {
    const std::string name = std::string(kDrivePrefix) + static_cast<char>('A' + drive);
    if (const std::optional<std::string> value = environmentValue(name)) {
      settings.drives[static_cast<std::size_t>(drive)] =
          fs::absolute(settings.startDirectory / *value, error).lexically_normal();
    }
  }
  settings.printer = environmentValue("NUMOLOG_PRINTER");
  if (const std::optional<std::string> graphics = environmentValue("NUMOLOG_GRAPHICS")) {
    settings.graphics = parseGraphicsMethod(*graphics);
    if (!isGraphicsMethodName(*graphics)) {
      settings.unknownGraphicsSetting = *graphics;
    }
  }
  settings.programDirectory = executableDirectory(argv0);
  const std::string colorTerm = lowerCase(environmentValue("COLORTERM").value_or(""));
  settings.trueColor = colorTerm == "truecolor" || colorTerm == "24bit";
  return settings;
}

bool isGraphicsMethodName(const std::string& value) {
  return graphicsMethodNamed(lowerCase(value)).has_value();
}

GraphicsMethod parseGraphicsMethod(const std::string& value) {
  return graphicsMethodNamed(lowerCase(value)).value_or(GraphicsMethod::Auto);
}

std::filesystem::path shippedDataDirectory(const Settings& settings) {
  // Without a directory of the programs (a test's PC) there is none.
  if (settings.programDirectory.empty()) return {};
  return settings.programDirectory.parent_path() / "share" / "numolog";
}

}  // namespace platform
