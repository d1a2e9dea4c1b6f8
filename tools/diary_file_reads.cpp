#include "tools/diary_file_reads.hpp"

#include "formats/activity_table.hpp"
#include "formats/journal_file.hpp"
#include "tools/host_files.hpp"

namespace tools {

std::vector<std::uint8_t> readDiaryFile(const std::filesystem::path& path,
                                        std::size_t limit_bytes) {
  std::vector<std::uint8_t> bytes = readHostFile(path);
  if (bytes.size() > limit_bytes) {
    bytes.resize(limit_bytes);
  }
  return bytes;
}

std::size_t journalLimitBytes() {
  return formats::journal::kRecordLength * (formats::journal::kMaxRecords + 2);
}

std::size_t activityTableLimitBytes() {
  return formats::activities::kRecordLength * (formats::activities::kMaxActivities + 2);
}

}  // namespace tools
