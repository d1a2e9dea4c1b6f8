// Writing host files whole, for the emulated PC and the data tool alike.
// Each file is written under a fresh temporary name in its own directory
// (temporary_names.hpp), synced to the disk, renamed over its name, and the
// directory is synced after the rename; so a reader, a crash or a power cut
// sees the old file or the new one, never a part. A symbolic link at a name
// is never written through, a file that is replaced keeps its permissions
// (and its owner where the system allows), and a file that may not be
// written (no write permission, a read-only file system) is not replaced.
// On any failure the temporaries are removed and the old files stay.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/host/file_result.hpp"
#include "platform/host/write_faults.hpp"

namespace platform::host {

enum class Existing {
  Replace,  // an existing plain file is replaced
  Refuse,   // an existing name is refused (Refusal::Exists)
};

struct FileWrite {
  std::filesystem::path target;
  std::span<const std::uint8_t> bytes;
};

// A file that gets a new name (its own directory or another on the same
// file system); the new name must be free.
struct FileMove {
  std::filesystem::path from;
  std::filesystem::path to;
};

// What commitFiles would refuse of a write before it writes anything: a
// link, a special file, a name taken (with Refuse), a file it may not
// replace. Done when the target does not exist.
FileResult checkTarget(const std::filesystem::path& target, Existing existing);

// Writes and moves several files all or nothing. Every target is checked
// first, then every temporary is written and synced, and only then are the
// files renamed into place and moved; a failure before the renames changes
// nothing. Should a rename fail after others were done (an I/O error, a
// directory removed meanwhile), those are undone: a replaced file comes
// back from a hard link kept of it until the end, a new one is removed, a
// moved one goes back. The directories are synced last; a failure there is
// reported although the files are in place.
FileResult commitFiles(std::span<const FileWrite> writes, std::span<const FileMove> moves,
                       Existing existing, WriteFaults* faults = nullptr);

// One file, as commitFiles writes it.
FileResult writeWholeFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                          Existing existing, WriteFaults* faults = nullptr);

// Copies a plain file to `to` (replacing a plain file there) the same way,
// reading the source in pieces, never whole.
FileResult copyWholeFile(const std::filesystem::path& from, const std::filesystem::path& to,
                         WriteFaults* faults = nullptr);

}  // namespace platform::host
