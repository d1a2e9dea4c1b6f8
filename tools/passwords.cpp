#include "tools/passwords.hpp"

#include "formats/password.hpp"
#include "formats/record_bytes.hpp"
#include "tools/text.hpp"
#include "tools/tool_error.hpp"

namespace tools {
namespace terminal = platform::terminal;
namespace {

constexpr int kStandardInput = 0;
constexpr int kStandardError = 2;

SecretText readOne(std::string_view prompt) {
  SecretText text;
  switch (terminal::readPassword(prompt, text, kStandardInput, kStandardError)) {
    case terminal::PasswordStatus::Ok:
      return text;
    case terminal::PasswordStatus::Cancelled:
      throw DataError("cancelled");
    case terminal::PasswordStatus::EndOfInput:
      throw DataError("no password: the standard input ended (give the password as one line)");
    case terminal::PasswordStatus::TooLong:
      throw DataError("the password line is too long");
    case terminal::PasswordStatus::Failed:
      break;
  }
  throw DataError("cannot read the password from the standard input");
}

// Compares two stored forms without stopping at the first difference.
bool sameStoredForm(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned difference = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    difference |=
        static_cast<unsigned>(static_cast<unsigned char>(a[i]) ^ static_cast<unsigned char>(b[i]));
  }
  return difference == 0;
}

}  // namespace

SecretText StandardInputPasswords::read(std::string_view prompt, bool confirm) {
  SecretText first = readOne(prompt);
  if (confirm && terminal::isTerminal(kStandardInput)) {
    const SecretText again = readOne("Again, to confirm: ");
    if (first.view() != again.view()) throw DataError("the two passwords differ");
  }
  return first;
}

std::string storedFormOfNewPassword(const SecretText& typed) {
  if (typed.size() > formats::kPasswordLength) {
    throw DataError("a password has at most 8 characters");
  }
  for (const char c : typed.view()) {
    const auto code = static_cast<unsigned char>(c);
    if (code < ' ' || code >= 0x7F) {
      throw DataError("a password holds only printable ASCII characters");
    }
  }
  return formats::storedPasswordForm(typed.view());
}

void requirePersonPassword(const Configuration& config,
                           const formats::personnel::PersonRecord& person,
                           PasswordReader& passwords) {
  if (!config.protectionOn()) return;
  // The names come from the personnel file, which may hold any byte.
  const SecretText typed =
      passwords.read("Password for " + escapedText(fullNameOf(person)) + ": ", false);
  std::string stored = formats::storedPasswordForm(typed.view());
  const bool accepted = sameStoredForm(stored, person.storedPassword) ||
                        sameStoredForm(stored, config.status.masterPassword);
  stored.assign(stored.size(), '\0');
  if (!accepted) throw DataError("invalid password: request rejected");
}

}  // namespace tools
