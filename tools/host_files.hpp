// Reading and writing whole host files for nm2-data, through the same host
// code the programs write with (platform/host): a file is written under a
// temporary name in its own directory, synced, renamed over its name and
// its directory synced, so a reader sees the old file or the new one, never
// a part. A command that writes several files writes them all or nothing.
// Symbolic links are never written through, and what is not a plain file
// (a FIFO, a device) is refused at once, also for reading.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/host/whole_file_writes.hpp"
#include "platform/host/write_faults.hpp"

namespace tools {

using platform::host::Existing;

struct HostFile {
  std::vector<std::uint8_t> bytes;  // at most the limit, from the start
  std::uintmax_t size_bytes = 0;    // the whole file's size
};

// At most `limit_bytes` of a plain file (the records its format has, so
// that an oversized or sparse file costs no more). Throws DataError.
HostFile readHostFile(const std::filesystem::path& path, std::size_t limit_bytes);

// The largest file read whole: a CSV download or an archive of the food
// database is a few tens of megabytes.
inline constexpr std::size_t kLargestWholeFile_bytes = std::size_t{512} << 20;

// A plain file whose size its own contents tell (a CSV, an archive, a food
// file, a journal), read whole. Throws DataError, also for a file larger
// than kLargestWholeFile_bytes.
std::vector<std::uint8_t> readWholeHostFile(const std::filesystem::path& path);

// A file a command will write.
struct PlannedWrite {
  std::filesystem::path target;
  std::vector<std::uint8_t> bytes;
};

// A file a command will move to a free name (the archive).
struct PlannedMove {
  std::filesystem::path from;
  std::filesystem::path to;
};

// Throws DataError when the target could not be written: a symbolic link,
// not a plain file, a file it may not replace, or (with Refuse) a name
// that is taken (naming --force). Commands check every target this way
// before they write the first.
void requireWritable(const std::filesystem::path& target, Existing existing);
// Throws DataError (naming --force) when the target exists.
void requireAbsent(const std::filesystem::path& target);

// Writes and moves the files all or nothing; throws DataError when that
// fails (then nothing has changed). `faults`: a test's planned failures.
void writeHostFiles(std::span<const PlannedWrite> writes, std::span<const PlannedMove> moves,
                    Existing existing, platform::host::WriteFaults* faults = nullptr);
void writeHostFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   Existing existing, platform::host::WriteFaults* faults = nullptr);

}  // namespace tools
