// Decoding the PNG files and zlib streams the project writes, for tests: a
// small inflater of the two deflate block types the writer produces (stored
// and fixed Huffman codes; a dynamic block or malformed data fails the
// test), the chunks of a file with their CRCs, and the pixels of an
// indexed-colour image.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics_screen.hpp"

namespace test_support {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t bigEndian32(std::string_view bytes, std::size_t at);

// Unpacks a zlib stream, checking its header and its Adler-32.
Bytes zlibInflate(std::string_view stream);

struct Chunk {
  std::string type;
  std::string data;
};

// Splits a PNG file into its chunks, checking the signature, the lengths
// and every CRC.
std::vector<Chunk> chunksOf(std::string_view file);

struct DecodedPng {
  int width = 0;
  int height = 0;
  int depth = 0;
  std::vector<platform::Rgb> palette;
  Bytes pixels;  // row by row, one palette index each

  std::uint8_t pixel(int x, int y) const {
    return pixels.at(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                     static_cast<std::size_t>(x));
  }
};

// An indexed-colour PNG file of unfiltered rows, as the writer makes them;
// every departure from that form fails the test.
DecodedPng decodePng(std::string_view file);

}  // namespace test_support
