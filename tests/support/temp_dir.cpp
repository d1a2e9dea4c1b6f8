#include "tests/support/temp_dir.hpp"

#include <stdlib.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <vector>

namespace test_support {
namespace {

namespace fs = std::filesystem;

}  // namespace

TempDir::TempDir() {
  std::string pattern = (fs::temp_directory_path() / "numolog-test-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = fs::path(buffer.data());
}

TempDir::~TempDir() {
  std::error_code error;
  fs::remove_all(path_, error);
}

fs::path TempDir::write(std::string_view relativePath, std::span<const std::uint8_t> bytes) const {
  fs::path file = path_ / fs::path(relativePath);
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + file.string());
  return file;
}

fs::path TempDir::write(std::string_view relativePath, std::string_view bytes) const {
  return write(relativePath,
               std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                             bytes.size()));
}

fs::path TempDir::write(std::string_view relativePath,
                        std::initializer_list<std::uint8_t> bytes) const {
  return write(relativePath, std::span<const std::uint8_t>(bytes.begin(), bytes.size()));
}

fs::path TempDir::makeDirectory(std::string_view relativePath) const {
  fs::path directory = path_ / fs::path(relativePath);
  fs::create_directories(directory);
  return directory;
}

std::string TempDir::read(std::string_view relativePath) const {
  std::ifstream in(path_ / fs::path(relativePath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool TempDir::exists(std::string_view relativePath) const {
  std::error_code error;
  return fs::exists(path_ / fs::path(relativePath), error);
}

}  // namespace test_support
