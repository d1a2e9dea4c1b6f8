#include "tools/diary_file_reads.hpp"

#include "formats/activity_table.hpp"
#include "formats/journal_file.hpp"
#include "tools/host_files.hpp"

namespace tools {

std::vector<std::uint8_t> readDiaryFile(const std::filesystem::path& path,
                                        std::size_t limit_bytes) {
  // One byte past the limit is kept, so that the decoder sees an over-long
  // file as the damage it is instead of a file cut to a valid length.
  return readHostFile(path, limit_bytes + 1).bytes;
}

std::size_t journalLimitBytes() {
  return formats::journal::kRecordLength * (formats::journal::kMaxRecords + 2);
}

std::size_t activityTableLimitBytes() {
  return formats::activities::kRecordLength * (formats::activities::kMaxActivities + 2);
}

}  // namespace tools
