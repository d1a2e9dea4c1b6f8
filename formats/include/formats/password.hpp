// The stored password form shared by every program of the family: the
// password in capitals, padded with blanks to 8 characters, each character
// code raised by a fixed offset. It hides a password from a casual look at
// the file and no more; passwords are compared only in this form.
#pragma once

#include <string>
#include <string_view>

namespace formats {

inline constexpr int kPasswordOffset = 37;
inline constexpr std::size_t kPasswordLength = 8;

// The stored form of a typed password (a-z are turned into capitals first;
// longer input is cut to 8 characters).
std::string storedPasswordForm(std::string_view typed);

}  // namespace formats
