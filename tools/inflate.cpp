#include "tools/inflate.hpp"

#include <array>
#include <stdexcept>
#include <utility>

namespace tools {
namespace {

constexpr int kLongestCode = 15;
constexpr int kLiteralCodes = 288;
constexpr int kDistanceCodes = 30;
constexpr int kLengthCodeCodes = 19;
constexpr int kEndOfBlock = 256;
constexpr int kFirstLengthSymbol = 257;
constexpr int kLargestLiteralCount = 286;

constexpr std::array<std::uint16_t, 29> kLengthBase{3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                                    15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                                    67, 83, 99, 115, 131, 163, 195, 227, 258};
constexpr std::array<std::uint8_t, 29> kLengthExtra{0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                                    2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
constexpr std::array<std::uint16_t, 30> kDistanceBase{
    1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
    193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
constexpr std::array<std::uint8_t, 30> kDistanceExtra{0, 0, 0,  0,  1,  1,  2,  2,  3,  3,
                                                      4, 4, 5,  5,  6,  6,  7,  7,  8,  8,
                                                      9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// The order in which a dynamic block gives the lengths of the code-length code.
constexpr std::array<std::uint8_t, kLengthCodeCodes> kLengthCodeOrder{
    16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

class InflateFault : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Bits from the least significant end of each byte on.
class BitReader {
 public:
  explicit BitReader(std::span<const std::uint8_t> data) : data_(data) {}

  unsigned bits(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) {
      value |= static_cast<unsigned>(bit()) << i;
    }
    return value;
  }

  int bit() {
    if (bitsLeft_ == 0) {
      if (position_ >= data_.size()) {
        throw InflateFault("the data end inside a block");
      }
      current_ = data_[position_++];
      bitsLeft_ = 8;
    }
    const int value = current_ & 1;
    current_ >>= 1;
    --bitsLeft_;
    return value;
  }

  // The rest of the current byte is skipped (stored blocks start on a byte).
  void alignToByte() { bitsLeft_ = 0; }

  std::uint8_t byte() {
    if (position_ >= data_.size()) {
      throw InflateFault("the data end inside a stored block");
    }
    return data_[position_++];
  }

 private:
  std::span<const std::uint8_t> data_;
  std::size_t position_ = 0;
  unsigned current_ = 0;
  int bitsLeft_ = 0;
};

// A canonical Huffman code: how many codes each length has, and the symbols
// in code order.
struct HuffmanCode {
  std::array<std::uint16_t, kLongestCode + 1> countOfLength{};
  std::vector<std::uint16_t> symbols;
};

HuffmanCode codeOfLengths(std::span<const std::uint8_t> lengths) {
  HuffmanCode code;
  for (const std::uint8_t length : lengths) {
    ++code.countOfLength[length];
  }
  int left = 1;  // codes still free at the current length
  for (int length = 1; length <= kLongestCode; ++length) {
    left = 2 * left - code.countOfLength[static_cast<std::size_t>(length)];
    if (left < 0) {
      throw InflateFault("a Huffman code with more codes than its lengths allow");
    }
  }
  std::array<std::uint16_t, kLongestCode + 2> offsets{};
  for (int length = 1; length <= kLongestCode; ++length) {
    offsets[static_cast<std::size_t>(length) + 1] =
        static_cast<std::uint16_t>(offsets[static_cast<std::size_t>(length)] +
                                   code.countOfLength[static_cast<std::size_t>(length)]);
  }
  code.symbols.resize(lengths.size());
  for (std::size_t symbol = 0; symbol < lengths.size(); ++symbol) {
    if (lengths[symbol] != 0) {
      code.symbols[offsets[lengths[symbol]]++] = static_cast<std::uint16_t>(symbol);
    }
  }
  return code;
}

// Reads one symbol, a bit at a time, most significant bit of the code first.
int decodeSymbol(BitReader& in, const HuffmanCode& code) {
  int value = 0;  // the bits read so far
  int first = 0;  // the first code of the current length
  int index = 0;  // its place in the symbols
  for (int length = 1; length <= kLongestCode; ++length) {
    value |= in.bit();
    const int count = code.countOfLength[static_cast<std::size_t>(length)];
    if (value - first < count) {
      return code.symbols[static_cast<std::size_t>(index + value - first)];
    }
    index += count;
    first = (first + count) << 1;
    value <<= 1;
  }
  throw InflateFault("a code that stands for no symbol");
}

class Inflater {
 public:
  Inflater(std::span<const std::uint8_t> data, std::size_t largestSize)
      : in_(data), largestSize_(largestSize) {}

  std::vector<std::uint8_t> run() {
    bool last = false;
    while (!last) {
      last = in_.bit() == 1;
      switch (in_.bits(2)) {
        case 0:
          storedBlock();
          break;
        case 1:
          fixedBlock();
          break;
        case 2:
          dynamicBlock();
          break;
        default:
          throw InflateFault("a block of the reserved type 3");
      }
    }
    return std::move(out_);
  }

 private:
  void put(std::uint8_t byte) {
    if (out_.size() >= largestSize_) {
      throw InflateFault("more data than the archive says the entry holds");
    }
    out_.push_back(byte);
  }

  unsigned twoBytes() {
    const unsigned low = in_.byte();
    const unsigned high = in_.byte();
    return low | (high << 8U);
  }

  void storedBlock() {
    in_.alignToByte();
    const unsigned length = twoBytes();
    const unsigned complement = twoBytes();
    if ((length ^ 0xFFFFU) != complement) {
      throw InflateFault("a stored block whose length and its complement differ");
    }
    for (unsigned i = 0; i < length; ++i) {
      put(in_.byte());
    }
  }

  void fixedBlock() {
    static const auto codes = [] {
      std::array<std::uint8_t, kLiteralCodes> literal{};
      for (int symbol = 0; symbol < kLiteralCodes; ++symbol) {
        literal[static_cast<std::size_t>(symbol)] = symbol < 144   ? 8
                                                    : symbol < 256 ? 9
                                                    : symbol < 280 ? 7
                                                                   : 8;
      }
      std::array<std::uint8_t, kDistanceCodes> distance{};
      distance.fill(5);
      return std::pair{codeOfLengths(literal), codeOfLengths(distance)};
    }();
    compressedBlock(codes.first, codes.second);
  }

  void dynamicBlock() {
    const int literalCount = static_cast<int>(in_.bits(5)) + kFirstLengthSymbol;
    const int distanceCount = static_cast<int>(in_.bits(5)) + 1;
    const int lengthCodeCount = static_cast<int>(in_.bits(4)) + 4;
    if (literalCount > kLargestLiteralCount || distanceCount > kDistanceCodes) {
      throw InflateFault("a dynamic block with too many codes");
    }
    std::array<std::uint8_t, kLengthCodeCodes> lengthCodeLengths{};
    for (int i = 0; i < lengthCodeCount; ++i) {
      lengthCodeLengths[kLengthCodeOrder[static_cast<std::size_t>(i)]] =
          static_cast<std::uint8_t>(in_.bits(3));
    }
    const HuffmanCode lengthCode = codeOfLengths(lengthCodeLengths);
    const std::vector<std::uint8_t> lengths =
        readLengths(lengthCode, static_cast<std::size_t>(literalCount) +
                                    static_cast<std::size_t>(distanceCount));
    if (lengths[kEndOfBlock] == 0) {
      throw InflateFault("a dynamic block without an end-of-block code");
    }
    const std::span<const std::uint8_t> all(lengths);
    compressedBlock(codeOfLengths(all.first(static_cast<std::size_t>(literalCount))),
                    codeOfLengths(all.subspan(static_cast<std::size_t>(literalCount))));
  }

  std::vector<std::uint8_t> readLengths(const HuffmanCode& lengthCode, std::size_t count) {
    constexpr int kRepeatPrevious = 16, kShortZeros = 17, kLongZeros = 18;
    std::vector<std::uint8_t> lengths;
    while (lengths.size() < count) {
      const int symbol = decodeSymbol(in_, lengthCode);
      std::size_t repeat = 1;
      std::uint8_t length = 0;
      if (symbol < kRepeatPrevious) {
        length = static_cast<std::uint8_t>(symbol);
      } else if (symbol == kRepeatPrevious) {
        if (lengths.empty()) {
          throw InflateFault("a repeated length with none before it");
        }
        length = lengths.back();
        repeat = 3 + in_.bits(2);
      } else if (symbol == kShortZeros) {
        repeat = 3 + in_.bits(3);
      } else if (symbol == kLongZeros) {
        repeat = 11 + in_.bits(7);
      }
      if (lengths.size() + repeat > count) {
        throw InflateFault("code lengths beyond the codes of the block");
      }
      lengths.insert(lengths.end(), repeat, length);
    }
    return lengths;
  }

  void compressedBlock(const HuffmanCode& literals, const HuffmanCode& distances) {
    for (;;) {
      const int symbol = decodeSymbol(in_, literals);
      if (symbol < kEndOfBlock) {
        put(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == kEndOfBlock) {
        return;
      }
      const auto lengthIndex = static_cast<std::size_t>(symbol - kFirstLengthSymbol);
      if (lengthIndex >= kLengthBase.size()) {
        throw InflateFault("a length code that stands for no length");
      }
      const std::size_t length = kLengthBase[lengthIndex] + in_.bits(kLengthExtra[lengthIndex]);
      const auto distanceIndex = static_cast<std::size_t>(decodeSymbol(in_, distances));
      if (distanceIndex >= kDistanceBase.size()) {
        throw InflateFault("a distance code that stands for no distance");
      }
      const std::size_t distance =
          kDistanceBase[distanceIndex] + in_.bits(kDistanceExtra[distanceIndex]);
      if (distance > out_.size()) {
        throw InflateFault("a distance back beyond the start of the data");
      }
      for (std::size_t i = 0; i < length; ++i) {
        put(out_[out_.size() - distance]);
      }
    }
  }

  BitReader in_;
  std::size_t largestSize_;
  std::vector<std::uint8_t> out_;
};

}  // namespace

Inflated inflate(std::span<const std::uint8_t> data, std::size_t largestSize) {
  try {
    return {Inflater(data, largestSize).run(), {}};
  } catch (const InflateFault& fault) {
    return {{}, fault.what()};
  }
}

}  // namespace tools
