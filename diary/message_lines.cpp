#include "diary/message_lines.hpp"

namespace diary {

std::vector<std::string> messageLines(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (!text.empty() && width > 0) {
    if (text.size() <= width) {
      lines.emplace_back(text);
      break;
    }
    std::size_t cut = text.rfind(' ', width);
    const bool atBlank = cut != std::string_view::npos && cut > 0;
    if (!atBlank) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(atBlank ? cut + 1 : cut);
  }
  return lines;
}

}  // namespace diary
