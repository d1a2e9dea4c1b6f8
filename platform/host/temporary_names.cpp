#include "platform/host/temporary_names.hpp"

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <random>

namespace platform::host {
namespace {

constexpr std::size_t kRandomDigits = 12;
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::string_view kLegacyMarker = ".tmp-";
constexpr unsigned kBitsPerHexDigit = 4;
constexpr std::uint64_t kHexDigitMask = 0xF;

std::string randomDigits() {
  std::random_device seed;
  std::uint64_t value = (static_cast<std::uint64_t>(seed()) << 32) ^ seed();
  std::string digits;
  for (std::size_t i = 0; i < kRandomDigits; ++i) {
    digits += kHexDigits[value & kHexDigitMask];
    value >>= kBitsPerHexDigit;
  }
  return digits;
}

bool allHex(std::string_view text) {
  return text.size() == kRandomDigits && std::all_of(text.begin(), text.end(), [](char c) {
           return kHexDigits.find(c) != std::string_view::npos;
         });
}

// ".nm2tmp.<pid>.<hex>.<NAME>"
std::optional<TemporaryName> parseCurrent(std::string_view name) {
  if (!name.starts_with(kTemporaryPrefix)) return std::nullopt;
  name.remove_prefix(kTemporaryPrefix.size());
  const std::size_t pidEnd = name.find('.');
  if (pidEnd == std::string_view::npos || pidEnd == 0) return std::nullopt;
  long pid = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + pidEnd, pid);
  if (error != std::errc{} || end != name.data() + pidEnd || pid <= 0) return std::nullopt;
  name.remove_prefix(pidEnd + 1);
  if (name.size() < kRandomDigits + 2 || !allHex(name.substr(0, kRandomDigits)) ||
      name[kRandomDigits] != '.') {
    return std::nullopt;
  }
  return TemporaryName{std::string(name.substr(kRandomDigits + 1)), pid};
}

// ".<NAME>.tmp-<hex>"
std::optional<TemporaryName> parseLegacy(std::string_view name) {
  if (name.size() < 2 + kLegacyMarker.size() + kRandomDigits || name.front() != '.') {
    return std::nullopt;
  }
  const std::string_view digits = name.substr(name.size() - kRandomDigits);
  const std::string_view marker =
      name.substr(name.size() - kRandomDigits - kLegacyMarker.size(), kLegacyMarker.size());
  if (!allHex(digits) || marker != kLegacyMarker) return std::nullopt;
  return TemporaryName{
      std::string(name.substr(1, name.size() - 1 - kLegacyMarker.size() - kRandomDigits)),
      std::nullopt};
}

}  // namespace

std::filesystem::path temporaryPathFor(const std::filesystem::path& target) {
  return target.parent_path() / (std::string(kTemporaryPrefix) + std::to_string(::getpid()) + "." +
                                 randomDigits() + "." + target.filename().string());
}

std::optional<TemporaryName> parseTemporaryName(std::string_view fileName) {
  if (auto current = parseCurrent(fileName)) return current;
  return parseLegacy(fileName);
}

bool writerIsRunning(const TemporaryName& name) {
  if (!name.writer) return false;
  // Signal 0 only asks whether the process exists; EPERM means it does.
  return ::kill(static_cast<pid_t>(*name.writer), 0) == 0 || errno == EPERM;
}

}  // namespace platform::host
