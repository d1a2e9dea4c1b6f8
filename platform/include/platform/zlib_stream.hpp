// The checksums and the compressed stream of PNG images: CRC-32,
// Adler-32 and a zlib stream of deflate blocks with fixed Huffman codes and
// LZ77 matches.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

// CRC-32 (the polynomial of PNG and zip); `crc` continues an earlier sum.
std::uint32_t crc32(std::span<const std::uint8_t> bytes, std::uint32_t crc = 0);
std::uint32_t adler32(std::span<const std::uint8_t> bytes);

// The raw deflate data of `bytes`: one final block with the fixed codes.
std::string deflateFixed(std::span<const std::uint8_t> bytes);
// A zlib stream: header, deflateFixed(bytes), Adler-32.
std::string zlibCompress(std::span<const std::uint8_t> bytes);

}  // namespace platform
