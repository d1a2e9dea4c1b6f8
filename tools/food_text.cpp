#include "tools/food_text.hpp"

#include "platform/cp437.hpp"

namespace tools {
namespace {

constexpr char32_t kFirstPrintable = 0x20;
constexpr char32_t kDelete = 0x7F;

}  // namespace

std::optional<std::string> foodTextOfUtf8(std::string_view text) {
  std::string result;
  while (!text.empty()) {
    const auto character = platform::decodeUtf8(text);
    if (character.status != platform::Utf8Status::Complete ||
        character.codePoint < kFirstPrintable || character.codePoint == kDelete) {
      return std::nullopt;
    }
    const auto byte = platform::unicodeToCp437(character.codePoint);
    if (!byte) {
      return std::nullopt;
    }
    result += static_cast<char>(*byte);
    text.remove_prefix(character.length);
  }
  return result;
}

std::string utf8OfFoodText(std::string_view text) {
  return platform::cp437ToUtf8(text);
}

}  // namespace tools
