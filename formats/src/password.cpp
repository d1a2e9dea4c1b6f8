#include "formats/password.hpp"

namespace formats {

std::string storedPasswordForm(std::string_view typed) {
  std::string stored(kPasswordLength, ' ');
  for (std::size_t i = 0; i < kPasswordLength && i < typed.size(); ++i) {
    char c = typed[i];
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    stored[i] = c;
  }
  for (char& c : stored) {
    c = static_cast<char>(static_cast<unsigned char>(c) + kPasswordOffset);
  }
  return stored;
}

}  // namespace formats
