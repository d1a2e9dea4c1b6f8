// The layout of the inputs of the targets that fuzz a file the programs
// read and the keys typed while they read it:
//   byte 0        flags of the installation (installation.hpp)
//   byte 1        n, the number of key bytes that follow
//   n bytes       the keys (key_script.hpp)
//   the rest      the file
// Missing parts are empty.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>

namespace fuzz_support {

struct FileAndKeys {
  std::uint8_t flags = 0;
  std::span<const std::uint8_t> keys;
  std::span<const std::uint8_t> file;
};

inline FileAndKeys splitFileAndKeys(const std::uint8_t* data, std::size_t size) {
  FileAndKeys input;
  const std::span<const std::uint8_t> all(data, size);
  if (all.empty()) return input;
  input.flags = all[0];
  if (all.size() < 2) return input;
  const std::size_t keyCount = std::min<std::size_t>(all[1], all.size() - 2);
  input.keys = all.subspan(2, keyCount);
  input.file = all.subspan(2 + keyCount);
  return input;
}

}  // namespace fuzz_support
