// PNG files of indexed-colour images: signature, IHDR, PLTE, one IDAT of
// packed rows (filter type 0), IEND.
#include "platform/png_writer.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/zlib_stream.hpp"

namespace platform {
namespace {

constexpr std::array<std::uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::uint8_t kIndexedColour = 3;
constexpr std::uint8_t kFilterNone = 0;
constexpr std::size_t kMaxPaletteSize = 256;

void putBigEndian32(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>(value >> shift));
  }
}

void putChunk(std::string& file, std::string_view type, std::span<const std::uint8_t> data) {
  std::vector<std::uint8_t> chunk;
  chunk.reserve(12 + data.size());
  putBigEndian32(chunk, static_cast<std::uint32_t>(data.size()));
  chunk.insert(chunk.end(), type.begin(), type.end());
  chunk.insert(chunk.end(), data.begin(), data.end());
  // The CRC covers the type and the data, not the length.
  putBigEndian32(chunk, crc32(std::span(chunk).subspan(4)));
  file.append(chunk.begin(), chunk.end());
}

int bitDepthFor(std::size_t paletteSize) {
  for (int depth : {1, 2, 4}) {
    if (paletteSize <= (std::size_t{1} << depth)) return depth;
  }
  return 8;
}

void checkImage(const IndexedImage& image) {
  if (image.width_px <= 0 || image.height_px <= 0) {
    throw std::invalid_argument("PNG image without pixels");
  }
  const auto count =
      static_cast<std::size_t>(image.width_px) * static_cast<std::size_t>(image.height_px);
  if (image.pixels.size() != count) {
    throw std::invalid_argument("PNG image: pixel count does not match its size");
  }
  if (image.palette.empty() || image.palette.size() > kMaxPaletteSize) {
    throw std::invalid_argument("PNG image: palette of " + std::to_string(image.palette.size()) +
                                " colours");
  }
  const auto highest = *std::max_element(image.pixels.begin(), image.pixels.end());
  if (highest >= image.palette.size()) {
    throw std::invalid_argument("PNG image: colour index " + std::to_string(highest) +
                                " outside the palette");
  }
}

// Packs one row of indices, most significant bits first; the last byte is
// padded with zero bits.
template <int Depth>
void packRow(std::span<const std::uint8_t> row, std::vector<std::uint8_t>& out) {
  constexpr std::size_t kPerByte = 8 / Depth;
  std::size_t x = 0;
  for (; x + kPerByte <= row.size(); x += kPerByte) {
    unsigned byte = 0;
    for (std::size_t i = 0; i < kPerByte; ++i) byte = (byte << Depth) | row[x + i];
    out.push_back(static_cast<std::uint8_t>(byte));
  }
  if (x < row.size()) {
    unsigned byte = 0;
    for (std::size_t i = 0; i < kPerByte; ++i) {
      byte = (byte << Depth) | (x + i < row.size() ? row[x + i] : 0u);
    }
    out.push_back(static_cast<std::uint8_t>(byte));
  }
}

// Each row: the filter byte, then the packed indices.
std::vector<std::uint8_t> packRows(const IndexedImage& image, int depth) {
  const auto width = static_cast<std::size_t>(image.width_px);
  const std::size_t rowBytes = (width * static_cast<std::size_t>(depth) + 7) / 8;
  std::vector<std::uint8_t> rows;
  rows.reserve((rowBytes + 1) * static_cast<std::size_t>(image.height_px));
  for (int y = 0; y < image.height_px; ++y) {
    rows.push_back(kFilterNone);
    const auto row = image.pixels.subspan(static_cast<std::size_t>(y) * width, width);
    switch (depth) {
      case 1:
        packRow<1>(row, rows);
        break;
      case 2:
        packRow<2>(row, rows);
        break;
      case 4:
        packRow<4>(row, rows);
        break;
      default:
        packRow<8>(row, rows);
        break;
    }
  }
  return rows;
}

}  // namespace

std::string encodePng(const IndexedImage& image) {
  checkImage(image);
  const int depth = bitDepthFor(image.palette.size());

  std::string file(kSignature.begin(), kSignature.end());
  std::vector<std::uint8_t> header;
  putBigEndian32(header, static_cast<std::uint32_t>(image.width_px));
  putBigEndian32(header, static_cast<std::uint32_t>(image.height_px));
  header.push_back(static_cast<std::uint8_t>(depth));
  header.push_back(kIndexedColour);
  header.push_back(0);  // compression: deflate
  header.push_back(0);  // filter method: adaptive
  header.push_back(0);  // no interlace
  putChunk(file, "IHDR", header);

  std::vector<std::uint8_t> palette;
  for (const Rgb& colour : image.palette) {
    palette.insert(palette.end(), {colour.red, colour.green, colour.blue});
  }
  putChunk(file, "PLTE", palette);

  const std::string compressed = zlibCompress(packRows(image, depth));
  putChunk(file, "IDAT",
           std::span(reinterpret_cast<const std::uint8_t*>(compressed.data()), compressed.size()));
  putChunk(file, "IEND", {});
  return file;
}

std::string encodePng(const GraphicsScreen& screen) {
  if (screen.mode() == 0) throw std::invalid_argument("no graphics page in the text mode");
  return encodePng(IndexedImage{screen.width_px(), screen.height_px(), screen.pixels(),
                                cgaPalette(screen.mode())});
}

}  // namespace platform
