// How the data tool ends: exit statuses and the two kinds of failure.
#pragma once

#include <stdexcept>
#include <string>

#include "tools/text.hpp"

namespace tools {

inline constexpr int kExitOk = 0;
inline constexpr int kExitDataError = 1;  // the data or the files are wrong, or cannot be written
inline constexpr int kExitUsage = 2;      // the command line is wrong

// Something in the data or the files: nothing (more) is written. Bytes of
// the message that are not printable (a text from a damaged file) are
// shown as \xHH, so that none ends the message or reaches the terminal.
class DataError : public std::runtime_error {
 public:
  explicit DataError(const std::string& message) : std::runtime_error(printable(message)) {}
};

// The command line cannot be understood.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace tools
