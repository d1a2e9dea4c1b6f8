// A directory of its own for a fuzz target: made once when the target
// starts, emptied and refilled with the files of each input, removed when the
// target ends. The programs run on a headless Pc with this directory as the
// current directory of the emulated DOS.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>

namespace fuzz_support {

class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Removes everything inside the directory (the directory stays).
  void clear() const;
  // Writes a file (relative path, "/" between parts; missing directories
  // are made) with exactly these bytes.
  void write(std::string_view relativePath, std::span<const std::uint8_t> bytes) const;
  void write(std::string_view relativePath, std::string_view bytes) const;
  void makeDirectory(std::string_view relativePath) const;

 private:
  std::filesystem::path path_;
};

// The bytes of a fuzzer input as a span.
inline std::span<const std::uint8_t> bytesOf(const std::uint8_t* data, std::size_t size) {
  return {data, size};
}

}  // namespace fuzz_support
