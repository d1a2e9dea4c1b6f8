#include "tools/record_image.hpp"

#include <algorithm>

namespace tools {

std::vector<std::uint8_t> RecordImage::record(std::size_t n) const {
  std::vector<std::uint8_t> bytes(recordLength_, 0);
  const std::size_t start = recordLength_ * (n - 1);
  for (std::size_t i = 0; i < recordLength_ && start + i < bytes_.size(); ++i) {
    bytes[i] = bytes_[start + i];
  }
  return bytes;
}

void RecordImage::put(std::size_t n, std::span<const std::uint8_t> record) {
  const std::size_t start = recordLength_ * (n - 1);
  if (bytes_.size() < start + recordLength_) bytes_.resize(start + recordLength_, 0);
  std::copy_n(record.begin(), std::min(record.size(), recordLength_), bytes_.begin() + start);
}

}  // namespace tools
