// The advisory lock on an installation, taken for every read-modify-write
// of its files by the section programs and by the data tool alike, so that
// no change of one program undoes another's. It is an flock on the lock
// file NM2-LOCK.LCK in the installation's directory (the directory the
// programs are started in), made when missing and never removed: removing
// it could let a second program lock a new file while the first still holds
// the old one. The system releases the lock when its holder ends, however
// it ends, so a killed program never blocks the next one.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/host/file_result.hpp"
#include "platform/host/unique_fd.hpp"

namespace platform::host {

inline constexpr std::string_view kLockFileName = "NM2-LOCK.LCK";
// How long a program waits for another program's change before it gives
// up: far longer than any write takes, short enough for a person waiting.
inline constexpr std::chrono::milliseconds kLockWait_ms{10000};
// How often a waiting program tries again.
inline constexpr std::chrono::milliseconds kLockRetry_ms{20};

struct LockAttempt;
// One try, without waiting.
LockAttempt tryLockInstallation(const std::filesystem::path& directory);

// The lock, held for as long as the object lives.
class InstallationLock {
 public:
  InstallationLock(InstallationLock&&) noexcept = default;
  InstallationLock& operator=(InstallationLock&&) noexcept = default;
  InstallationLock(const InstallationLock&) = delete;
  InstallationLock& operator=(const InstallationLock&) = delete;
  ~InstallationLock() = default;  // closing the file releases the lock

 private:
  friend LockAttempt tryLockInstallation(const std::filesystem::path& directory);
  explicit InstallationLock(UniqueFd fd) : fd_(std::move(fd)) {}
  UniqueFd fd_;
};

enum class LockStatus {
  Acquired,
  Busy,    // another program holds it
  Failed,  // the lock file cannot be made or opened (`result` says why)
};

struct LockAttempt {
  LockStatus status = LockStatus::Failed;
  std::optional<InstallationLock> lock;
  FileResult result;
};

// The clock of a wait for the lock: the real one for the data tool, the
// Pc's (virtual in tests) for the programs, which go on servicing keys and
// traps while they wait.
class LockWait {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  virtual ~LockWait() = default;
  virtual TimePoint now() = 0;
  // Waits until `until` (or returns earlier); may end the program.
  virtual void waitUntil(TimePoint until) = 0;
};

// Tries until the lock is taken, it fails, or `limit` has passed (Busy).
LockAttempt waitForInstallationLock(const std::filesystem::path& directory, LockWait& wait,
                                    std::chrono::milliseconds limit = kLockWait_ms);

}  // namespace platform::host
