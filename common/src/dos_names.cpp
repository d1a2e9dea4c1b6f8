// The checks of typed DOS names.
#include "common/dos_names.hpp"

#include <algorithm>
#include <cctype>

namespace common {
namespace {

constexpr std::size_t kBaseWidth = 8;
constexpr std::size_t kExtensionWidth = 3;
constexpr std::string_view kPunctuationDosAllows = "!#$%&'()-@^_`{}~";

std::string upperTrimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(' ');
  std::string result(text.substr(first, last - first + 1));
  std::transform(result.begin(), result.end(), result.begin(), [](char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  });
  return result;
}

std::string quoted(char c) {
  if (c == ' ') return "a blank";
  const auto code = static_cast<unsigned char>(c);
  if (code < ' ' || code >= 0x7F) return "that character";
  return std::string("\"") + c + "\"";
}

// Why one name of a path is not an 8.3 name; empty when it is.
std::string nameProblem(std::string_view name) {
  if (name.empty()) return "a directory name between two \\ is missing";
  if (name == "." || name == "..") return "no . or .. in a directory";
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  for (const char c : name) {
    if (c != '.' && !isDosNameCharacter(c)) return "DOS does not allow " + quoted(c) + " in a name";
  }
  if (base.empty()) return "a name cannot begin with a point";
  if (base.size() > kBaseWidth) return std::string(name) + " is longer than 8 characters";
  if (extension.find('.') != std::string_view::npos) return std::string(name) + " has two points";
  if (extension.size() > kExtensionWidth) {
    return std::string(name) + " has an extension of more than 3 characters";
  }
  return {};
}

bool hasDrive(std::string_view text) {
  return text.size() >= 2 && text[1] == ':' && text[0] >= 'A' && text[0] <= 'Z';
}

}  // namespace

bool isDosNameCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code >= 'A' && code <= 'Z') return true;
  if (code >= 'a' && code <= 'z') return true;
  if (code >= '0' && code <= '9') return true;
  return kPunctuationDosAllows.find(c) != std::string_view::npos;
}

NameCheck checkDosDirectory(std::string_view typed) {
  std::string directory = upperTrimmed(typed);
  if (directory.empty()) return {};
  const std::size_t driveLength = hasDrive(directory) ? 2 : 0;
  if (driveLength == directory.size()) return {directory, {}};  // a bare drive
  if (directory.find(':', driveLength) != std::string::npos) {
    return {{}, "a drive is one letter and a colon in front, as in C:\\DIET\\"};
  }
  if (directory.find('/') != std::string::npos) return {{}, "DOS directories are separated by \\"};
  if (!directory.ends_with('\\')) directory += '\\';
  std::string_view rest = std::string_view(directory).substr(driveLength);
  if (rest.starts_with('\\')) rest.remove_prefix(1);
  while (!rest.empty()) {
    const std::size_t end = rest.find('\\');
    if (std::string problem = nameProblem(rest.substr(0, end)); !problem.empty()) {
      return {{}, problem};
    }
    rest.remove_prefix(end + 1);
  }
  if (directory.size() > kDirectoryWidth) return {{}, "a directory has at most 62 characters"};
  return {directory, {}};
}

NameCheck checkDataFileName(std::string_view typed) {
  const std::string name = upperTrimmed(typed);
  if (name.empty()) return {{}, "a data file needs a name"};
  for (const char c : name) {
    if (c == '.') return {{}, "the name of a data file has no extension: .PRS is added"};
    if (!isDosNameCharacter(c)) return {{}, "DOS does not allow " + quoted(c) + " in a name"};
  }
  if (name.size() > kBaseWidth) return {{}, "a data file name has at most 8 characters"};
  if (name == kPersonnelBaseName) return {{}, "DIETPRS is the personnel file's own name"};
  return {name, {}};
}

}  // namespace common
