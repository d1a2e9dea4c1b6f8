// A whole fixed-length record file held in memory, read and written as the
// programs read it: record n (from 1) starts at byte length * (n - 1), and
// bytes beyond the end of the file read as zero.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace tools {

class RecordImage {
 public:
  explicit RecordImage(std::size_t recordLength, std::vector<std::uint8_t> bytes = {})
      : recordLength_(recordLength), bytes_(std::move(bytes)) {}

  std::size_t recordLength() const { return recordLength_; }
  std::size_t wholeRecords() const { return bytes_.size() / recordLength_; }
  bool hasPartialRecord() const { return bytes_.size() % recordLength_ != 0; }

  std::vector<std::uint8_t> record(std::size_t n) const;
  // Writes record n, extending the file with zero bytes where needed.
  void put(std::size_t n, std::span<const std::uint8_t> record);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::size_t recordLength_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace tools
