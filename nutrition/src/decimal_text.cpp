#include "nutrition/decimal_text.hpp"

#include <cstdio>

namespace nutrition {

std::string decimalText(double value, int decimals) {
  constexpr std::size_t kBufferSize = 48;
  char buffer[kBufferSize];
  std::snprintf(buffer, kBufferSize, "%.*f", decimals, value);
  std::string text = buffer;
  if (text.find('.') == std::string::npos) {
    return text;
  }
  while (text.back() == '0') {
    text.pop_back();
  }
  if (text.back() == '.') {
    text.pop_back();
  }
  if (text == "-0") {
    text = "0";
  }
  return text;
}

}  // namespace nutrition
