#include "platform/host/whole_file_writes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <functional>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "platform/host/file_operations.hpp"
#include "platform/host/plain_file.hpp"
#include "platform/host/temporary_names.hpp"
#include "platform/host/unique_fd.hpp"

namespace platform::host {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0666;  // less the umask
constexpr mode_t kPermissionBits = 07777;
constexpr int kNameAttempts = 8;
constexpr std::size_t kCopyChunk_bytes = 65536;

// What stands at a target before it is written.
struct OldFile {
  bool exists = false;
  mode_t mode = 0;
  uid_t owner = 0;
  gid_t group = 0;
};

FileResult examineTarget(const fs::path& target, Existing existing, OldFile& old) {
  struct stat status {};
  if (::lstat(target.c_str(), &status) != 0) {
    // A new file; a missing directory shows when the temporary is made.
    if (errno == ENOENT) return {};
    return FileResult::failure(errno, target);
  }
  if (S_ISLNK(status.st_mode)) return FileResult::refused(Refusal::SymbolicLink, target);
  if (!S_ISREG(status.st_mode)) return FileResult::refused(Refusal::NotPlainFile, target);
  if (existing == Existing::Refuse) return FileResult::refused(Refusal::Exists, target);
  // Replacing a file is writing it: a file without write permission, or on
  // a read-only file system, stays as it is.
  if (::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
    return FileResult::failure(errno, target);
  }
  old = {true, status.st_mode & kPermissionBits, status.st_uid, status.st_gid};
  return {};
}

FileResult examineMove(const FileMove& move) {
  struct stat status {};
  if (::lstat(move.from.c_str(), &status) != 0) return FileResult::failure(errno, move.from);
  if (S_ISLNK(status.st_mode)) return FileResult::refused(Refusal::SymbolicLink, move.from);
  if (!S_ISREG(status.st_mode)) return FileResult::refused(Refusal::NotPlainFile, move.from);
  if (::lstat(move.to.c_str(), &status) == 0) return FileResult::refused(Refusal::Exists, move.to);
  if (errno != ENOENT) return FileResult::failure(errno, move.to);
  return {};
}

// A file name that is removed when it goes, unless it was handed on.
class OwnedName {
 public:
  OwnedName() = default;
  explicit OwnedName(fs::path path) : path_(std::move(path)) {}
  OwnedName(OwnedName&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  OwnedName& operator=(OwnedName&& other) noexcept {
    if (this != &other) {
      remove();
      path_ = std::exchange(other.path_, {});
    }
    return *this;
  }
  OwnedName(const OwnedName&) = delete;
  OwnedName& operator=(const OwnedName&) = delete;
  ~OwnedName() { remove(); }

  const fs::path& path() const { return path_; }
  bool held() const { return !path_.empty(); }
  void release() { path_.clear(); }

 private:
  void remove() {
    if (!path_.empty()) ::unlink(path_.c_str());
    path_.clear();
  }
  fs::path path_;
};

FileResult writeAll(int fd, std::span<const std::uint8_t> bytes, const fs::path& target) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return FileResult::failure(errno, target);
    }
    done += static_cast<std::size_t>(wrote);
  }
  return {};
}

FileResult copyAll(int fd, int source, const fs::path& from, const fs::path& target) {
  std::vector<std::uint8_t> chunk(kCopyChunk_bytes);
  for (;;) {
    const ssize_t got = ::read(source, chunk.data(), chunk.size());
    if (got < 0) {
      if (errno == EINTR) continue;
      return FileResult::failure(errno, from);
    }
    if (got == 0) return {};
    FileResult wrote = writeAll(fd, std::span(chunk.data(), static_cast<std::size_t>(got)), target);
    if (!wrote.ok()) return wrote;
  }
}

using Filler = std::function<FileResult(int fd)>;

// The temporary of `target`, written by `fill`, given the old file's
// permissions and synced. Removed again on a failure.
FileResult prepareTemporary(const fs::path& target, const OldFile& old, const Filler& fill,
                            WriteFaults* faults, OwnedName& temporary) {
  const fs::path directory = directoryOf(target);
  if (const int injected = faultAt(faults, WriteStep::CreateTemporary); injected != 0) {
    return FileResult::failure(injected, directory, injected == ENOENT);
  }
  UniqueFd fd;
  for (int attempt = 0; attempt < kNameAttempts && !fd; ++attempt) {
    const fs::path name = temporaryPathFor(target);
    fd = UniqueFd(::open(name.c_str(),
                         O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY,
                         kNewFileMode));
    if (fd) temporary = OwnedName(name);
    if (!fd && errno != EEXIST) break;
  }
  if (!fd) return FileResult::failure(errno, directory, errno == ENOENT);

  if (const int injected = faultAt(faults, WriteStep::Write); injected != 0) {
    return FileResult::failure(injected, target);
  }
  if (FileResult filled = fill(fd.get()); !filled.ok()) return filled;
  if (old.exists) {
    if (::fchmod(fd.get(), old.mode) != 0) return FileResult::failure(errno, target);
    // Only root can give a file away; anybody else keeps the new owner.
    (void)!::fchown(fd.get(), old.owner, old.group);
  }
  if (const int injected = faultAt(faults, WriteStep::SyncFile); injected != 0) {
    return FileResult::failure(injected, target);
  }
  if (::fsync(fd.get()) != 0) return FileResult::failure(errno, target);
  // Some file systems report a failed write only when the file is closed.
  if (fd.reset() != 0) return FileResult::failure(errno, target);
  return {};
}

struct PreparedWrite {
  const FileWrite* write = nullptr;
  OldFile old;
  OwnedName temporary;
  OwnedName keptOld;  // a hard link to the old file, for undoing the rename
};

// The renames done so far, undone in reverse order when a later one fails.
class RenameLog {
 public:
  void add(std::function<void()> undo) { undos_.push_back(std::move(undo)); }
  void undoAll() {
    for (auto undo = undos_.rbegin(); undo != undos_.rend(); ++undo) (*undo)();
    undos_.clear();
  }

 private:
  std::vector<std::function<void()>> undos_;
};

FileResult renameMove(const FileMove& move, WriteFaults* faults, RenameLog& log) {
  if (const int injected = faultAt(faults, WriteStep::Rename); injected != 0) {
    return FileResult::failure(injected, move.to, injected == ENOENT);
  }
  if (const int error = renameWithoutReplacing(move.from, move.to); error != 0) {
    return FileResult::failure(error, move.to, error == ENOENT);
  }
  log.add([&move] { renameWithoutReplacing(move.to, move.from); });
  return {};
}

FileResult renameWrite(PreparedWrite& prepared, Existing existing, WriteFaults* faults,
                       RenameLog& log) {
  const fs::path& target = prepared.write->target;
  if (const int injected = faultAt(faults, WriteStep::Rename); injected != 0) {
    return FileResult::failure(injected, target, injected == ENOENT);
  }
  const char* from = prepared.temporary.path().c_str();
  const int error = existing == Existing::Refuse
                        ? renameWithoutReplacing(prepared.temporary.path(), target)
                        : (::rename(from, target.c_str()) == 0 ? 0 : errno);
  if (error != 0) return FileResult::failure(error, target, error == ENOENT);
  prepared.temporary.release();
  if (prepared.keptOld.held()) {
    log.add([&prepared, &target] {
      if (::rename(prepared.keptOld.path().c_str(), target.c_str()) == 0) {
        prepared.keptOld.release();
      }
    });
  } else if (!prepared.old.exists) {
    log.add([&target] { ::unlink(target.c_str()); });
  }
  return {};
}

FileResult syncDirectories(std::span<const FileWrite> writes, std::span<const FileMove> moves,
                           WriteFaults* faults) {
  std::set<fs::path> directories;
  for (const FileWrite& write : writes) directories.insert(directoryOf(write.target));
  for (const FileMove& move : moves) {
    directories.insert(directoryOf(move.from));
    directories.insert(directoryOf(move.to));
  }
  for (const fs::path& directory : directories) {
    if (FileResult synced = syncDirectory(directory, faults); !synced.ok()) {
      synced.filesInPlace = true;
      return synced;
    }
  }
  return {};
}

}  // namespace

FileResult checkTarget(const fs::path& target, Existing existing) {
  OldFile old;
  return examineTarget(target, existing, old);
}

FileResult commitFiles(std::span<const FileWrite> writes, std::span<const FileMove> moves,
                       Existing existing, WriteFaults* faults) {
  std::vector<PreparedWrite> prepared(writes.size());
  for (std::size_t i = 0; i < writes.size(); ++i) {
    prepared[i].write = &writes[i];
    if (FileResult checked = examineTarget(writes[i].target, existing, prepared[i].old);
        !checked.ok()) {
      return checked;
    }
  }
  for (const FileMove& move : moves) {
    if (FileResult checked = examineMove(move); !checked.ok()) return checked;
  }
  for (PreparedWrite& file : prepared) {
    const std::span<const std::uint8_t> bytes = file.write->bytes;
    const fs::path& target = file.write->target;
    const Filler fill = [&](int fd) { return writeAll(fd, bytes, target); };
    if (FileResult done = prepareTemporary(target, file.old, fill, faults, file.temporary);
        !done.ok()) {
      return done;
    }
    if (file.old.exists) {
      // Kept until every rename is done; a file system without hard links
      // cannot undo this file's rename.
      const fs::path kept = temporaryPathFor(target);
      if (::link(target.c_str(), kept.c_str()) == 0) file.keptOld = OwnedName(kept);
    }
  }
  RenameLog log;
  for (const FileMove& move : moves) {
    if (FileResult moved = renameMove(move, faults, log); !moved.ok()) {
      log.undoAll();
      return moved;
    }
  }
  for (PreparedWrite& file : prepared) {
    if (FileResult renamed = renameWrite(file, existing, faults, log); !renamed.ok()) {
      log.undoAll();
      return renamed;
    }
  }
  return syncDirectories(writes, moves, faults);
}

FileResult writeWholeFile(const fs::path& target, std::span<const std::uint8_t> bytes,
                          Existing existing, WriteFaults* faults) {
  const std::array<FileWrite, 1> writes{FileWrite{target, bytes}};
  return commitFiles(writes, {}, existing, faults);
}

FileResult copyWholeFile(const fs::path& from, const fs::path& to, WriteFaults* faults) {
  OpenedFile source = openPlainFile(from);
  if (!source.result.ok()) return std::move(source.result);
  OldFile old;
  if (FileResult checked = examineTarget(to, Existing::Replace, old); !checked.ok()) return checked;
  OwnedName temporary;
  const int sourceFd = source.fd.get();
  const Filler fill = [&](int fd) { return copyAll(fd, sourceFd, from, to); };
  if (FileResult done = prepareTemporary(to, old, fill, faults, temporary); !done.ok()) return done;
  if (const int injected = faultAt(faults, WriteStep::Rename); injected != 0) {
    return FileResult::failure(injected, to, injected == ENOENT);
  }
  if (::rename(temporary.path().c_str(), to.c_str()) != 0) {
    return FileResult::failure(errno, to, errno == ENOENT);
  }
  temporary.release();
  FileResult synced = syncDirectory(directoryOf(to), faults);
  synced.filesInPlace = !synced.ok();
  return synced;
}

}  // namespace platform::host
