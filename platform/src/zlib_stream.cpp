// CRC-32, Adler-32 and deflate with the fixed Huffman codes. The matcher is
// a hash-chain LZ77 over a 32 KiB window; graph pages are mostly long runs
// of background, which it turns into a few matches per row.
#include "platform/zlib_stream.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace platform {
namespace {

constexpr std::uint32_t kCrcPolynomial = 0xEDB88320u;  // reflected 0x04C11DB7

constexpr std::array<std::uint32_t, 256> buildCrcTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t n = 0; n < 256; ++n) {
    std::uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1u) != 0 ? kCrcPolynomial ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<std::uint32_t, 256> kCrcTable = buildCrcTable();

constexpr std::uint32_t kAdlerModulus = 65521;
// The largest run of bytes whose sums cannot overflow 32 bits before the
// modulus is taken.
constexpr std::size_t kAdlerBlock = 5552;

// Deflate's length and distance codes: the base value of each code and the
// number of extra bits after it.
constexpr int kMinMatch = 3;
constexpr int kMaxMatch = 258;
constexpr std::array<int, 29> kLengthBase = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                             15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                             67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<int, 29> kLengthExtra = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                              2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<int, 30> kDistanceBase = {
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<int, 30> kDistanceExtra = {0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
constexpr int kFirstLengthSymbol = 257;
constexpr int kEndOfBlock = 256;

constexpr int kWindowSize = 32768;
constexpr int kHashBits = 15;
constexpr int kHashSize = 1 << kHashBits;
constexpr int kMaxChain = 32;
constexpr int kNiceMatch = 128;  // a match this long ends the search

// Writes bits least significant first, as deflate packs them.
class BitWriter {
 public:
  void put(std::uint32_t bits, int count) {
    buffer_ |= static_cast<std::uint64_t>(bits) << filled_;
    filled_ += count;
    while (filled_ >= 8) {
      out_.push_back(static_cast<char>(buffer_ & 0xFFu));
      buffer_ >>= 8;
      filled_ -= 8;
    }
  }
  // Huffman codes go most significant bit first.
  void putCode(std::uint32_t code, int length) {
    std::uint32_t reversed = 0;
    for (int i = 0; i < length; ++i) reversed |= ((code >> i) & 1u) << (length - 1 - i);
    put(reversed, length);
  }
  std::string finish() {
    if (filled_ > 0) put(0, 8 - filled_);
    return std::move(out_);
  }

 private:
  std::string out_;
  std::uint64_t buffer_ = 0;
  int filled_ = 0;
};

// The fixed literal/length code of a symbol 0-287.
void putLiteralLengthSymbol(BitWriter& bits, int symbol) {
  const auto s = static_cast<std::uint32_t>(symbol);
  if (symbol <= 143) {
    bits.putCode(0x30u + s, 8);
  } else if (symbol <= 255) {
    bits.putCode(0x190u + (s - 144), 9);
  } else if (symbol <= 279) {
    bits.putCode(s - 256, 7);
  } else {
    bits.putCode(0xC0u + (s - 280), 8);
  }
}

// The index of the last base not above `value`.
template <std::size_t N>
int codeIndex(const std::array<int, N>& bases, int value) {
  return static_cast<int>(std::upper_bound(bases.begin(), bases.end(), value) - bases.begin()) - 1;
}

void putMatch(BitWriter& bits, int length, int distance) {
  const int lengthCode = length == kMaxMatch ? 28 : codeIndex(kLengthBase, length);
  putLiteralLengthSymbol(bits, kFirstLengthSymbol + lengthCode);
  bits.put(static_cast<std::uint32_t>(length - kLengthBase[lengthCode]), kLengthExtra[lengthCode]);
  const int distanceCode = codeIndex(kDistanceBase, distance);
  bits.putCode(static_cast<std::uint32_t>(distanceCode), 5);
  bits.put(static_cast<std::uint32_t>(distance - kDistanceBase[distanceCode]),
           kDistanceExtra[distanceCode]);
}

class Matcher {
 public:
  explicit Matcher(std::span<const std::uint8_t> bytes)
      : bytes_(bytes), head_(kHashSize, -1), previous_(kWindowSize, -1) {}

  struct Match {
    int length = 0;
    int distance = 0;
  };

  // The longest earlier match of the bytes at `position` within the window.
  Match longestAt(int position) const {
    Match best;
    const int available = std::min(kMaxMatch, size() - position);
    if (available < kMinMatch) return best;
    int candidate = head_[hashAt(position)];
    for (int chain = 0; candidate >= 0 && chain < kMaxChain; ++chain) {
      if (position - candidate > kWindowSize) break;
      // A candidate that differs at the byte past the best match so far
      // cannot beat it: skip it without comparing the rest.
      const bool mayBeLonger =
          best.length == 0 || at(candidate + best.length) == at(position + best.length);
      const int length = mayBeLonger ? commonLength(candidate, position, available) : 0;
      if (length > best.length) {
        best = {length, position - candidate};
        if (length == available || length >= kNiceMatch) break;
      }
      const int next = previous_[static_cast<std::size_t>(candidate % kWindowSize)];
      if (next >= candidate) break;  // the slot was reused by a newer position
      candidate = next;
    }
    if (best.length < kMinMatch) return {};
    return best;
  }

  void insert(int position) {
    if (size() - position < kMinMatch) return;
    const int hash = hashAt(position);
    previous_[static_cast<std::size_t>(position % kWindowSize)] = head_[hash];
    head_[hash] = position;
  }

 private:
  int size() const { return static_cast<int>(bytes_.size()); }
  std::uint8_t at(int i) const { return bytes_[static_cast<std::size_t>(i)]; }
  // A multiplicative hash of the next three bytes: every bit of them counts.
  int hashAt(int position) const {
    constexpr std::uint32_t kGoldenRatio = 2654435761u;
    const std::uint32_t key = (std::uint32_t{at(position)} << 16) |
                              (std::uint32_t{at(position + 1)} << 8) | at(position + 2);
    return static_cast<int>((key * kGoldenRatio) >> (32 - kHashBits));
  }
  int commonLength(int earlier, int position, int available) const {
    int length = 0;
    while (length < available && at(earlier + length) == at(position + length)) ++length;
    return length;
  }

  std::span<const std::uint8_t> bytes_;
  std::vector<int> head_;
  std::vector<int> previous_;
};

void putBigEndian32(std::string& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>(value >> shift));
}

}  // namespace

std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc) {
  crc = ~crc;
  for (std::uint8_t byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFFu] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t adler32(std::span<const std::uint8_t> bytes) {
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  while (!bytes.empty()) {
    const std::size_t n = std::min(bytes.size(), kAdlerBlock);
    for (std::uint8_t byte : bytes.first(n)) {
      a += byte;
      b += a;
    }
    a %= kAdlerModulus;
    b %= kAdlerModulus;
    bytes = bytes.subspan(n);
  }
  return (b << 16) | a;
}

std::string deflateFixed(std::span<const std::uint8_t> bytes) {
  constexpr std::uint32_t kFinalFixedBlock = 0b011;  // BFINAL 1, BTYPE 01
  BitWriter bits;
  bits.put(kFinalFixedBlock, 3);
  Matcher matcher(bytes);
  const int size = static_cast<int>(bytes.size());
  int position = 0;
  while (position < size) {
    const Matcher::Match match = matcher.longestAt(position);
    if (match.length == 0) {
      putLiteralLengthSymbol(bits, bytes[static_cast<std::size_t>(position)]);
      matcher.insert(position);
      ++position;
      continue;
    }
    putMatch(bits, match.length, match.distance);
    for (int i = 0; i < match.length; ++i) matcher.insert(position + i);
    position += match.length;
  }
  putLiteralLengthSymbol(bits, kEndOfBlock);
  return bits.finish();
}

std::string zlibCompress(std::span<const std::uint8_t> bytes) {
  // Deflate with a 32 KiB window, default level; the check bits make the
  // two bytes a multiple of 31.
  std::string out = {'\x78', '\x9C'};
  out += deflateFixed(bytes);
  putBigEndian32(out, adler32(bytes));
  return out;
}

}  // namespace platform
