// Opening and reading host files that must be plain files. What is not a
// plain file (a directory, a FIFO, a device, a socket) is refused at once:
// it is looked at before it is opened, opened without blocking and without
// becoming a controlling terminal, and looked at again once open, so that a
// FIFO put in place of a data file can never hang a program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/host/file_result.hpp"
#include "platform/host/unique_fd.hpp"

namespace platform::host {

struct OpenedFile {
  FileResult result;
  UniqueFd fd;  // open for reading when result.ok()
  std::uintmax_t size_bytes = 0;
};

// Opens a plain file for reading (symbolic links are followed).
OpenedFile openPlainFile(const std::filesystem::path& path);

struct ReadFile {
  FileResult result;
  std::vector<std::uint8_t> bytes;  // at most the limit, from the start of the file
  std::uintmax_t size_bytes = 0;    // the whole file's size
};

// Reads at most `limit_bytes` from the start of a plain file: a format
// reads the records it has, so an oversized (or sparse) file costs no more
// than a proper one.
ReadFile readPlainFile(const std::filesystem::path& path, std::size_t limit_bytes);

}  // namespace platform::host
