// Reading and writing whole host files. A file is written under a fresh
// temporary name in its own directory and then renamed over its name, so a
// reader sees the old file or the new one, never a part. Symbolic links are
// never written through: a link where a file is to be written is refused.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace tools {

// Throws DataError when the file cannot be read.
std::vector<std::uint8_t> readHostFile(const std::filesystem::path& path);

enum class Existing { Refuse, Replace };

// Throws DataError when the target is a symbolic link or not a plain file,
// when it exists and `existing` is Refuse, and when writing fails (the
// temporary file is then removed). A replaced file keeps its permissions.
void writeHostFile(const std::filesystem::path& target, std::span<const std::uint8_t> bytes,
                   Existing existing);

// Throws DataError (naming --force) when the target exists.
void requireAbsent(const std::filesystem::path& target);

}  // namespace tools
