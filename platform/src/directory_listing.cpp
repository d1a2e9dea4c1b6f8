#include "directory_listing.hpp"

#include <sys/statvfs.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <system_error>

#include "host_names.hpp"
#include "platform/dos_error.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kNameField = 13;
constexpr std::size_t kListingField = 20;
constexpr std::string_view kDirectoryMark = "<DIR>";

bool hasWildcard(std::string_view text) {
  return text.find_first_of("*?") != std::string_view::npos;
}

// The DOS directory and the last part of a path ("A:\DIET\*.PRS" gives
// "A:\DIET\" and "*.PRS"; "A:*.*" gives "A:" and "*.*").
std::pair<std::string_view, std::string_view> splitLastPart(std::string_view dosPath) {
  std::size_t cut = dosPath.find_last_of("\\/");
  if (cut == std::string_view::npos) {
    cut = dosPath.size() >= 2 && dosPath[1] == ':' ? 1 : std::string_view::npos;
  }
  if (cut == std::string_view::npos) return {std::string_view{}, dosPath};
  return {dosPath.substr(0, cut + 1), dosPath.substr(cut + 1)};
}

bool globMatch(std::string_view name, std::string_view pattern) {
  // Iterative match with one back-tracking point for the last "*".
  std::size_t n = 0;
  std::size_t p = 0;
  std::size_t starPattern = std::string_view::npos;
  std::size_t starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() &&
        (pattern[p] == '?' || equalsIgnoringCase(pattern.substr(p, 1), name.substr(n, 1)))) {
      ++n;
      ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      starPattern = p++;
      starName = n;
    } else if (starPattern != std::string_view::npos) {
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

int freeSpace(const fs::path& directory, std::uintmax_t& freeBytes) {
  struct statvfs fileSystem {};
  if (::statvfs(directory.c_str(), &fileSystem) != 0) return dos_error::fromErrno(errno);
  freeBytes = static_cast<std::uintmax_t>(fileSystem.f_bavail) *
              static_cast<std::uintmax_t>(fileSystem.f_frsize);
  return 0;
}

}  // namespace

bool matchesPattern(std::string_view name, std::string_view pattern) {
  if (pattern == "*.*") return true;
  return globMatch(name, pattern);
}

DirectoryListing readDirectoryListing(const DosPathMapper& paths, std::string_view dosPath) {
  DirectoryListing listing;
  std::string_view directoryPart = dosPath;
  std::string_view pattern;
  if (const auto [directory, lastPart] = splitLastPart(dosPath); hasWildcard(lastPart)) {
    directoryPart = directory;
    pattern = lastPart;
  }
  const ResolvedPath resolved = paths.resolve(directoryPart);
  if (resolved.error != 0) {
    listing.error = resolved.error;
    return listing;
  }
  if (!resolved.exists) {
    listing.error = dos_error::kFileNotFound;
    return listing;
  }
  std::error_code error;
  fs::path directory = resolved.path;
  if (!fs::is_directory(resolved.path, error)) {
    // FILES "NAME" lists that one file.
    listing.entries.push_back({shownName(resolved.path.filename().string()), false});
    directory = resolved.path.parent_path();
  } else {
    fs::directory_iterator entries(resolved.path, error);
    if (error) {
      listing.error = dos_error::fromErrno(error.value());
      return listing;
    }
    for (const fs::directory_entry& entry : entries) {
      const std::string name = entry.path().filename().string();
      if (name.empty() || name.front() == '.') continue;
      if (!pattern.empty() && !matchesPattern(name, pattern)) continue;
      std::error_code kindError;
      listing.entries.push_back({shownName(name), entry.is_directory(kindError)});
    }
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const ListedEntry& a, const ListedEntry& b) {
                return upperCase(a.name) < upperCase(b.name);
              });
    if (!pattern.empty() && listing.entries.empty()) {
      listing.error = dos_error::kFileNotFound;
      return listing;
    }
  }
  listing.error = freeSpace(directory, listing.freeBytes);
  return listing;
}

std::string listingItem(const ListedEntry& entry) {
  std::string item = entry.name;
  item.resize(std::max(item.size() + 1, kNameField), ' ');
  item += entry.directory ? kDirectoryMark : std::string_view{};
  const std::size_t width = (item.size() + kListingField - 1) / kListingField * kListingField;
  item.resize(width, ' ');
  return item;
}

}  // namespace platform
