#include "platform/terminal/terminfo.hpp"

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <system_error>

#include "formats/record_bytes.hpp"

namespace platform::terminal {
namespace {

namespace fs = std::filesystem;

// The magic numbers of the two compiled formats: 16-bit numbers (legacy)
// and 32-bit numbers (the extended format of newer terminfo libraries).
constexpr std::int16_t kLegacyMagic = 0432;
constexpr std::int16_t kExtendedNumbersMagic = 01036;
constexpr std::size_t kLegacyNumberWidth_bytes = 2;
constexpr std::size_t kExtendedNumberWidth_bytes = 4;
constexpr std::size_t kStringOffsetWidth_bytes = 2;
// The place of cursor_address ("cup") among the standard strings.
constexpr std::size_t kCursorAddressIndex = 10;
// An entry is a few kilobytes; anything much larger is not one.
constexpr std::uintmax_t kMaxEntry_bytes = std::uintmax_t{64} * 1024;

constexpr std::array<const char*, 3> kSystemDirectories{"/etc/terminfo", "/lib/terminfo",
                                                        "/usr/share/terminfo"};

// The header of a compiled entry: six 16-bit little-endian numbers.
struct TerminfoHeader {
  static constexpr std::size_t kSize_bytes = 12;
  std::int16_t magic = 0;
  std::int16_t namesSize_bytes = 0;
  std::int16_t booleanCount = 0;
  std::int16_t numberCount = 0;
  std::int16_t stringCount = 0;
  std::int16_t stringTableSize_bytes = 0;

  static TerminfoHeader decode(std::span<const std::uint8_t> entry) {
    return {formats::int16Field(entry, 0), formats::int16Field(entry, 2),
            formats::int16Field(entry, 4), formats::int16Field(entry, 6),
            formats::int16Field(entry, 8), formats::int16Field(entry, 10)};
  }
  bool counted() const {
    return namesSize_bytes >= 0 && booleanCount >= 0 && numberCount >= 0 && stringCount >= 0 &&
           stringTableSize_bytes >= 0;
  }
};

std::optional<std::vector<std::uint8_t>> readEntry(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error) || fs::file_size(path, error) > kMaxEntry_bytes) {
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    return std::nullopt;
  }
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>());
}

// The two places of an entry in a directory: under the first letter of
// the name, or under its code in hexadecimal (file systems without case).
std::array<fs::path, 2> entryPaths(const fs::path& directory, std::string_view term) {
  std::array<char, 3> hex{};
  std::snprintf(hex.data(), hex.size(), "%02x", static_cast<unsigned char>(term.front()));
  return {directory / std::string(1, term.front()) / std::string(term),
          directory / hex.data() / std::string(term)};
}

bool canNameAnEntry(std::string_view term) {
  return !term.empty() && term.front() != '.' && term.find('/') == std::string_view::npos &&
         term.find('\0') == std::string_view::npos;
}

}  // namespace

std::vector<fs::path> terminfoDirectories(const TerminfoPlaces& places) {
  std::vector<fs::path> directories;
  if (!places.terminfo.empty()) {
    directories.emplace_back(places.terminfo);
  }
  if (!places.home.empty()) {
    directories.push_back(fs::path(places.home) / ".terminfo");
  }
  const auto addSystem = [&directories] {
    for (const char* system : kSystemDirectories) {
      directories.emplace_back(system);
    }
  };
  if (places.terminfoDirs.empty()) {
    addSystem();
    return directories;
  }
  std::string_view rest = places.terminfoDirs;
  for (;;) {
    const auto colon = rest.find(':');
    const std::string_view entry = rest.substr(0, colon);
    if (entry.empty()) {
      addSystem();
    } else {
      directories.emplace_back(entry);
    }
    if (colon == std::string_view::npos) {
      break;
    }
    rest.remove_prefix(colon + 1);
  }
  return directories;
}

std::optional<bool> entryHasCursorAddress(std::span<const std::uint8_t> entry) {
  if (entry.size() < TerminfoHeader::kSize_bytes) {
    return std::nullopt;
  }
  const TerminfoHeader header = TerminfoHeader::decode(entry);
  if ((header.magic != kLegacyMagic && header.magic != kExtendedNumbersMagic) ||
      !header.counted()) {
    return std::nullopt;
  }
  const std::size_t numberWidth =
      header.magic == kLegacyMagic ? kLegacyNumberWidth_bytes : kExtendedNumberWidth_bytes;
  std::size_t offset = TerminfoHeader::kSize_bytes +
                       static_cast<std::size_t>(header.namesSize_bytes) +
                       static_cast<std::size_t>(header.booleanCount);
  offset += offset % 2;  // the numbers start on an even byte
  offset += static_cast<std::size_t>(header.numberCount) * numberWidth;
  const std::size_t stringsEnd =
      offset + static_cast<std::size_t>(header.stringCount) * kStringOffsetWidth_bytes;
  if (stringsEnd > entry.size()) {
    return std::nullopt;
  }
  if (static_cast<std::size_t>(header.stringCount) <= kCursorAddressIndex) {
    return false;
  }
  // A negative offset: the string is absent (-1) or cancelled (-2).
  return formats::int16Field(entry, offset + kCursorAddressIndex * kStringOffsetWidth_bytes) >= 0;
}

std::optional<bool> terminalHasCursorAddress(std::string_view term,
                                             const std::vector<fs::path>& directories) {
  if (!canNameAnEntry(term)) {
    return std::nullopt;
  }
  for (const fs::path& directory : directories) {
    for (const fs::path& path : entryPaths(directory, term)) {
      if (const auto entry = readEntry(path)) {
        return entryHasCursorAddress(*entry);
      }
    }
  }
  return std::nullopt;
}

}  // namespace platform::terminal
