#include "platform/host/plain_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace platform::host {

OpenedFile openPlainFile(const std::filesystem::path& path) {
  OpenedFile opened;
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) {
    opened.result = FileResult::failure(errno, path);
    return opened;
  }
  if (!S_ISREG(status.st_mode)) {
    opened.result = FileResult::refused(Refusal::NotPlainFile, path);
    return opened;
  }
  // O_NONBLOCK: should a FIFO take the file's place between the look and
  // the open, the open returns at once instead of waiting for a writer.
  UniqueFd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (!fd) {
    opened.result = FileResult::failure(errno, path);
    return opened;
  }
  if (::fstat(fd.get(), &status) != 0) {
    opened.result = FileResult::failure(errno, path);
    return opened;
  }
  if (!S_ISREG(status.st_mode)) {
    opened.result = FileResult::refused(Refusal::NotPlainFile, path);
    return opened;
  }
  opened.fd = std::move(fd);
  opened.size_bytes = static_cast<std::uintmax_t>(status.st_size);
  return opened;
}

ReadFile readPlainFile(const std::filesystem::path& path, std::size_t limit_bytes) {
  ReadFile read;
  OpenedFile opened = openPlainFile(path);
  read.result = std::move(opened.result);
  if (!read.result.ok()) return read;
  read.size_bytes = opened.size_bytes;
  const std::size_t wanted = static_cast<std::size_t>(
      std::min<std::uintmax_t>(opened.size_bytes, static_cast<std::uintmax_t>(limit_bytes)));
  read.bytes.resize(wanted);
  std::size_t done = 0;
  while (done < wanted) {
    const ssize_t got =
        ::pread(opened.fd.get(), read.bytes.data() + done, wanted - done, static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      read.result = FileResult::failure(errno, path);
      read.bytes.clear();
      return read;
    }
    if (got == 0) break;  // the file became shorter since it was looked at
    done += static_cast<std::size_t>(got);
  }
  read.bytes.resize(done);
  return read;
}

}  // namespace platform::host
