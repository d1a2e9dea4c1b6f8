// The keys the programs and the common routines recognise by their
// character, as inkey() returns them.
#pragma once

#include <string>
#include <string_view>

namespace common::key {

inline constexpr char kCtrlC = '\x03';
inline constexpr char kBackspace = '\x08';
inline constexpr char kTab = '\x09';
inline constexpr char kEnter = '\x0d';
inline constexpr char kEscape = '\x1b';

inline constexpr std::string_view kCtrlCKey{"\x03", 1};
inline constexpr std::string_view kEnterKey{"\x0d", 1};
inline constexpr std::string_view kEscapeKey{"\x1b", 1};

// Codes below this are control characters (and 0 starts an extended key).
inline constexpr unsigned char kFirstPrintable = 32;
inline constexpr unsigned char kLowerA = 'a';
inline constexpr unsigned char kLowerZ = 'z';
inline constexpr int kCaseDistance = 'a' - 'A';

inline bool isKey(std::string_view key, char code) {
  return key.size() == 1 && key[0] == code;
}

// A key whose first character is a-z becomes A-Z; everything else stays.
inline void upperCaseFirst(std::string& key) {
  if (!key.empty()) {
    const auto first = static_cast<unsigned char>(key[0]);
    if (first >= kLowerA && first <= kLowerZ) key[0] = static_cast<char>(first - kCaseDistance);
  }
}

}  // namespace common::key
