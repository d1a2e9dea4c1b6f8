// A new password, typed twice in the masked field: checked where it is
// typed (at most 8 printable characters, the two the same) and kept only
// in its stored form. What was typed is wiped as soon as it is compared.
#include "common/key_codes.hpp"
#include "common/text_colours.hpp"
#include "formats/password.hpp"
#include "utilities/nm2_cnf.hpp"

namespace utilities {
namespace {
namespace colour = common::colour;

// Row 5 stays free for what the caller says first.
constexpr int kWhoseRow = 6;
constexpr int kFirstPromptRow = 7;
constexpr int kFirstFieldRow = 8;
constexpr int kSecondPromptRow = 10;
constexpr int kSecondFieldRow = 11;
constexpr std::size_t kRowBlanks = 79;
// Room the field keeps for what is typed, so that a password is never moved
// (leaving a copy behind); the field does not stop there, the length is
// checked after.
constexpr int kFieldRoom = 16;
constexpr unsigned char kFirstPrintable = ' ';
constexpr unsigned char kLastPrintable = '~';

// Why a typed password cannot be taken; empty when it can.
std::string passwordProblem(const std::string& typed, bool mayBeEmpty) {
  if (typed.size() > formats::kPasswordLength) return "A password has at most 8 characters";
  for (const char c : typed) {
    const auto code = static_cast<unsigned char>(c);
    if (code < kFirstPrintable || code > kLastPrintable) {
      return "A password holds letters, digits and the signs of the keyboard only";
    }
  }
  if (typed.empty() && !mayBeEmpty) {
    return "The master password cannot be empty: Enter alone would open every person";
  }
  return {};
}

// Reads one masked entry at the start of `row`; false on Escape. A cursor
// key gives way in the field: the entry is typed again.
bool typeMaskedPassword(common::CommonModule& common, int row, common::SecretText& typed) {
  platform::Pc& pc = common.pc;
  for (;;) {
    typed.wipe();
    pc.locate(row, 1);
    pc.print(std::string(kRowBlanks, ' '));
    pc.locate(row, 1);
    int numberError = 0;
    common.lastTrappedKey = common::TrappedKey::None;
    common.fieldMasked = true;
    common.inputField(typed.text, kFieldRoom, 0, 0, numberError, "", true);
    common.fieldMasked = false;
    const bool trapped = common.lastTrappedKey != common::TrappedKey::None;
    common.lastTrappedKey = common::TrappedKey::None;
    common.verticalStep = 0;
    common.horizontalStep = 0;
    if (common::key::isKey(typed.text, common::key::kEscape)) return false;
    if (!trapped) return true;
  }
}

}  // namespace

bool hasPassword(std::string_view storedForm) {
  return storedForm != formats::storedPasswordForm("");
}

bool Nm2Cnf::askNewPassword(std::string_view whose, bool mayBeEmpty, common::SecretText& stored) {
  for (;;) {
    pc.color(colour::kWhite, colour::kBlack);
    pc.locate(kWhoseRow, 1);
    pc.print("The new password for " + std::string(whose));
    pc.locate(kFirstPromptRow, 1);
    pc.print(mayBeEmpty ? "Type it (at most 8 characters; Enter alone for none)"
                        : "Type it (at most 8 characters)");
    pc.locate(kSecondPromptRow, 1);
    pc.print(std::string(kRowBlanks, ' '));
    common::SecretText first;
    if (!typeMaskedPassword(common, kFirstFieldRow, first)) return false;
    if (const std::string problem = passwordProblem(first.text, mayBeEmpty); !problem.empty()) {
      pc.beep();
      common.showStatus(problem);
      continue;
    }
    pc.locate(kSecondPromptRow, 1);
    pc.print("Type it again");
    common::SecretText second;
    if (!typeMaskedPassword(common, kSecondFieldRow, second)) return false;
    if (first.text != second.text) {
      pc.beep();
      common.showStatus("The two passwords differ: type the new one again, twice");
      pc.locate(kSecondFieldRow, 1);
      pc.print(std::string(kRowBlanks, ' '));
      continue;
    }
    stored.wipe();
    stored.text = formats::storedPasswordForm(first.text);
    common.showStatus("");
    return true;
  }
}

}  // namespace utilities
