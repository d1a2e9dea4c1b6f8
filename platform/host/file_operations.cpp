#include "platform/host/file_operations.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/host/unique_fd.hpp"

namespace platform::host {
namespace {

constexpr mode_t kNewDirectoryMode = 0777;  // less the umask

}  // namespace

std::filesystem::path directoryOf(const std::filesystem::path& file) {
  const std::filesystem::path parent = file.parent_path();
  return parent.empty() ? std::filesystem::path(".") : parent;
}

int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  // A file system without RENAME_NOREPLACE: a hard link is made only when
  // the name is free, which is the same test done atomically.
  if (::link(from.c_str(), to.c_str()) != 0) return errno;
  if (::unlink(from.c_str()) != 0) {
    const int error = errno;
    ::unlink(to.c_str());
    return error;
  }
  return 0;
}

FileResult syncDirectory(const std::filesystem::path& directory, WriteFaults* faults) {
  if (const int injected = faultAt(faults, WriteStep::SyncDirectory); injected != 0) {
    return FileResult::failure(injected, directory, injected == ENOENT);
  }
  const UniqueFd fd(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (!fd) return FileResult::failure(errno, directory, errno == ENOENT);
  if (::fsync(fd.get()) != 0 && errno != EINVAL) return FileResult::failure(errno, directory);
  return {};
}

FileResult removeFile(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return FileResult::failure(errno, path);
  if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) {
    return FileResult::refused(Refusal::NotPlainFile, path);
  }
  if (::unlink(path.c_str()) != 0) return FileResult::failure(errno, path);
  return syncDirectory(directoryOf(path));
}

FileResult makeDirectory(const std::filesystem::path& path) {
  if (::mkdir(path.c_str(), kNewDirectoryMode) != 0) {
    return FileResult::failure(errno, path, errno == ENOENT);
  }
  return syncDirectory(directoryOf(path));
}

FileResult removeEmptyDirectory(const std::filesystem::path& path) {
  struct stat status {};
  if (::lstat(path.c_str(), &status) != 0) return FileResult::failure(errno, path);
  if (!S_ISDIR(status.st_mode)) return FileResult::refused(Refusal::NotPlainFile, path);
  if (::rmdir(path.c_str()) != 0) return FileResult::failure(errno, path);
  return syncDirectory(directoryOf(path));
}

}  // namespace platform::host
