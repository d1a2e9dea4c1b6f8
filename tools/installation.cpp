#include "tools/installation.hpp"

#include <vector>

#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace {

constexpr int kPathNotFound = 76;
constexpr int kBadFileName = 64;
constexpr std::size_t kDirectoryWidth = 62;
constexpr std::string_view kCharactersDosRefuses = "*?\"<>|+=;,[]";

bool hasDrive(std::string_view dosPath) {
  return dosPath.size() >= 2 && dosPath[1] == ':' &&
         ((dosPath[0] >= 'A' && dosPath[0] <= 'Z') || (dosPath[0] >= 'a' && dosPath[0] <= 'z'));
}

bool isInside(const fs::path& path, const fs::path& root) {
  const fs::path relative = path.lexically_relative(root);
  return !relative.empty() && *relative.begin() != "..";
}

// The DOS directories on the way to `dosDirectory`, each named without its
// final "\": "C:\A\B\" gives "C:\A" and "C:\A\B".
std::vector<std::string> directorySteps(std::string_view dosDirectory) {
  std::vector<std::string> steps;
  for (std::size_t i = 0; i < dosDirectory.size(); ++i) {
    if (dosDirectory[i] == '\\' && i > 0 && dosDirectory[i - 1] != ':') {
      steps.emplace_back(dosDirectory.substr(0, i));
    }
  }
  return steps;
}

}  // namespace

Installation::Installation(const fs::path& directory, platform::Settings settings)
    : settings_(std::move(settings)) {
  settings_.startDirectory = fs::absolute(directory);
}

platform::ResolvedPath Installation::resolve(std::string_view dosPath) const {
  return mapper_.resolve(dosPath);
}

fs::path Installation::rootOf(std::string_view dosPath) const {
  return hasDrive(dosPath) ? mapper_.driveDirectory(dosPath[0]) : settings_.startDirectory;
}

bool Installation::staysInside(std::string_view dosPath, const fs::path& hostPath) const {
  std::error_code error;
  const fs::path root = fs::canonical(rootOf(dosPath), error);
  if (error) return false;
  const fs::path real = fs::weakly_canonical(hostPath, error);
  return !error && isInside(real, root);
}

void Installation::requireInside(std::string_view dosPath, const fs::path& hostPath) const {
  std::error_code error;
  const fs::path root = rootOf(dosPath);
  if (!fs::is_directory(root, error)) {
    throw DataError("the directory " + root.string() + " of " + std::string(dosPath) +
                    " does not exist");
  }
  if (!staysInside(dosPath, hostPath)) {
    throw DataError(hostPath.string() + " leads out of " + root.string() +
                    " through a symbolic link; nm2-data does not write there");
  }
}

fs::path Installation::placeForWriting(std::string_view dosPath) const {
  const auto found = resolve(dosPath);
  if (found.error == kPathNotFound) {
    throw DataError("the directory of " + std::string(dosPath) + " is missing (" +
                    found.path.parent_path().string() + ")");
  }
  if (found.error != 0) throw DataError(inQuotes(dosPath) + " is not a DOS file name");
  requireInside(dosPath, found.path.parent_path());
  return found.path;
}

void Installation::makeDirectories(std::string_view dosDirectory,
                                   std::vector<fs::path>& made) const {
  for (const std::string& step : directorySteps(dosDirectory)) {
    const auto found = resolve(step);
    if (found.error == kBadFileName) throw DataError(inQuotes(step) + " is not a DOS directory");
    requireInside(step, found.path);
    std::error_code error;
    if (found.exists) {
      if (!fs::is_directory(found.path, error)) {
        throw DataError(found.path.string() + " is not a directory");
      }
      continue;
    }
    fs::create_directory(found.path, error);
    if (error) throw DataError("cannot create " + found.path.string() + ": " + error.message());
    made.push_back(found.path);
  }
}

std::string dosDirectoryValue(std::string_view text, std::string_view optionName) {
  std::string value = toUpper(trimmed(text));
  const auto refuse = [&](std::string_view why) {
    throw UsageError(std::string(optionName) + " " + inQuotes(value) + ": " + std::string(why));
  };
  if (value.empty()) return value;
  if (value.size() > kDirectoryWidth) refuse("longer than 62 characters");
  std::string_view rest = value;
  if (hasDrive(rest)) {
    rest.remove_prefix(2);
    if (rest.empty()) return value;  // a bare drive, "C:"
  }
  if (rest.back() != '\\') refuse("a directory ends in \\ (for example PEOPLE\\)");
  if (rest.front() == '\\') rest.remove_prefix(1);
  std::size_t begin = 0;
  while (begin < rest.size()) {
    const std::size_t end = rest.find('\\', begin);
    const std::string_view name = rest.substr(begin, end - begin);
    if (name.empty()) refuse("an empty directory name between two \\");
    if (name == "." || name == "..") refuse("no . or .. steps");
    for (const char c : name) {
      const auto code = static_cast<unsigned char>(c);
      if (code <= ' ' || code >= 0x7F || c == '/' || c == ':' ||
          kCharactersDosRefuses.find(c) != std::string_view::npos) {
        refuse("a DOS directory name cannot hold " + inQuotes(std::string(1, c)));
      }
    }
    begin = end + 1;
  }
  return value;
}

}  // namespace tools
