#include "diary/journal_blocks.hpp"

#include <algorithm>

#include "formats/journal_file.hpp"

namespace diary {
namespace {

// 204 records a read: the most whole records a channel's record holds.
constexpr int kRecordsABlock = 204;
constexpr int kBlockBytes = kRecordsABlock * static_cast<int>(formats::journal::kRecordLength);

// Closes the channel however the read is left.
class ChannelClose {
 public:
  ChannelClose(platform::Pc& pc, int channel) : pc_(pc), channel_(channel) {}
  ~ChannelClose() { pc_.close(channel_); }
  ChannelClose(const ChannelClose&) = delete;
  ChannelClose& operator=(const ChannelClose&) = delete;

 private:
  platform::Pc& pc_;
  int channel_;
};

}  // namespace

std::optional<std::vector<std::uint8_t>> readInBlocks(platform::Pc& pc, const std::string& dosPath,
                                                      std::size_t size, std::size_t roomBytes) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(size + roomBytes);
  if (!pc.open(kJournalChannel, dosPath, kBlockBytes)) return std::nullopt;
  const ChannelClose close(pc, kJournalChannel);
  for (long block = 1; bytes.size() < size; ++block) {
    const std::span<const std::uint8_t> record = pc.getRecord(kJournalChannel, block);
    const std::size_t taken = std::min(record.size(), size - bytes.size());
    bytes.insert(bytes.end(), record.begin(), record.begin() + static_cast<std::ptrdiff_t>(taken));
  }
  return bytes;
}

}  // namespace diary
