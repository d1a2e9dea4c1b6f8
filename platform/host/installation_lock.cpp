#include "platform/host/installation_lock.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace platform::host {
namespace {

constexpr mode_t kLockFileMode = 0666;  // less the umask: every user of the installation locks it
constexpr int kOpenFlags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY;
// Tries when the lock file was replaced between the open and the lock.
constexpr int kReplacedFileAttempts = 4;

// The lock file, made when missing. On a read-only installation (or a lock
// file made by another user) it is opened for reading, which locks as well.
UniqueFd openLockFile(const std::filesystem::path& file, int& error) {
  UniqueFd fd(::open(file.c_str(), O_RDWR | O_CREAT | kOpenFlags, kLockFileMode));
  if (!fd && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    const int writeError = errno;
    fd = UniqueFd(::open(file.c_str(), O_RDONLY | kOpenFlags));
    if (!fd) errno = errno == ENOENT ? writeError : errno;
  }
  error = fd ? 0 : errno;
  return fd;
}

// Whether the name still leads to the file that was locked.
bool stillInPlace(int fd, const std::filesystem::path& file) {
  struct stat locked {};
  struct stat named {};
  return ::fstat(fd, &locked) == 0 && ::stat(file.c_str(), &named) == 0 &&
         locked.st_dev == named.st_dev && locked.st_ino == named.st_ino;
}

}  // namespace

LockAttempt tryLockInstallation(const std::filesystem::path& directory) {
  const std::filesystem::path file = directory / kLockFileName;
  LockAttempt attempt;
  for (int round = 0; round < kReplacedFileAttempts; ++round) {
    int error = 0;
    UniqueFd fd = openLockFile(file, error);
    if (!fd) {
      // ELOOP: a symbolic link in the lock file's place.
      attempt.result = error == ELOOP ? FileResult::refused(Refusal::SymbolicLink, file)
                                      : FileResult::failure(error, file, error == ENOENT);
      return attempt;
    }
    struct stat status {};
    if (::fstat(fd.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
      attempt.result = FileResult::refused(Refusal::NotPlainFile, file);
      return attempt;
    }
    int locked = 0;
    do {
      locked = ::flock(fd.get(), LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
      if (errno == EWOULDBLOCK) {
        attempt.status = LockStatus::Busy;
        return attempt;
      }
      attempt.result = FileResult::failure(errno, file);
      return attempt;
    }
    if (stillInPlace(fd.get(), file)) {
      attempt.status = LockStatus::Acquired;
      attempt.lock = InstallationLock(std::move(fd));
      return attempt;
    }
  }
  attempt.status = LockStatus::Busy;
  return attempt;
}

LockAttempt waitForInstallationLock(const std::filesystem::path& directory, LockWait& wait,
                                    std::chrono::milliseconds limit) {
  const LockWait::TimePoint deadline = wait.now() + limit;
  for (;;) {
    LockAttempt attempt = tryLockInstallation(directory);
    if (attempt.status != LockStatus::Busy) return attempt;
    const LockWait::TimePoint now = wait.now();
    if (now >= deadline) return attempt;
    wait.waitUntil(std::min(deadline, now + kLockRetry_ms));
  }
}

}  // namespace platform::host
