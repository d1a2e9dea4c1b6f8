#include "platform/cp437.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace platform {

namespace {

// The glyph of every byte, as the PC's character generator draws it.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022,  // 00
    0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A, 0x266B, 0x263C,  // 08
    0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8,  // 10
    0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC,  // 18
    0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027,  // 20
    0x0028, 0x0029, 0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F,  // 28
    0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,  // 30
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F,  // 38
    0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045, 0x0046, 0x0047,  // 40
    0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F,  // 48
    0x0050, 0x0051, 0x0052, 0x0053, 0x0054, 0x0055, 0x0056, 0x0057,  // 50
    0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F,  // 58
    0x0060, 0x0061, 0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067,  // 60
    0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,  // 68
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077,  // 70
    0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D, 0x007E, 0x2302,  // 78
    0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7,  // 80
    0x00EA, 0x00EB, 0x00E8, 0x00EF, 0x00EE, 0x00EC, 0x00C4, 0x00C5,  // 88
    0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9,  // 90
    0x00FF, 0x00D6, 0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192,  // 98
    0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,  // A0
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB,  // A8
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556,  // B0
    0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510,  // B8
    0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,  // C0
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567,  // C8
    0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B,  // D0
    0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,  // D8
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4,  // E0
    0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6, 0x03B5, 0x2229,  // E8
    0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248,  // F0
    0x00B0, 0x2219, 0x00B7, 0x221A, 0x207F, 0x00B2, 0x25A0, 0x00A0,  // F8
};

constexpr char32_t kAsciiEnd = 0x80;
constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

struct Glyph {
  char32_t codePoint;
  std::uint8_t byte;
};

// Characters that look like a PC glyph and commonly stand in its place.
constexpr std::array<Glyph, 3> kLookAlikes = {{
    {0x03B2, 0xE1},  // Greek beta, drawn as sharp s
    {0x03BC, 0xE6},  // Greek mu, drawn as the micro sign
    {0x2126, 0xEA},  // ohm sign, drawn as Omega
}};

// Glyph code points of the bytes that are not ASCII characters (the control
// bytes 0x01-0x1F, 0x7F and 0x80-0xFF) plus the look-alikes, sorted by code
// point for a binary search.
constexpr auto kReverse = [] {
  constexpr std::size_t kControls = 0x20 - 1;  // 0x01-0x1F
  constexpr std::size_t kHigh = 0x100 - 0x7F;  // 0x7F-0xFF
  std::array<Glyph, kControls + kHigh + kLookAlikes.size()> glyphs{};
  std::size_t n = 0;
  for (std::size_t byte = 0x01; byte < 0x20; ++byte) {
    glyphs[n++] = {kGlyphs[byte], static_cast<std::uint8_t>(byte)};
  }
  for (std::size_t byte = 0x7F; byte < 0x100; ++byte) {
    glyphs[n++] = {kGlyphs[byte], static_cast<std::uint8_t>(byte)};
  }
  for (const Glyph& alike : kLookAlikes) glyphs[n++] = alike;
  std::sort(glyphs.begin(), glyphs.end(),
            [](const Glyph& a, const Glyph& b) { return a.codePoint < b.codePoint; });
  return glyphs;
}();

bool isContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

}  // namespace

char32_t cp437ToUnicode(std::uint8_t byte) {
  return kGlyphs[byte];
}

std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint) {
  if (codePoint < kAsciiEnd) return static_cast<std::uint8_t>(codePoint);
  const auto found = std::lower_bound(
      kReverse.begin(), kReverse.end(), codePoint,
      [](const Glyph& glyph, char32_t wanted) { return glyph.codePoint < wanted; });
  if (found == kReverse.end() || found->codePoint != codePoint) return std::nullopt;
  return found->byte;
}

std::string encodeUtf8(char32_t codePoint) {
  if (codePoint > kMaxCodePoint || (codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast)) {
    codePoint = kReplacement;
  }
  std::string bytes;
  const auto put = [&bytes](char32_t value) { bytes.push_back(static_cast<char>(value)); };
  if (codePoint < 0x80) {
    put(codePoint);
  } else if (codePoint < 0x800) {
    put(0xC0 | (codePoint >> 6));
    put(0x80 | (codePoint & 0x3F));
  } else if (codePoint < 0x10000) {
    put(0xE0 | (codePoint >> 12));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  } else {
    put(0xF0 | (codePoint >> 18));
    put(0x80 | ((codePoint >> 12) & 0x3F));
    put(0x80 | ((codePoint >> 6) & 0x3F));
    put(0x80 | (codePoint & 0x3F));
  }
  return bytes;
}

Utf8Character decodeUtf8(std::string_view bytes) {
  if (bytes.empty()) return {};
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return {Utf8Status::Complete, lead, 1};

  // The length of the sequence, the bits of the lead byte, and the range
  // the second byte must lie in (which excludes overlong forms, surrogates
  // and values above U+10FFFF).
  std::size_t length = 0;
  char32_t value = 0;
  unsigned char secondLow = 0x80;
  unsigned char secondHigh = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    value = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    value = lead & 0x0F;
    if (lead == 0xE0) secondLow = 0xA0;
    if (lead == 0xED) secondHigh = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    value = lead & 0x07;
    if (lead == 0xF0) secondLow = 0x90;
    if (lead == 0xF4) secondHigh = 0x8F;
  } else {
    return {Utf8Status::Invalid, kReplacement, 1};
  }

  for (std::size_t i = 1; i < length; ++i) {
    if (i >= bytes.size()) return {Utf8Status::Incomplete, 0, 0};
    const auto next = static_cast<unsigned char>(bytes[i]);
    const bool fits = i == 1 ? (next >= secondLow && next <= secondHigh) : isContinuation(next);
    if (!fits) return {Utf8Status::Invalid, kReplacement, i};
    value = (value << 6) | (next & 0x3F);
  }
  return {Utf8Status::Complete, value, length};
}

std::string cp437ToUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (const char byte : bytes) text += encodeUtf8(cp437ToUnicode(static_cast<std::uint8_t>(byte)));
  return text;
}

std::string utf8ToCp437(std::string_view text, char replacement) {
  std::string bytes;
  while (!text.empty()) {
    const Utf8Character c = decodeUtf8(text);
    if (c.status == Utf8Status::Incomplete) {
      bytes.push_back(replacement);
      break;
    }
    const std::optional<std::uint8_t> byte =
        c.status == Utf8Status::Complete ? unicodeToCp437(c.codePoint) : std::nullopt;
    bytes.push_back(byte ? static_cast<char>(*byte) : replacement);
    text.remove_prefix(c.length);
  }
  return bytes;
}

}  // namespace platform
