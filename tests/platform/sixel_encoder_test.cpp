#include "platform/terminal/sixel_encoder.hpp"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

namespace platform::terminal {
namespace {

const Rgb kBlackWhite[] = {{0, 0, 0}, {0xFF, 0xFF, 0xFF}};

TEST(SixelEncoder, ATinyImageGivesItsExactBytes) {
  // Two bands: six rows, then one. Colour 0 is painted as well, and an
  // unused colour of a band is left out.
  const std::vector<std::uint8_t> pixels = {
      0, 1, 0, 0,  //
      0, 1, 0, 0,  //
      0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      0, 0, 0, 0,  //
      1, 1, 1, 1,  //
  };
  EXPECT_EQ(encodeSixel(IndexedImage{4, 7, pixels, kBlackWhite}),
            "\x1bP0;1;0q\"1;1;4;7#0;2;0;0;0#1;2;100;100;100"
            "#0~{~~$#1?B-"
            "#1!4@"
            "\x1b\\");
}

TEST(SixelEncoder, PaletteLevelsArePercentagesAndRunsAreCounted) {
  const Rgb cga[] = {{0, 0, 0}, {0x55, 0xFF, 0xFF}, {0xFF, 0x55, 0xFF}, {0xAA, 0xAA, 0xAA}};
  std::vector<std::uint8_t> pixels(12, 2);
  pixels[0] = 3;
  pixels[1] = 3;
  pixels[2] = 3;
  EXPECT_EQ(encodeSixel(IndexedImage{12, 1, pixels, cga}),
            "\x1bP0;1;0q\"1;1;12;1#0;2;0;0;0#1;2;33;100;100#2;2;100;33;100#3;2;67;67;67"
            "#2??"
            "?!9@$#3@@@"
            "\x1b\\");
}

TEST(SixelEncoder, RefusesImagesItCannotShow) {
  const std::vector<std::uint8_t> outside = {0, 2};
  EXPECT_THROW(encodeSixel(IndexedImage{2, 1, outside, kBlackWhite}), std::invalid_argument);
  EXPECT_THROW(encodeSixel(IndexedImage{3, 1, outside, kBlackWhite}), std::invalid_argument);
  EXPECT_THROW(encodeSixel(IndexedImage{2, 1, outside, {}}), std::invalid_argument);
}

TEST(SixelScaling, NearestNeighbourPicksTheSourcePixelUnderEachTarget) {
  const std::vector<std::uint8_t> source = {1, 2,  //
                                            3, 4};
  const IndexedImage image{2, 2, source, kBlackWhite};
  EXPECT_EQ(scaleNearest(image, 4, 3), (std::vector<std::uint8_t>{1, 1, 2, 2,  //
                                                                  1, 1, 2, 2,  //
                                                                  3, 3, 4, 4}));
  EXPECT_EQ(scaleNearest(image, 1, 1), (std::vector<std::uint8_t>{1}));
  EXPECT_TRUE(scaleNearest(image, 0, 5).empty());
}

TEST(SixelScaling, EveryPagePixelReachesTheScaledImage) {
  std::vector<std::uint8_t> page(std::size_t{640} * 200);
  for (std::size_t i = 0; i < page.size(); ++i) page[i] = static_cast<std::uint8_t>(i % 2);
  // Every second column lit: a one-pixel line must survive scaling up.
  const std::vector<std::uint8_t> scaled =
      scaleNearest(IndexedImage{640, 200, page, kBlackWhite}, 800, 500);
  ASSERT_EQ(scaled.size(), 800u * 500u);
  int lit = 0;
  int previous = 0;
  int runs = 0;
  for (int x = 0; x < 800; ++x) {
    lit += scaled[static_cast<std::size_t>(x)];
    if (scaled[static_cast<std::size_t>(x)] != previous) ++runs;
    previous = scaled[static_cast<std::size_t>(x)];
  }
  EXPECT_EQ(runs, 640 - 1) << "each source column gives one run of target columns";
  EXPECT_GE(lit, 320);
}

}  // namespace
}  // namespace platform::terminal
