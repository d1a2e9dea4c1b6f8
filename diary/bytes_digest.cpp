#include "diary/bytes_digest.hpp"

#include <algorithm>
#include <bit>
#include <cstring>
#include <tuple>

namespace diary {
namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87U;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4FU;
constexpr int kRotation = 31;
constexpr std::size_t kWord = sizeof(std::uint64_t);
constexpr std::size_t kLanes = std::tuple_size_v<decltype(BytesDigest::lanes)>;
constexpr std::size_t kStripe = kLanes * kWord;

// One multiply a word, the most the digest may cost to stay well under the
// read of the file. Each step is one-to-one in the word and in the lane,
// so that bytes that differ in one word always give another digest.
std::uint64_t round(std::uint64_t lane, std::uint64_t word) {
  return std::rotl(lane ^ word, kRotation) * kPrime1;
}

// The word at `offset`, the bytes past the end taken as zeros (the size
// tells a short last word from one that ends in zeros).
std::uint64_t wordAt(std::span<const std::uint8_t> bytes, std::size_t offset) {
  std::uint64_t word = 0;
  std::memcpy(&word, bytes.data() + offset, std::min(kWord, bytes.size() - offset));
  return word;
}

}  // namespace

BytesDigest digestOf(std::span<const std::uint8_t> bytes) {
  std::array<std::uint64_t, kLanes> lanes{};
  for (std::size_t lane = 0; lane < kLanes; ++lane) lanes[lane] = kPrime2 * (lane + 1);
  std::size_t offset = 0;
  for (; offset + kStripe <= bytes.size(); offset += kStripe) {
    std::array<std::uint64_t, kLanes> words{};
    std::memcpy(words.data(), bytes.data() + offset, kStripe);
    // Four rounds that do not wait on each other, written out so that they
    // overlap in the CPU.
    lanes[0] = round(lanes[0], words[0]);
    lanes[1] = round(lanes[1], words[1]);
    lanes[2] = round(lanes[2], words[2]);
    lanes[3] = round(lanes[3], words[3]);
  }
  for (std::size_t lane = 0; offset < bytes.size(); offset += kWord, ++lane) {
    lanes[lane] = round(lanes[lane], wordAt(bytes, offset));
  }
  return {lanes, bytes.size()};
}

}  // namespace diary
