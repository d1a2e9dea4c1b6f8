// A temporary directory for one test, removed with everything in it when the
// test ends, and a way to put files into it byte by byte.
#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace test_support {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // Writes a file (relative to the directory, "/" between parts; missing
  // directories are made) with exactly these bytes and returns its path.
  std::filesystem::path write(std::string_view relativePath,
                              std::span<const std::uint8_t> bytes) const;
  std::filesystem::path write(std::string_view relativePath, std::string_view bytes) const;
  std::filesystem::path write(std::string_view relativePath,
                              std::initializer_list<std::uint8_t> bytes) const;
  // Makes a directory (and its parents) and returns its path.
  std::filesystem::path makeDirectory(std::string_view relativePath) const;
  // The whole content of a file; empty when it does not exist.
  std::string read(std::string_view relativePath) const;
  bool exists(std::string_view relativePath) const;

 private:
  std::filesystem::path path_;
};

}  // namespace test_support
