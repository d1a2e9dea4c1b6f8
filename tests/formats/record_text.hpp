// Helpers of the format tests, which build records byte by byte at the
// offsets the formats document (so that a writer and a reader sharing a
// fault cannot hide it), and damage good files to see them refused.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "formats/file_damage.hpp"

namespace formats_test {

// `width` bytes of the value, least significant first.
inline std::string littleEndian(std::int64_t value, std::size_t width) {
  std::string bytes(width, '\0');
  auto bits = static_cast<std::uint64_t>(value);
  for (char& byte : bytes) {
    byte = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
  return bytes;
}

inline std::string le16(std::int64_t value) {
  return littleEndian(value, 2);
}

inline std::string le32(std::int64_t value) {
  return littleEndian(value, 4);
}

// A record of blanks with texts and little-endian integers put at offsets.
class RecordText {
 public:
  explicit RecordText(std::size_t length) : text_(length, ' ') {}
  RecordText& text(std::size_t offset, const std::string& value) {
    text_.replace(offset, value.size(), value);
    return *this;
  }
  RecordText& int16(std::size_t offset, int value) { return text(offset, le16(value)); }
  RecordText& int32(std::size_t offset, std::int64_t value) { return text(offset, le32(value)); }
  const std::string& str() const { return text_; }

 private:
  std::string text_;
};

// Text left-aligned in `width` blanks.
inline std::string padded(std::string text, std::size_t width) {
  text.resize(width, ' ');
  return text;
}

inline std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

inline std::string textOf(const std::vector<std::uint8_t>& bytes) {
  return {bytes.begin(), bytes.end()};
}

// Overwrites bytes of a file's image at an offset.
inline void patch(std::string& text, std::size_t offset, const std::string& bytes) {
  text.replace(offset, bytes.size(), bytes);
}

// One way of damaging a good file: the record a reader must name for it
// (0: the file as a whole) and words its reason must hold.
struct DamageCase {
  std::string name;
  std::function<void(std::string&)> damage;
  int record;
  std::string reason;
};

// Damages a copy of `good` in each way and expects `decode` to refuse each
// whole, throwing DamagedFile with the record and the reason.
template <typename Decode>
void expectEachDamageRefused(const std::string& good, const std::vector<DamageCase>& cases,
                             Decode decode) {
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text = good;
    c.damage(text);
    try {
      decode(bytesOf(text));
      ADD_FAILURE() << "not refused";
    } catch (const formats::DamagedFile& damage) {
      EXPECT_EQ(damage.record(), c.record) << damage.what();
      EXPECT_NE(damage.reason().find(c.reason), std::string::npos) << damage.reason();
    }
  }
}

}  // namespace formats_test
