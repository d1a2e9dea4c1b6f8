// A file of the diary that cannot be read whole. Readers of the journal and
// the activity table throw this instead of handing back part of a file, so
// that nothing is ever computed or rewritten from a file half read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace formats {

class DamagedFile : public std::runtime_error {
 public:
  // `record` is the record (from 1) that does not decode, 0 for a fault of
  // the file as a whole (its size, its header's count).
  DamagedFile(const std::string& reason, int record);

  int record() const { return record_; }
  const std::string& reason() const { return reason_; }

 private:
  std::string reason_;
  int record_;
};

// Throws DamagedFile (record 0) unless the file holds its header record and
// is a whole number of records of `recordLength` bytes.
void requireWholeRecords(std::span<const std::uint8_t> bytes, std::size_t recordLength);

// The text in double quotes for a message about a damaged file: printable
// ASCII as it is, any other byte as \xHH, so that bytes read from a damaged
// file never reach the screen as control codes.
std::string quotedForMessage(std::string_view text);

}  // namespace formats
