// The character set of the PC (code page 437) and its mapping to Unicode,
// with the small UTF-8 helpers that the terminal back end and the graphics
// font need. Pure functions over constant tables.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The glyph of a byte as the PC shows it: 0x01 is U+263A, 0x7F U+2302, 0xB3
// U+2502, and so on. The control bytes 0x01-0x1F show their glyphs; byte 0
// shows as a blank (U+0020) and 0xFF as a no-break space (U+00A0).
char32_t cp437ToUnicode(std::uint8_t byte);

// The byte whose glyph is the code point. Code points below U+0080 are the
// bytes themselves (so U+000D is Enter and U+0020 the blank, not byte 0);
// a few look-alikes map to the PC glyph that stands for them (U+03B2 beta
// to 0xE1, U+03BC micro to 0xE6, U+2126 ohm to 0xEA). No value when the PC
// has no such character.
std::optional<std::uint8_t> unicodeToCp437(char32_t codePoint);

// UTF-8 of one code point; surrogates and values above U+10FFFF give U+FFFD.
std::string encodeUtf8(char32_t codePoint);

enum class Utf8Status {
  Complete,    // codePoint holds the character of `length` bytes
  Incomplete,  // the bytes end inside a sequence that may still complete
  Invalid,     // not UTF-8: skip `length` bytes (codePoint is U+FFFD)
};

struct Utf8Character {
  Utf8Status status = Utf8Status::Incomplete;
  char32_t codePoint = 0;
  std::size_t length = 0;
};

// Decodes the first character of the bytes. Overlong forms, surrogates and
// values above U+10FFFF are invalid; an invalid sequence is skipped by its
// longest valid beginning (at least one byte), so that the byte that broke
// it starts the next character. Empty input is Incomplete with length 0.
Utf8Character decodeUtf8(std::string_view bytes);

// A text of code page 437 bytes as UTF-8 glyphs.
std::string cp437ToUtf8(std::string_view bytes);

// UTF-8 text as code page 437 bytes; characters the PC lacks, and invalid or
// unfinished sequences, become `replacement`.
std::string utf8ToCp437(std::string_view text, char replacement = '?');

}  // namespace platform
