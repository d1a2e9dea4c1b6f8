#include "record_channels.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>

#include "host_errors.hpp"
#include "platform/dos_error.hpp"
#include "platform/host/plain_file.hpp"

namespace platform {

int RecordChannels::open(int channel, const std::filesystem::path& hostPath, int recordLength) {
  if (!validChannel(channel)) return dos_error::kBadFileNumber;
  if (recordLength < 1 || recordLength > kMaxRecordLength) return dos_error::kIllegalFunctionCall;
  Channel& entry = at(channel);
  if (entry.fd) return dos_error::kFileAlreadyOpen;
  // A directory, FIFO, device or socket is refused without blocking.
  host::OpenedFile opened = host::openPlainFile(hostPath);
  if (!opened.result.ok()) return dosErrorOf(opened.result);
  entry.fd = std::move(opened.fd);
  entry.recordLength = recordLength;
  entry.buffer.assign(static_cast<std::size_t>(recordLength), 0);
  entry.ahead.clear();
  return 0;
}

void RecordChannels::close(int channel) {
  if (!validChannel(channel)) return;
  at(channel).fd.reset();
  at(channel).ahead.clear();
}

void RecordChannels::closeAll() {
  for (int channel = kFirstChannel; channel <= kLastChannel; ++channel) close(channel);
}

bool RecordChannels::isOpen(int channel) const {
  return validChannel(channel) && static_cast<bool>(at(channel).fd);
}

int RecordChannels::read(int channel, long recordNumber) {
  if (!isOpen(channel)) return dos_error::kBadFileNumber;
  Channel& entry = at(channel);
  const auto length = static_cast<off_t>(entry.recordLength);
  if (recordNumber < 1 ||
      static_cast<off_t>(recordNumber - 1) > std::numeric_limits<off_t>::max() / length) {
    return dos_error::kBadRecordNumber;
  }
  std::fill(entry.buffer.begin(), entry.buffer.end(), std::uint8_t{0});
  const off_t start = static_cast<off_t>(recordNumber - 1) * length;
  const std::size_t size = entry.buffer.size();
  const bool held = start >= entry.aheadStart &&
                    static_cast<std::size_t>(start - entry.aheadStart) + size <= entry.ahead.size();
  if (!held) {
    if (const int error = readAhead(entry, start, size); error != 0) return error;
  }
  // What the file holds of the record; the rest stays zero.
  const auto offset = static_cast<std::size_t>(start - entry.aheadStart);
  const std::size_t available =
      std::min(size, entry.ahead.size() - std::min(offset, entry.ahead.size()));
  std::copy_n(entry.ahead.begin() + static_cast<std::ptrdiff_t>(offset), available,
              entry.buffer.begin());
  return 0;
}

int RecordChannels::readAhead(Channel& entry, off_t start, std::size_t needed) {
  entry.ahead.resize(std::max(needed, kReadAhead_bytes));
  entry.aheadStart = start;
  std::size_t done = 0;
  while (done < entry.ahead.size()) {
    const ssize_t got = ::pread(entry.fd.get(), entry.ahead.data() + done,
                                entry.ahead.size() - done, start + static_cast<off_t>(done));
    if (got < 0) {
      if (errno == EINTR) continue;
      if (done >= needed) break;  // the record is in; what follows can wait
      const int error = dos_error::fromErrno(errno);
      entry.ahead.clear();
      return error;
    }
    if (got == 0) break;  // the end of the file
    done += static_cast<std::size_t>(got);
  }
  entry.ahead.resize(done);
  return 0;
}

std::span<const std::uint8_t> RecordChannels::record(int channel) const {
  if (!validChannel(channel)) return noChannel_;
  return at(channel).buffer;
}

void RecordChannels::clearRecord(int channel) {
  if (!validChannel(channel)) return;
  std::vector<std::uint8_t>& buffer = at(channel).buffer;
  std::fill(buffer.begin(), buffer.end(), std::uint8_t{0});
}

}  // namespace platform
