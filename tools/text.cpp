#include "tools/text.hpp"

#include <array>

namespace tools {
namespace {
char upperOf(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr std::size_t kMaxDigits = 18;
constexpr unsigned char kDelete = 0x7F;
}  // namespace

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (upperOf(a[i]) != upperOf(b[i])) return false;
  }
  return true;
}

std::string toUpper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = upperOf(c);
  return upper;
}

std::string_view trimmed(std::string_view text) {
  const auto begin = text.find_first_not_of(" \t");
  if (begin == std::string_view::npos) return {};
  const auto end = text.find_last_not_of(" \t");
  return text.substr(begin, end - begin + 1);
}

std::optional<long long> parseWholeNumber(std::string_view text) {
  bool negative = false;
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.size() > kMaxDigits) return std::nullopt;
  long long value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return negative ? -value : value;
}

void appendEscaped(std::string& out, char c) {
  static constexpr std::array<char, 16> kHex{'0', '1', '2', '3', '4', '5', '6', '7',
                                             '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  const auto code = static_cast<unsigned char>(c);
  if (code >= ' ' && code < kDelete) {
    out += c;
  } else {
    out += "\\x";
    out += kHex[code >> 4];
    out += kHex[code & 0xF];
  }
}

std::string escapedText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    appendEscaped(out, c);
  }
  return out;
}

std::string inQuotes(std::string_view text) {
  return '"' + escapedText(text) + '"';
}

std::string printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    if (c == '\n') {
      out += c;
    } else {
      appendEscaped(out, c);
    }
  }
  return out;
}

}  // namespace tools
