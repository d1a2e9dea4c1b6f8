#include "formats/record_file.hpp"

#include <algorithm>
#include <stdexcept>

namespace formats {

RecordFile::RecordFile(std::size_t recordLength, std::vector<std::uint8_t> bytes)
    : recordLength_(recordLength), bytes_(std::move(bytes)) {
  if (recordLength_ == 0) throw std::invalid_argument("a record file needs a record length");
}

std::vector<std::uint8_t> RecordFile::record(std::size_t n) const {
  std::vector<std::uint8_t> bytes(recordLength_, 0);
  if (n == 0) return bytes;
  const std::size_t start = recordLength_ * (n - 1);
  if (start < bytes_.size()) {
    const std::size_t length = std::min(recordLength_, bytes_.size() - start);
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start), length, bytes.begin());
  }
  return bytes;
}

void RecordFile::put(std::size_t n, std::span<const std::uint8_t> record) {
  if (n == 0) throw std::out_of_range("records are counted from 1");
  const std::size_t start = recordLength_ * (n - 1);
  if (bytes_.size() < start + recordLength_) bytes_.resize(start + recordLength_, 0);
  std::fill_n(bytes_.begin() + static_cast<std::ptrdiff_t>(start), recordLength_, 0);
  std::copy_n(record.begin(), std::min(record.size(), recordLength_),
              bytes_.begin() + static_cast<std::ptrdiff_t>(start));
}

void RecordFile::keepRecords(std::size_t n) {
  bytes_.resize(std::min(bytes_.size(), recordLength_ * n));
}

}  // namespace formats
