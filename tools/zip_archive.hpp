// Reading the entries of a zip archive (a .jar is one): the central
// directory at the end of the file, each entry stored or deflated, its
// CRC-32 checked. Archives of more than 4 GiB (ZIP64) and encrypted entries
// are not read. The archive is outside data: every offset and size is
// checked against the file, and an entry's data against the size the
// archive gives, held to a limit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tools {

struct ZipEntry {
  std::string name;  // "usda_sr24/01001.xml"
  std::uint16_t method = 0;
  std::uint32_t crc = 0;
  std::uint32_t compressedSize = 0;
  std::uint32_t size = 0;
  std::uint32_t localHeaderOffset = 0;
};

class ZipArchive {
 public:
  // Throws DataError naming `source` when the bytes are not a zip archive
  // this reader can read.
  ZipArchive(std::vector<std::uint8_t> bytes, std::string source);

  const std::vector<ZipEntry>& entries() const { return entries_; }

  // The entry's data; throws DataError when they are damaged or larger than
  // `largestSize`.
  std::vector<std::uint8_t> read(const ZipEntry& entry, std::size_t largestSize) const;

 private:
  [[noreturn]] void fail(const std::string& why) const;
  std::span<const std::uint8_t> span(std::size_t offset, std::size_t length) const;

  std::vector<std::uint8_t> bytes_;
  std::string source_;
  std::vector<ZipEntry> entries_;
};

}  // namespace tools
