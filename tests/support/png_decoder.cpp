#include "tests/support/png_decoder.hpp"

#include <gtest/gtest.h>

#include <span>

#include "platform/zlib_stream.hpp"

namespace test_support {
namespace {

using platform::adler32;
using platform::crc32;

// A small inflater of the two block types the writer can produce (stored
// and fixed Huffman); a dynamic block or any malformed data fails the test.
class Inflater {
 public:
  explicit Inflater(std::string_view data) : data_(data) {}

  Bytes inflate() {
    Bytes out;
    bool last = false;
    while (!last) {
      last = bits(1) == 1;
      const unsigned type = bits(2);
      if (type == 0) {
        storedBlock(out);
      } else if (type == 1) {
        fixedBlock(out);
      } else {
        ADD_FAILURE() << "block type " << type << " is not written by the encoder";
        return out;
      }
      if (failed_) return out;
    }
    return out;
  }
  std::size_t bytesRead() const { return (bitPosition_ + 7) / 8; }
  bool failed() const { return failed_; }

 private:
  unsigned bits(int count) {
    unsigned value = 0;
    for (int i = 0; i < count; ++i) {
      if (bitPosition_ / 8 >= data_.size()) {
        failed_ = true;
        return 0;
      }
      const auto byte = static_cast<unsigned char>(data_[bitPosition_ / 8]);
      value |= ((byte >> (bitPosition_ % 8)) & 1u) << i;
      ++bitPosition_;
    }
    return value;
  }
  // Huffman codes arrive most significant bit first.
  unsigned codeBits(unsigned code, int count) {
    for (int i = 0; i < count; ++i) code = (code << 1) | bits(1);
    return code;
  }
  unsigned fixedLiteralLength() {
    unsigned code = codeBits(0, 7);
    if (code <= 0x17) return 256 + code;
    code = codeBits(code, 1);
    if (code >= 0x30 && code <= 0xBF) return code - 0x30;
    if (code >= 0xC0 && code <= 0xC7) return 280 + code - 0xC0;
    code = codeBits(code, 1);
    return 144 + code - 0x190;
  }
  void storedBlock(Bytes& out) {
    bitPosition_ = (bitPosition_ + 7) / 8 * 8;
    const unsigned length = bits(16);
    const unsigned complement = bits(16);
    if ((length ^ 0xFFFFu) != complement) {
      ADD_FAILURE() << "stored block length check";
      failed_ = true;
      return;
    }
    for (unsigned i = 0; i < length && !failed_; ++i) {
      out.push_back(static_cast<std::uint8_t>(bits(8)));
    }
  }
  void fixedBlock(Bytes& out) {
    static constexpr unsigned kLengthBase[] = {3,  4,  5,  6,   7,   8,   9,   10,  11, 13,
                                               15, 17, 19, 23,  27,  31,  35,  43,  51, 59,
                                               67, 83, 99, 115, 131, 163, 195, 227, 258};
    static constexpr int kLengthExtra[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                           2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
    static constexpr unsigned kDistanceBase[] = {
        1,   2,   3,   4,   5,   7,    9,    13,   17,   25,   33,   49,   65,    97,    129,
        193, 257, 385, 513, 769, 1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
    static constexpr int kDistanceExtra[] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                             6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
    for (;;) {
      const unsigned symbol = fixedLiteralLength();
      if (failed_) return;
      if (symbol < 256) {
        out.push_back(static_cast<std::uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return;
      if (symbol > 285) {
        ADD_FAILURE() << "length symbol " << symbol;
        failed_ = true;
        return;
      }
      const unsigned lengthCode = symbol - 257;
      const unsigned length = kLengthBase[lengthCode] + bits(kLengthExtra[lengthCode]);
      const unsigned distanceCode = codeBits(0, 5);
      if (distanceCode >= 30) {
        ADD_FAILURE() << "distance code " << distanceCode;
        failed_ = true;
        return;
      }
      const unsigned distance = kDistanceBase[distanceCode] + bits(kDistanceExtra[distanceCode]);
      if (distance > out.size() || distance > 32768) {
        ADD_FAILURE() << "distance " << distance << " reaches before the data or the window";
        failed_ = true;
        return;
      }
      for (unsigned i = 0; i < length; ++i) out.push_back(out[out.size() - distance]);
    }
  }

  std::string_view data_;
  std::size_t bitPosition_ = 0;
  bool failed_ = false;
};

std::span<const std::uint8_t> asBytes(std::string_view text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

}  // namespace

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (std::size_t i = 0; i < 4; ++i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  }
  return value;
}

// Unpacks a zlib stream, checking its header and its Adler-32.
Bytes zlibInflate(std::string_view stream) {
  EXPECT_GE(stream.size(), 6u);
  if (stream.size() < 6) return {};
  const auto cmf = static_cast<unsigned char>(stream[0]);
  const auto flg = static_cast<unsigned char>(stream[1]);
  EXPECT_EQ(cmf & 0x0F, 8) << "deflate";
  EXPECT_LE(cmf >> 4, 7) << "window of at most 32 KiB";
  EXPECT_EQ((cmf * 256 + flg) % 31, 0) << "header check bits";
  EXPECT_EQ(flg & 0x20, 0) << "no preset dictionary";
  Inflater inflater(stream.substr(2));
  Bytes out = inflater.inflate();
  EXPECT_FALSE(inflater.failed());
  EXPECT_EQ(2 + inflater.bytesRead() + 4, stream.size()) << "the Adler-32 ends the stream";
  EXPECT_EQ(bigEndian32(stream, stream.size() - 4), adler32(out));
  return out;
}

// Splits a PNG file into its chunks, checking the signature, the lengths
// and every CRC.
std::vector<Chunk> chunksOf(std::string_view file) {
  std::vector<Chunk> chunks;
  EXPECT_EQ(file.substr(0, 8), std::string_view("\x89PNG\r\n\x1A\n", 8));
  std::size_t at = 8;
  while (at + 12 <= file.size()) {
    const std::uint32_t length = bigEndian32(file, at);
    if (at + 12 + length > file.size()) break;
    Chunk chunk{std::string(file.substr(at + 4, 4)), std::string(file.substr(at + 8, length))};
    EXPECT_EQ(bigEndian32(file, at + 8 + length), crc32(asBytes(file.substr(at + 4, 4 + length))))
        << "CRC of " << chunk.type;
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  EXPECT_EQ(at, file.size()) << "the file ends with a whole chunk";
  return chunks;
}

DecodedPng decodePng(std::string_view file) {
  DecodedPng png;
  const std::vector<Chunk> chunks = chunksOf(file);
  EXPECT_GE(chunks.size(), 4u);
  if (chunks.size() < 4) return png;
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks.back().type, "IEND");
  EXPECT_TRUE(chunks.back().data.empty());
  const std::string& header = chunks.front().data;
  EXPECT_EQ(header.size(), 13u);
  png.width = static_cast<int>(bigEndian32(header, 0));
  png.height = static_cast<int>(bigEndian32(header, 4));
  png.depth = static_cast<unsigned char>(header[8]);
  EXPECT_EQ(header[9], 3) << "indexed colour";
  EXPECT_EQ(header.substr(10), std::string(3, '\0'));
  std::string compressed;
  for (const Chunk& chunk : chunks) {
    if (chunk.type == "PLTE") {
      EXPECT_EQ(chunk.data.size() % 3, 0u);
      for (std::size_t i = 0; i + 2 < chunk.data.size(); i += 3) {
        png.palette.push_back({static_cast<std::uint8_t>(chunk.data[i]),
                               static_cast<std::uint8_t>(chunk.data[i + 1]),
                               static_cast<std::uint8_t>(chunk.data[i + 2])});
      }
    }
    if (chunk.type == "IDAT") compressed += chunk.data;
  }
  const Bytes rows = zlibInflate(compressed);
  const auto rowBytes = static_cast<std::size_t>((png.width * png.depth + 7) / 8);
  EXPECT_EQ(rows.size(), (rowBytes + 1) * static_cast<std::size_t>(png.height));
  if (rows.size() != (rowBytes + 1) * static_cast<std::size_t>(png.height)) return png;
  for (int y = 0; y < png.height; ++y) {
    const std::size_t start = static_cast<std::size_t>(y) * (rowBytes + 1);
    EXPECT_EQ(rows[start], 0) << "filter type of row " << y;
    for (int x = 0; x < png.width; ++x) {
      const int bit = x * png.depth;
      const unsigned byte = rows[start + 1 + static_cast<std::size_t>(bit / 8)];
      const unsigned shift = static_cast<unsigned>(8 - png.depth - bit % 8);
      png.pixels.push_back(static_cast<std::uint8_t>((byte >> shift) & ((1u << png.depth) - 1)));
    }
  }
  return png;
}

}  // namespace test_support
