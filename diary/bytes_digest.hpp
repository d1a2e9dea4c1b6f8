// A digest of a file's bytes, to tell whether the file read now is the one
// read or written before without keeping a second copy of it: four lanes
// of 64 bits, each taking every fourth word through a rotate-and-multiply
// round, and the size. Bytes that differ in one word never give the same
// digest; bytes that differ more, by chance alone, about once in 2^64 for
// each lane's words.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace diary {

struct BytesDigest {
  std::array<std::uint64_t, 4> lanes{};
  std::size_t size = 0;
  friend bool operator==(const BytesDigest&, const BytesDigest&) = default;
};

BytesDigest digestOf(std::span<const std::uint8_t> bytes);

}  // namespace diary
