// Passwords of the data tool: read at a masked prompt or as one line of the
// standard input, never from the command line, never shown or logged. Only
// their stored form is kept, and the typed text is wiped after use.
#pragma once

#include <string>
#include <string_view>

#include "formats/personnel_file.hpp"
#include "platform/terminal/password_prompt.hpp"
#include "tools/installation_files.hpp"

namespace tools {

using platform::terminal::SecretText;

class PasswordReader {
 public:
  virtual ~PasswordReader() = default;
  // One password after `prompt`. With `confirm`, a person at a terminal is
  // asked twice. Throws DataError when none can be read.
  virtual SecretText read(std::string_view prompt, bool confirm) = 0;
};

// The standard input: a masked prompt (on standard error) when it is a
// terminal, else one line.
class StandardInputPasswords : public PasswordReader {
 public:
  SecretText read(std::string_view prompt, bool confirm) override;
};

// The stored form of a new password. Throws DataError for more than 8
// characters or characters outside printable ASCII, which the programs'
// password field cannot take.
std::string storedFormOfNewPassword(const SecretText& typed);

// When password protection is on, asks for the person's password and
// throws DataError unless its stored form is the person's or the master
// password.
void requirePersonPassword(const Configuration& config,
                           const formats::personnel::PersonRecord& person,
                           PasswordReader& passwords);

}  // namespace tools
