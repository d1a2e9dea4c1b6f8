#include "fuzz/support/scratch_directory.hpp"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fuzz_support {
namespace {

namespace fs = std::filesystem;

void writeAll(const fs::path& file, std::span<const std::uint8_t> bytes) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error("cannot write " + file.string());
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote <= 0) break;
    done += static_cast<std::size_t>(wrote);
  }
  ::close(fd);
  if (done != bytes.size()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

ScratchDirectory::ScratchDirectory() {
  std::string pattern = (fs::temp_directory_path() / "numolog-fuzz-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = fs::path(buffer.data());
}

ScratchDirectory::~ScratchDirectory() {
  std::error_code error;
  fs::remove_all(path_, error);
}

void ScratchDirectory::clear() const {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_, error)) {
    fs::remove_all(entry.path(), error);
  }
}

void ScratchDirectory::write(std::string_view relativePath,
                             std::span<const std::uint8_t> bytes) const {
  const fs::path file = path_ / fs::path(relativePath);
  fs::create_directories(file.parent_path());
  writeAll(file, bytes);
}

void ScratchDirectory::write(std::string_view relativePath, std::string_view bytes) const {
  write(relativePath, std::span<const std::uint8_t>(
                          reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

void ScratchDirectory::makeDirectory(std::string_view relativePath) const {
  fs::create_directories(path_ / fs::path(relativePath));
}

}  // namespace fuzz_support
