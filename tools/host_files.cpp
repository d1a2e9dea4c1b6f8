#include "tools/host_files.hpp"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include "tools/tool_error.hpp"

namespace tools {
namespace fs = std::filesystem;
namespace {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

std::string shown(const fs::path& path) {
  return path.string();
}

// Removes the temporary file unless it has been renamed into place.
class TemporaryFile {
 public:
  explicit TemporaryFile(fs::path path) : path_(std::move(path)) {}
  ~TemporaryFile() {
    if (!kept_) {
      std::error_code ignored;
      fs::remove(path_, ignored);
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  const fs::path& path() const { return path_; }
  void keep() { kept_ = true; }

 private:
  fs::path path_;
  bool kept_ = false;
};

fs::path temporaryName(const fs::path& target) {
  std::random_device seed;
  std::mt19937_64 pick(seed());
  constexpr int kHexDigits = 12;
  std::string suffix;
  for (int i = 0; i < kHexDigits; ++i) suffix += "0123456789abcdef"[pick() % 16];
  return target.parent_path() / ("." + target.filename().string() + ".tmp-" + suffix);
}

// Creates a new file; "x" fails when anything, a symbolic link included,
// already has the name.
FileHandle createExclusive(const fs::path& path) {
  return FileHandle(std::fopen(path.c_str(), "wbx"));
}

// What stands at the target: nothing, a plain file, or something that must
// not be written over.
bool targetExists(const fs::path& target) {
  std::error_code error;
  const auto status = fs::symlink_status(target, error);
  if (error && error != std::errc::no_such_file_or_directory) {
    throw DataError(shown(target) + ": " + error.message());
  }
  if (!fs::exists(status)) return false;
  if (fs::is_symlink(status)) {
    throw DataError(shown(target) + " is a symbolic link; nm2-data does not write through links");
  }
  if (!fs::is_regular_file(status)) throw DataError(shown(target) + " is not a plain file");
  return true;
}

}  // namespace

std::vector<std::uint8_t> readHostFile(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) throw DataError(shown(path) + " is not a plain file");
  std::ifstream in(path, std::ios::binary);
  if (!in) throw DataError("cannot read " + shown(path));
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                  std::istreambuf_iterator<char>()};
  if (in.bad()) throw DataError("cannot read " + shown(path));
  return bytes;
}

void requireAbsent(const fs::path& target) {
  if (targetExists(target)) {
    throw DataError(shown(target) + " exists; use --force to replace it");
  }
}

void writeHostFile(const fs::path& target, std::span<const std::uint8_t> bytes, Existing existing) {
  const bool exists = targetExists(target);
  if (exists && existing == Existing::Refuse) requireAbsent(target);

  TemporaryFile temporary(temporaryName(target));
  {
    FileHandle file = createExclusive(temporary.path());
    if (!file) throw DataError("cannot create a file in " + shown(target.parent_path()));
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file.get()) == bytes.size();
    const bool flushed = std::fflush(file.get()) == 0;
    if (!written || !flushed || std::fclose(file.release()) != 0) {
      throw DataError("cannot write " + shown(target));
    }
  }
  std::error_code error;
  if (exists) {
    fs::permissions(temporary.path(), fs::status(target).permissions(), error);
    error.clear();
  }
  fs::rename(temporary.path(), target, error);
  if (error) throw DataError("cannot write " + shown(target) + ": " + error.message());
  temporary.keep();
}

}  // namespace tools
