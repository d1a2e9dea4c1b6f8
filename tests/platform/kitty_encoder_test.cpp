#include "platform/terminal/kitty_encoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform::terminal {
namespace {

std::vector<std::uint8_t> bytesOf(std::string_view text) {
  return std::vector<std::uint8_t>(text.begin(), text.end());
}

TEST(Base64, MatchesTheStandardTestVectors) {
  const std::pair<const char*, const char*> vectors[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
  };
  for (const auto& [plain, encoded] : vectors) EXPECT_EQ(base64(bytesOf(plain)), encoded) << plain;
  EXPECT_EQ(base64(std::vector<std::uint8_t>{0xFB, 0xFF, 0xBF}), "+/+/");
}

TEST(KittyEncoder, ASmallImageIsOneSequenceWithItsPlacement) {
  EXPECT_EQ(kittyTransmitAndPlace("abc", 5, 80, 25),
            "\x1b_Ga=T,f=100,i=5,c=80,r=25,C=1,q=2,m=0;YWJj\x1b\\");
  EXPECT_EQ(kittyDelete(7301), "\x1b_Ga=d,d=I,i=7301,q=2\x1b\\");
}

struct Chunk {
  std::string keys;
  std::string payload;
};

std::vector<Chunk> chunksOf(const std::string& stream) {
  std::vector<Chunk> chunks;
  std::size_t at = 0;
  while (at < stream.size()) {
    EXPECT_EQ(stream.compare(at, 3, "\x1b_G"), 0) << "at " << at;
    const std::size_t semicolon = stream.find(';', at);
    const std::size_t end = stream.find("\x1b\\", at);
    if (semicolon == std::string::npos || end == std::string::npos) {
      ADD_FAILURE() << "unterminated chunk";
      break;
    }
    chunks.push_back({stream.substr(at + 3, semicolon - at - 3),
                      stream.substr(semicolon + 1, end - semicolon - 1)});
    at = end + 2;
  }
  return chunks;
}

TEST(KittyEncoder, LargeImagesAreSentInChunksOnlyTheFirstCarryingTheKeys) {
  struct Case {
    std::size_t bytes;
    std::size_t chunks;
  };
  // 3 bytes give 4 characters: 6144 bytes fill exactly two chunks.
  const Case cases[] = {{3072, 1}, {3073, 2}, {6144, 2}, {6145, 3}, {10000, 4}};
  for (const Case& c : cases) {
    std::string png(c.bytes, '\0');
    for (std::size_t i = 0; i < png.size(); ++i) png[i] = static_cast<char>(i * 31 % 251);
    const std::vector<Chunk> chunks = chunksOf(kittyTransmitAndPlace(png, 9, 80, 25));
    ASSERT_EQ(chunks.size(), c.chunks) << c.bytes << " bytes";
    std::string joined;
    for (std::size_t i = 0; i < chunks.size(); ++i) {
      const bool last = i + 1 == chunks.size();
      const std::string more = last ? "m=0" : "m=1";
      if (i == 0) {
        EXPECT_EQ(chunks[i].keys, "a=T,f=100,i=9,c=80,r=25,C=1,q=2," + more);
      } else {
        EXPECT_EQ(chunks[i].keys, more);
      }
      EXPECT_LE(chunks[i].payload.size(), kKittyChunkSize);
      if (!last) {
        EXPECT_EQ(chunks[i].payload.size() % 4, 0u);
      }
      joined += chunks[i].payload;
    }
    EXPECT_EQ(joined, base64(bytesOf(png)));
  }
}

}  // namespace
}  // namespace platform::terminal
