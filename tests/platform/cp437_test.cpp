#include "platform/cp437.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace platform {
namespace {

struct GlyphCase {
  std::uint8_t byte;
  char32_t codePoint;
};

class Cp437Glyph : public testing::TestWithParam<GlyphCase> {};

TEST_P(Cp437Glyph, ByteShowsItsGlyph) {
  EXPECT_EQ(cp437ToUnicode(GetParam().byte), GetParam().codePoint)
      << std::hex << int{GetParam().byte};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Cp437Glyph,
    testing::Values(GlyphCase{0x00, U' '}, GlyphCase{0x01, U'☺'}, GlyphCase{0x02, U'☻'},
                    GlyphCase{0x07, U'•'}, GlyphCase{0x08, U'◘'}, GlyphCase{0x0D, U'♪'},
                    GlyphCase{0x10, U'►'}, GlyphCase{0x1B, U'←'}, GlyphCase{0x1D, U'↔'},
                    GlyphCase{0x1F, U'▼'}, GlyphCase{0x20, U' '}, GlyphCase{0x41, U'A'},
                    GlyphCase{0x7E, U'~'}, GlyphCase{0x7F, U'⌂'}, GlyphCase{0x80, U'Ç'},
                    GlyphCase{0x9E, U'₧'}, GlyphCase{0xB0, U'░'}, GlyphCase{0xB3, U'│'},
                    GlyphCase{0xC4, U'─'}, GlyphCase{0xC9, U'╔'}, GlyphCase{0xCD, U'═'},
                    GlyphCase{0xDB, U'█'}, GlyphCase{0xE1, U'ß'}, GlyphCase{0xE6, U'µ'},
                    GlyphCase{0xF9, U'∙'}, GlyphCase{0xFA, U'·'}, GlyphCase{0xFE, U'■'},
                    GlyphCase{0xFF, U'\u00A0'}));

TEST(Cp437Table, EveryByteButZeroHasItsOwnGlyphAndMapsBack) {
  std::set<char32_t> seen;
  for (int byte = 1; byte < 256; ++byte) {
    const auto b = static_cast<std::uint8_t>(byte);
    const char32_t glyph = cp437ToUnicode(b);
    EXPECT_TRUE(seen.insert(glyph).second) << "duplicate glyph for byte " << byte;
    EXPECT_EQ(unicodeToCp437(glyph), b) << byte;
  }
}

TEST(Cp437Reverse, AsciiAndControlCodePointsAreTheBytesThemselves) {
  EXPECT_EQ(unicodeToCp437(U'\r'), 0x0D);
  EXPECT_EQ(unicodeToCp437(U'\x1B'), 0x1B);
  EXPECT_EQ(unicodeToCp437(U'\0'), 0x00);
  EXPECT_EQ(unicodeToCp437(U' '), 0x20);
  EXPECT_EQ(unicodeToCp437(U'\x7F'), 0x7F);
}

TEST(Cp437Reverse, LookAlikesAndMissingCharacters) {
  EXPECT_EQ(unicodeToCp437(U'β'), 0xE1);
  EXPECT_EQ(unicodeToCp437(U'μ'), 0xE6);
  EXPECT_EQ(unicodeToCp437(U'Ω'), 0xEA);
  EXPECT_EQ(unicodeToCp437(U'\u2126'), 0xEA);
  EXPECT_EQ(unicodeToCp437(U'€'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'一'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'\U0001F600'), std::nullopt);
  EXPECT_EQ(unicodeToCp437(U'\u00A9'), std::nullopt);
}

struct Utf8Case {
  char32_t codePoint;
  std::string bytes;
};

class Utf8RoundTrip : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8RoundTrip, EncodesAndDecodes) {
  const Utf8Case& c = GetParam();
  EXPECT_EQ(encodeUtf8(c.codePoint), c.bytes);
  const Utf8Character decoded = decodeUtf8(c.bytes + "z");
  EXPECT_EQ(decoded.status, Utf8Status::Complete);
  EXPECT_EQ(decoded.codePoint, c.codePoint);
  EXPECT_EQ(decoded.length, c.bytes.size());
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8RoundTrip,
                         testing::Values(Utf8Case{U'\0', std::string(1, '\0')}, Utf8Case{U'A', "A"},
                                         Utf8Case{U'\x7F', "\x7F"}, Utf8Case{U'\u0080', "\xC2\x80"},
                                         Utf8Case{U'é', "\xC3\xA9"},
                                         Utf8Case{U'\u07FF', "\xDF\xBF"},
                                         Utf8Case{U'\u0800', "\xE0\xA0\x80"},
                                         Utf8Case{U'│', "\xE2\x94\x82"},
                                         Utf8Case{U'\uFFFD', "\xEF\xBF\xBD"},
                                         Utf8Case{U'\U00010000', "\xF0\x90\x80\x80"},
                                         Utf8Case{U'\U0010FFFF', "\xF4\x8F\xBF\xBF"}));

TEST(Utf8Encode, SurrogatesAndTooLargeValuesBecomeTheReplacement) {
  EXPECT_EQ(encodeUtf8(0xD800), "\xEF\xBF\xBD");
  EXPECT_EQ(encodeUtf8(0xDFFF), "\xEF\xBF\xBD");
  EXPECT_EQ(encodeUtf8(0x110000), "\xEF\xBF\xBD");
}

struct BadCase {
  const char* name;
  std::string bytes;
  Utf8Status status;
  std::size_t length;
};

class Utf8Decode : public testing::TestWithParam<BadCase> {};

TEST_P(Utf8Decode, IncompleteOrInvalid) {
  const BadCase& c = GetParam();
  const Utf8Character decoded = decodeUtf8(c.bytes);
  EXPECT_EQ(decoded.status, c.status);
  EXPECT_EQ(decoded.length, c.length);
  if (c.status == Utf8Status::Invalid) {
    EXPECT_EQ(decoded.codePoint, U'\uFFFD');
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8Decode,
    testing::Values(BadCase{"Empty", "", Utf8Status::Incomplete, 0},
                    BadCase{"TwoByteLeadAlone", "\xC3", Utf8Status::Incomplete, 0},
                    BadCase{"ThreeByteCutShort", "\xE2\x94", Utf8Status::Incomplete, 0},
                    BadCase{"FourByteCutShort", "\xF0\x9F\x98", Utf8Status::Incomplete, 0},
                    BadCase{"StrayContinuation",
                            "\x80"
                            "A",
                            Utf8Status::Invalid, 1},
                    BadCase{"OverlongTwoBytes", "\xC0\xAF", Utf8Status::Invalid, 1},
                    BadCase{"OverlongThreeBytes", "\xE0\x80\xAF", Utf8Status::Invalid, 1},
                    BadCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", Utf8Status::Invalid, 1},
                    BadCase{"Surrogate", "\xED\xA0\x80", Utf8Status::Invalid, 1},
                    BadCase{"AboveU10FFFF", "\xF4\x90\x80\x80", Utf8Status::Invalid, 1},
                    BadCase{"LeadF5", "\xF5\x80\x80\x80", Utf8Status::Invalid, 1},
                    BadCase{"ByteFF", "\xFF", Utf8Status::Invalid, 1},
                    BadCase{"BrokenAfterLead",
                            "\xE2"
                            "A",
                            Utf8Status::Invalid, 1},
                    BadCase{"BrokenAfterTwo",
                            "\xE2\x94"
                            "A",
                            Utf8Status::Invalid, 2},
                    BadCase{"NewLeadInside", "\xE2\x94\xE2\x94\x82", Utf8Status::Invalid, 2}),
    [](const testing::TestParamInfo<BadCase>& param_info) {
      return std::string(param_info.param.name);
    });

TEST(Cp437Text, ConvertsBothWays) {
  EXPECT_EQ(cp437ToUtf8("\xC9\xCD\xBB"
                        "A\x01"),
            "╔═╗A☺");
  EXPECT_EQ(utf8ToCp437("╔═╗A☺"),
            "\xC9\xCD\xBB"
            "A\x01");
}

TEST(Cp437Text, UnknownAndBrokenCharactersBecomeTheReplacement) {
  EXPECT_EQ(utf8ToCp437("x€y"), "x?y");
  EXPECT_EQ(utf8ToCp437("a\x80"
                        "b",
                        '#'),
            "a#b");
  EXPECT_EQ(utf8ToCp437("a\xE2\x94"), "a?");
  EXPECT_EQ(utf8ToCp437("\xE2\x94"
                        "A"),
            "?A");
}

}  // namespace
}  // namespace platform
