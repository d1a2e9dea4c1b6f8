// The numbered file channels 1-15 of the emulated DOS: files of fixed-length
// records, opened for reading only. Every failure is a DOS error number.
//
// A channel reads ahead, as DOS buffers did: one read takes in the records
// that follow as well, and they come from memory while they last. Bytes
// past the end of the file are looked for again at each read. Files are
// written only whole (a new file under the old name, Pc::writeFile and the
// data tool), which an open channel does not see in any case.
#pragma once

#include <sys/types.h>
#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

#include "platform/host/unique_fd.hpp"

namespace platform {

using host::UniqueFd;

class RecordChannels {
 public:
  static constexpr int kFirstChannel = 1;
  static constexpr int kLastChannel = 15;
  static constexpr int kDefaultRecordLength = 128;
  static constexpr int kMaxRecordLength = 32767;

  // Returns 0 or the DOS error number (52 bad channel, 55 already open, 5 a
  // record length outside 1-32767, 75 what is not a plain file, refused
  // without blocking, errno-mapped others).
  int open(int channel, const std::filesystem::path& hostPath, int recordLength);
  void close(int channel);
  void closeAll();
  bool isOpen(int channel) const;

  // Reads record n (from 1) into the channel's buffer: bytes past the end of
  // the file are zero. Returns 0 or the DOS error number (52 channel not
  // open, 63 record number below 1 or beyond any file, errno-mapped others).
  int read(int channel, long recordNumber);
  // The channel's buffer: the last record read, or zeros after a failure
  // (the default record length for a channel that is not open).
  std::span<const std::uint8_t> record(int channel) const;
  // Zeros the buffer after a failed read.
  void clearRecord(int channel);

 private:
  // How much one read of the file takes in at least.
  static constexpr std::size_t kReadAhead_bytes = 16384;

  struct Channel {
    UniqueFd fd;
    int recordLength = kDefaultRecordLength;
    std::vector<std::uint8_t> buffer = std::vector<std::uint8_t>(kDefaultRecordLength, 0);
    // The bytes of the file from `aheadStart` that the last read took in.
    std::vector<std::uint8_t> ahead;
    off_t aheadStart = 0;
  };
  // Fills the channel's read-ahead from `start`, at least `needed` bytes
  // unless the file ends first. Returns 0 or the DOS error number.
  static int readAhead(Channel& entry, off_t start, std::size_t needed);
  static bool validChannel(int channel) {
    return channel >= kFirstChannel && channel <= kLastChannel;
  }
  Channel& at(int channel) { return channels_[static_cast<std::size_t>(channel - 1)]; }
  const Channel& at(int channel) const { return channels_[static_cast<std::size_t>(channel - 1)]; }

  std::array<Channel, kLastChannel> channels_{};
  std::vector<std::uint8_t> noChannel_ = std::vector<std::uint8_t>(kDefaultRecordLength, 0);
};

}  // namespace platform
