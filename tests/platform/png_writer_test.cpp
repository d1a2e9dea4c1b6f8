#include "platform/png_writer.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/zlib_stream.hpp"
#include "tests/support/png_decoder.hpp"

namespace platform {
namespace {

using test_support::Bytes;
using test_support::DecodedPng;
using test_support::decodePng;
using test_support::zlibInflate;

Bytes bytesOf(std::string_view text) {
  return Bytes(text.begin(), text.end());
}

TEST(Checksums, MatchTheirStandardCheckValues) {
  EXPECT_EQ(crc32(bytesOf("123456789")), 0xCBF43926u);
  EXPECT_EQ(crc32(bytesOf("")), 0u);
  const Bytes whole = bytesOf("IHDR and the rest");
  EXPECT_EQ(crc32(std::span(whole).subspan(4), crc32(std::span(whole).first(4))), crc32(whole))
      << "a sum continued over two parts equals the sum of the whole";
  EXPECT_EQ(adler32(bytesOf("Wikipedia")), 0x11E60398u);
  EXPECT_EQ(adler32(bytesOf("")), 1u);
  EXPECT_EQ(adler32(Bytes(100000, 0xFF)), 0x149A302Cu) << "the sums are reduced in time";
}

TEST(ZlibStream, ShortInputsGiveTheStandardFixedCodeBytes) {
  EXPECT_EQ(zlibCompress(bytesOf("")), std::string("\x78\x9C\x03\x00\x00\x00\x00\x01", 8));
  EXPECT_EQ(zlibCompress(bytesOf("a")), std::string("\x78\x9C\x4B\x04\x00\x00\x62\x00\x62", 9));
}

TEST(ZlibStream, RoundTripsThroughAnInflater) {
  std::mt19937 random(12345);
  Bytes noise(70000);
  for (auto& b : noise) b = static_cast<std::uint8_t>(random());
  Bytes everyByte;
  for (int i = 0; i < 256; ++i) everyByte.push_back(static_cast<std::uint8_t>(i));
  Bytes period37;
  for (int i = 0; i < 5000; ++i) period37.push_back(static_cast<std::uint8_t>(i % 37 * 7));
  Bytes farRepeat(noise.begin(), noise.begin() + 40000);  // repeats beyond the window
  farRepeat.insert(farRepeat.end(), noise.begin(), noise.begin() + 40000);
  Bytes mixed;
  for (int block = 0; block < 30; ++block) {
    const auto fill = static_cast<std::size_t>(block * 97 % 400 + 1);
    if (block % 3 == 0) mixed.insert(mixed.end(), noise.begin(), noise.begin() + fill);
    if (block % 3 == 1) mixed.insert(mixed.end(), fill * 3, std::uint8_t{0});
    if (block % 3 == 2) mixed.insert(mixed.end(), period37.begin(), period37.begin() + fill);
  }
  const std::pair<const char*, Bytes> inputs[] = {
      {"one byte", {0x42}},
      {"two equal bytes", {9, 9}},
      {"three equal", {9, 9, 9}},
      {"every byte value", everyByte},
      {"zeros", Bytes(100000, 0)},
      {"period 37", period37},
      {"noise", noise},
      {"repeat beyond the window", farRepeat},
      {"mixed", mixed},
      {"text", bytesOf("the quick brown fox jumps over the lazy dog; the quick brown fox")},
  };
  for (const auto& [name, input] : inputs) {
    const std::string stream = zlibCompress(input);
    EXPECT_EQ(zlibInflate(stream), input) << name;
  }
}

TEST(ZlibStream, LongRunsCompressFar) {
  EXPECT_LT(zlibCompress(Bytes(100000, 0)).size(), 1000u);
  Bytes rows;
  for (int row = 0; row < 200; ++row) {
    rows.push_back(0);
    for (int i = 0; i < 80; ++i) rows.push_back(i == 12 || i == 76 ? 0x80 : 0);
  }
  EXPECT_LT(zlibCompress(rows).size(), 200u) << "a page of two vertical lines";
}

TEST(PngWriter, ATinyImageIsExactlyTheStandardFile) {
  const Bytes pixels = {1, 0, 1, 0, 1, 1};
  const Rgb palette[] = {{0, 0, 0}, {0x12, 0x34, 0x56}};
  const unsigned char expected[] = {
      0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
      0x52, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00, 0x02, 0x01, 0x03, 0x00, 0x00, 0x00, 0xa7,
      0xba, 0xf4, 0x59, 0x00, 0x00, 0x00, 0x06, 0x50, 0x4c, 0x54, 0x45, 0x00, 0x00, 0x00, 0x12,
      0x34, 0x56, 0x83, 0xe7, 0xc9, 0xe7, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
      0x9c, 0x63, 0x58, 0xc0, 0x90, 0x00, 0x00, 0x02, 0x44, 0x01, 0x01, 0x6e, 0x45, 0xf3, 0xc0,
      0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
  EXPECT_EQ(encodePng(IndexedImage{3, 2, pixels, palette}),
            std::string(reinterpret_cast<const char*>(expected), sizeof expected));
}

TEST(PngWriter, ImagesDecodeToTheirPixelsAtTheSmallestBitDepth) {
  struct Case {
    int width;
    int height;
    int colours;
    int depth;
  };
  const Case cases[] = {{13, 3, 2, 1}, {1, 1, 1, 1},  {7, 5, 4, 2},    {9, 2, 3, 2},
                        {5, 4, 5, 4},  {3, 3, 16, 4}, {17, 6, 200, 8}, {2, 2, 256, 8}};
  std::mt19937 random(7);
  for (const Case& c : cases) {
    std::vector<Rgb> palette;
    palette.reserve(static_cast<std::size_t>(c.colours));
    for (int i = 0; i < c.colours; ++i) {
      palette.push_back({static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i),
                         static_cast<std::uint8_t>(i * 7)});
    }
    Bytes pixels(static_cast<std::size_t>(c.width * c.height));
    for (auto& p : pixels) {
      p = static_cast<std::uint8_t>(random() % static_cast<unsigned>(c.colours));
    }
    pixels.back() = static_cast<std::uint8_t>(c.colours - 1);
    const DecodedPng png = decodePng(encodePng(IndexedImage{c.width, c.height, pixels, palette}));
    EXPECT_EQ(png.width, c.width);
    EXPECT_EQ(png.height, c.height);
    EXPECT_EQ(png.depth, c.depth) << c.colours << " colours";
    EXPECT_EQ(png.palette, palette);
    EXPECT_EQ(png.pixels, pixels) << c.width << "x" << c.height << ", " << c.colours << " colours";
  }
}

TEST(PngWriter, AGraphicsPageIsWrittenWithTheColoursOfItsMode) {
  for (int mode : {1, 2}) {
    GraphicsScreen screen;
    screen.setMode(mode);
    screen.line({0, 0}, {screen.width_px() - 1, 199}, 1);
    screen.line({0, 199}, {screen.width_px() - 1, 0}, 2);
    screen.draw("D2 E3 L5 F3 U2", 7);
    screen.cellWritten(24, 3, Cell{'R'});
    const std::string file = encodePng(screen);
    const DecodedPng png = decodePng(file);
    EXPECT_EQ(png.width, screen.width_px());
    EXPECT_EQ(png.height, 200);
    EXPECT_EQ(png.depth, mode == 1 ? 2 : 1);
    const auto palette = cgaPalette(mode);
    EXPECT_EQ(png.palette, std::vector<Rgb>(palette.begin(), palette.end()));
    EXPECT_EQ(png.pixels, Bytes(screen.pixels().begin(), screen.pixels().end())) << "mode " << mode;
    EXPECT_LT(file.size(), 4000u) << "a sparse page compresses far";
  }
}

TEST(PngWriter, RefusesImagesItCannotWrite) {
  const Rgb two[] = {{0, 0, 0}, {255, 255, 255}};
  const std::vector<Rgb> tooMany(257);
  const Bytes four = {0, 1, 1, 0};
  const Bytes outside = {0, 1, 2, 0};
  const std::pair<const char*, IndexedImage> cases[] = {
      {"no width", {0, 4, {}, two}},
      {"negative height", {4, -1, four, two}},
      {"pixel count", {3, 1, four, two}},
      {"no palette", {2, 2, four, {}}},
      {"palette too large", {2, 2, four, tooMany}},
      {"index outside the palette", {2, 2, outside, two}},
  };
  for (const auto& [name, image] : cases) {
    EXPECT_THROW(encodePng(image), std::invalid_argument) << name;
  }
  EXPECT_THROW(encodePng(GraphicsScreen{}), std::invalid_argument) << "text mode";
}

}  // namespace
}  // namespace platform
