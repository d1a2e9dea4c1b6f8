#include "tools/header_words.hpp"

#include <array>

#include "tools/text.hpp"

namespace tools {
namespace {

constexpr char kMicroLatin1 = '\xB5';
constexpr std::array<std::string_view, 2> kMicroUtf8{"\xC2\xB5", "\xCE\xBC"};

bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

char lowerOf(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The length of a micro sign at the start of `text`, or 0.
std::size_t microSignAt(std::string_view text) {
  for (const std::string_view sign : kMicroUtf8) {
    if (text.substr(0, sign.size()) == sign) {
      return sign.size();
    }
  }
  return !text.empty() && text.front() == kMicroLatin1 ? 1 : 0;
}

}  // namespace

std::string headerWords(std::string_view header) {
  std::string words;
  bool gap = false;
  for (std::size_t i = 0; i < header.size();) {
    char c = header[i];
    std::size_t length = 1;
    if (const std::size_t micro = microSignAt(header.substr(i)); micro > 0) {
      c = 'u';
      length = micro;
    }
    i += length;
    if (!isWordCharacter(c)) {
      gap = true;
      continue;
    }
    if (gap && !words.empty()) {
      words += ' ';
    }
    gap = false;
    words += lowerOf(c);
  }
  return words;
}

std::optional<HeaderParts> splitLastGroup(std::string_view header) {
  header = trimmed(header);
  if (header.empty()) {
    return std::nullopt;
  }
  const char close = header.back();
  const char open = close == ')' ? '(' : close == ']' ? '[' : '\0';
  if (open == '\0') {
    return std::nullopt;
  }
  const auto start = header.rfind(open);
  if (start == std::string_view::npos || start == 0) {
    return std::nullopt;
  }
  return HeaderParts{trimmed(header.substr(0, start)),
                     trimmed(header.substr(start + 1, header.size() - start - 2))};
}

}  // namespace tools
