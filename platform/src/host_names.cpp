#include "host_names.hpp"

#include <algorithm>
#include <system_error>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBaseNameLength = 8;
constexpr std::size_t kExtensionLength = 3;
constexpr std::string_view kRefusedInShortNames = " \"*+,/:;<=>?[\\]|";

char upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return upper(x) == upper(y); });
}

std::string upperCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), upper);
  return result;
}

std::string lowerCase(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), lower);
  return result;
}

std::optional<std::string> findHostName(const fs::path& directory, std::string_view name) {
  std::error_code error;
  const std::string exact(name);
  if (fs::exists(fs::symlink_status(directory / exact, error))) return exact;
  std::optional<std::string> best;
  fs::directory_iterator entries(directory, error);
  if (error) return std::nullopt;
  for (const fs::directory_entry& entry : entries) {
    std::string candidate = entry.path().filename().string();
    if (!equalsIgnoringCase(candidate, name)) continue;
    if (!best || candidate < *best) best = std::move(candidate);
  }
  return best;
}

bool isShortName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  const std::size_t dot = name.find('.');
  const std::string_view base = name.substr(0, dot);
  const std::string_view extension =
      dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  if (base.empty() || base.size() > kBaseNameLength) return false;
  if (extension.size() > kExtensionLength || extension.find('.') != std::string_view::npos) {
    return false;
  }
  if (dot != std::string_view::npos && extension.empty()) return false;
  return std::none_of(name.begin(), name.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte >= 0x7F ||
           (c != '.' && kRefusedInShortNames.find(c) != std::string_view::npos);
  });
}

std::string shownName(std::string_view hostName) {
  return isShortName(hostName) ? upperCase(hostName) : std::string(hostName);
}

}  // namespace platform
