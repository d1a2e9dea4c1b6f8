#include "tools/zip_archive.hpp"

#include <algorithm>

#include "platform/zlib_stream.hpp"
#include "tools/inflate.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kCentralSignature = 0x02014b50;
constexpr std::uint32_t kLocalSignature = 0x04034b50;
constexpr std::size_t kEndRecordSize = 22;
constexpr std::size_t kLongestComment = 0xFFFF;
constexpr std::size_t kCentralHeaderSize = 46;
constexpr std::size_t kLocalHeaderSize = 30;
constexpr std::uint16_t kStored = 0;
constexpr std::uint16_t kDeflated = 8;
constexpr std::uint16_t kEncryptedFlag = 0x0001;
constexpr std::uint32_t kZip64Marker = 0xFFFFFFFF;
constexpr std::uint16_t kZip64Entries = 0xFFFF;

std::uint16_t u16(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::uint32_t u32(std::span<const std::uint8_t> bytes, std::size_t at) {
  return static_cast<std::uint32_t>(u16(bytes, at)) |
         (static_cast<std::uint32_t>(u16(bytes, at + 2)) << 16);
}

}  // namespace

ZipArchive::ZipArchive(std::vector<std::uint8_t> bytes, std::string source)
    : bytes_(std::move(bytes)), source_(std::move(source)) {
  if (bytes_.size() < kEndRecordSize) {
    fail("not a zip archive (too short)");
  }
  // The end record is the last thing in the file but for its comment.
  const std::size_t lowest = bytes_.size() > kEndRecordSize + kLongestComment
                                 ? bytes_.size() - kEndRecordSize - kLongestComment
                                 : 0;
  std::size_t end = bytes_.size() - kEndRecordSize;
  while (u32(bytes_, end) != kEndSignature) {
    if (end == lowest) {
      fail("not a zip archive (no end of its central directory)");
    }
    --end;
  }
  const std::uint16_t count = u16(bytes_, end + 10);
  const std::uint32_t directorySize = u32(bytes_, end + 12);
  const std::uint32_t directoryOffset = u32(bytes_, end + 16);
  if (count == kZip64Entries || directoryOffset == kZip64Marker) {
    fail("a ZIP64 archive, which nm2-data does not read");
  }
  const auto directory = span(directoryOffset, directorySize);
  std::size_t at = 0;
  for (std::uint16_t n = 0; n < count; ++n) {
    if (at + kCentralHeaderSize > directory.size() || u32(directory, at) != kCentralSignature) {
      fail("its central directory is damaged at entry " + std::to_string(n + 1));
    }
    if ((u16(directory, at + 8) & kEncryptedFlag) != 0) {
      fail("its entries are encrypted");
    }
    ZipEntry entry;
    entry.method = u16(directory, at + 10);
    entry.crc = u32(directory, at + 16);
    entry.compressedSize = u32(directory, at + 20);
    entry.size = u32(directory, at + 24);
    const std::size_t nameLength = u16(directory, at + 28);
    const std::size_t extraLength = u16(directory, at + 30);
    const std::size_t commentLength = u16(directory, at + 32);
    entry.localHeaderOffset = u32(directory, at + 42);
    if (at + kCentralHeaderSize + nameLength > directory.size()) {
      fail("its central directory is damaged at entry " + std::to_string(n + 1));
    }
    const auto name = directory.subspan(at + kCentralHeaderSize, nameLength);
    entry.name.assign(name.begin(), name.end());
    entries_.push_back(std::move(entry));
    at += kCentralHeaderSize + nameLength + extraLength + commentLength;
  }
}

std::vector<std::uint8_t> ZipArchive::read(const ZipEntry& entry, std::size_t largestSize) const {
  const auto header = span(entry.localHeaderOffset, kLocalHeaderSize);
  if (u32(header, 0) != kLocalSignature) {
    fail(entry.name + " has no local header where the directory says");
  }
  const std::size_t start =
      std::size_t{entry.localHeaderOffset} + kLocalHeaderSize + u16(header, 26) + u16(header, 28);
  const auto data = span(start, entry.compressedSize);
  if (entry.size > largestSize) {
    fail(entry.name + " is larger than " + std::to_string(largestSize) + " bytes");
  }
  std::vector<std::uint8_t> bytes;
  if (entry.method == kStored) {
    bytes.assign(data.begin(), data.end());
  } else if (entry.method == kDeflated) {
    Inflated inflated = inflate(data, entry.size);
    if (!inflated.error.empty()) {
      fail(entry.name + " is damaged: " + inflated.error);
    }
    bytes = std::move(inflated.bytes);
  } else {
    fail(entry.name + " is compressed by method " + std::to_string(entry.method) +
         ", which nm2-data does not read");
  }
  if (bytes.size() != entry.size || platform::crc32(bytes) != entry.crc) {
    fail(entry.name + " is damaged: its size or check sum is not what the archive says");
  }
  return bytes;
}

void ZipArchive::fail(const std::string& why) const {
  throw DataError(source_ + ": " + why);
}

std::span<const std::uint8_t> ZipArchive::span(std::size_t offset, std::size_t length) const {
  if (offset > bytes_.size() || length > bytes_.size() - offset) {
    fail("it is cut short (a part lies beyond its end)");
  }
  return std::span<const std::uint8_t>(bytes_).subspan(offset, length);
}

}  // namespace tools
