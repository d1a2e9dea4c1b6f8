// Single host file operations that writes are made of: a rename that never
// replaces, the sync of a directory, removing a file, making a directory.
#pragma once

#include <filesystem>

#include "platform/host/file_result.hpp"
#include "platform/host/write_faults.hpp"

namespace platform::host {

// The directory a file is in ("." for a bare name).
std::filesystem::path directoryOf(const std::filesystem::path& file);

// Renames `from` to `to` unless something has the name `to` (then EEXIST),
// atomically where the file system can; 0 or the errno.
int renameWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to);

// fsync of a directory, so that the renames in it survive a power cut. A
// file system that cannot sync directories (EINVAL) counts as done.
FileResult syncDirectory(const std::filesystem::path& directory, WriteFaults* faults = nullptr);

// Removes a plain file (or a symbolic link itself, never what it leads to)
// and syncs its directory. A directory or other special file is refused.
FileResult removeFile(const std::filesystem::path& path);

// Makes one directory (its parent must exist) and syncs the parent. EEXIST
// when anything has the name.
FileResult makeDirectory(const std::filesystem::path& path);

// Removes an empty directory (never a link) and syncs the parent: ENOTEMPTY
// while anything is in it.
FileResult removeEmptyDirectory(const std::filesystem::path& path);

}  // namespace platform::host
