// Zip archives built byte by byte for the tests: local headers, the data
// stored or deflated (the fixed-code deflate of the PNG writer), the central
// directory and its end record, as the format lays them out.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/zlib_stream.hpp"

namespace tools_test {

class ZipBuilder {
 public:
  enum class Method : std::uint16_t { Stored = 0, Deflated = 8 };

  ZipBuilder& add(const std::string& name, const std::string& text,
                  Method method = Method::Deflated) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(text.data()),
                                              text.size());
    const std::string data = method == Method::Stored ? text : platform::deflateFixed(bytes);
    Entry entry{name,
                static_cast<std::uint16_t>(method),
                platform::crc32(bytes),
                static_cast<std::uint32_t>(data.size()),
                static_cast<std::uint32_t>(text.size()),
                static_cast<std::uint32_t>(out_.size())};
    u32(out_, 0x04034b50);
    u16(out_, 20);  // version needed
    u16(out_, 0);   // flags
    u16(out_, entry.method);
    u32(out_, 0);  // time and date
    u32(out_, entry.crc);
    u32(out_, entry.compressed);
    u32(out_, entry.size);
    u16(out_, static_cast<std::uint16_t>(name.size()));
    u16(out_, 0);  // extra
    out_ += name;
    out_ += data;
    entries_.push_back(entry);
    return *this;
  }

  std::string bytes() const {
    std::string archive = out_;
    const auto directoryStart = static_cast<std::uint32_t>(archive.size());
    for (const Entry& entry : entries_) {
      u32(archive, 0x02014b50);
      u16(archive, 20);  // made by
      u16(archive, 20);  // needed
      u16(archive, 0);
      u16(archive, entry.method);
      u32(archive, 0);
      u32(archive, entry.crc);
      u32(archive, entry.compressed);
      u32(archive, entry.size);
      u16(archive, static_cast<std::uint16_t>(entry.name.size()));
      u16(archive, 0);  // extra
      u16(archive, 0);  // comment
      u16(archive, 0);  // disk
      u16(archive, 0);  // internal attributes
      u32(archive, 0);  // external attributes
      u32(archive, entry.offset);
      archive += entry.name;
    }
    const auto directorySize = static_cast<std::uint32_t>(archive.size() - directoryStart);
    u32(archive, 0x06054b50);
    u16(archive, 0);
    u16(archive, 0);
    u16(archive, static_cast<std::uint16_t>(entries_.size()));
    u16(archive, static_cast<std::uint16_t>(entries_.size()));
    u32(archive, directorySize);
    u32(archive, directoryStart);
    u16(archive, 0);  // comment
    return archive;
  }

 private:
  struct Entry {
    std::string name;
    std::uint16_t method;
    std::uint32_t crc, compressed, size, offset;
  };
  static void u16(std::string& out, std::uint16_t value) {
    out += static_cast<char>(value & 0xFF);
    out += static_cast<char>(value >> 8);
  }
  static void u32(std::string& out, std::uint32_t value) {
    u16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    u16(out, static_cast<std::uint16_t>(value >> 16));
  }

  std::string out_;
  std::vector<Entry> entries_;
};

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace tools_test
