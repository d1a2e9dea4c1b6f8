// A whole file of fixed-length records held in memory, as a section reads a
// file before it changes it and writes it back whole: record n (from 1)
// starts at byte length * (n - 1), and bytes beyond the end of the file read
// as zero, as the programs read them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace formats {

class RecordFile {
 public:
  explicit RecordFile(std::size_t recordLength, std::vector<std::uint8_t> bytes = {});

  std::size_t recordLength() const { return recordLength_; }
  std::size_t wholeRecords() const { return bytes_.size() / recordLength_; }
  bool hasPartialRecord() const { return bytes_.size() % recordLength_ != 0; }

  // Record n (from 1), zero bytes past the end of the file.
  std::vector<std::uint8_t> record(std::size_t n) const;
  // Writes record n, extending the file with zero bytes where needed.
  void put(std::size_t n, std::span<const std::uint8_t> record);
  // Keeps records 1 to n and drops what follows them.
  void keepRecords(std::size_t n);

  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

 private:
  std::size_t recordLength_;
  std::vector<std::uint8_t> bytes_;
};

}  // namespace formats
