// Reading the diary's files (a journal, the activity table) for nm2-data:
// at most the bytes their format can hold and one record more, so that an
// oversized file costs no more than that and is still refused as over-long
// by its decoder.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace tools {

// Throws DataError when the file cannot be read.
std::vector<std::uint8_t> readDiaryFile(const std::filesystem::path& path, std::size_t limit_bytes);

// The limits: the largest journal and activity table plus one record.
std::size_t journalLimitBytes();
std::size_t activityTableLimitBytes();

}  // namespace tools
