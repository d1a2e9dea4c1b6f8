// inputField: one short entry typed at the cursor, in text or number mode,
// giving way at once to a trapped key.
#include <algorithm>
#include <string>

#include "common/common_module.hpp"
#include "common/key_codes.hpp"
#include "common/secure_wipe.hpp"
#include "common/text_colours.hpp"

namespace common {
namespace {

constexpr unsigned char kMinus = '-';
constexpr unsigned char kSlash = '/';
constexpr unsigned char kNine = '9';
constexpr std::string_view kMaskCharacter = "*";
constexpr int kMaxReserve = 255;
constexpr std::size_t kHintBlanks = 79;  // never column 80: nothing scrolls

// A signed decimal number with at most two decimals: one "." at most, a
// "-" only as the first character.
int numberCheck(const std::string& entry) {
  const auto points = std::count(entry.begin(), entry.end(), '.');
  const auto minuses = std::count(entry.begin(), entry.end(), '-');
  if (points > 1) return 1;
  if (minuses > 1 || (minuses == 1 && entry.front() != '-')) return 1;
  const std::size_t point = entry.find('.');
  if (point != std::string::npos && entry.size() - (point + 1) > 2) return 1;
  return 0;
}

// Number mode takes only "-", "." and the digits (and Backspace).
bool fitsNumber(unsigned char code) {
  return code >= kMinus && code <= kNine && code != kSlash;
}

// The answer to a comma on its row in the normal colours, then the cursor
// and the colours back in the field.
void showCommaHint(platform::Pc& pc, const FieldCommaHint& hint) {
  const int row = pc.cursorRow();
  const int column = pc.cursorColumn();
  pc.color(colour::kWhite, colour::kBlack);
  pc.locate(hint.row, 1);
  pc.print(std::string(kHintBlanks, ' '));
  pc.locate(hint.row, 1);
  pc.print(kDecimalPointHint);
  pc.color(hint.fieldForeground, hint.fieldBackground);
  pc.locate(row, column);
}

// Replaces the entry by `text`, overwriting what was typed.
void replaceEntry(std::string& entry, std::string_view text) {
  wipe(entry);
  entry.append(text);
}

}  // namespace

void CommonModule::inputField(std::string& entry, const int& maxLength, const int& stopWhenFull,
                              const int& numberMode, int& numberError, const std::string& exitKeys,
                              bool upperCase) {
  const bool numbers = numberMode == 1;
  // Room for what may be typed, so that the entry is not moved (leaving a
  // copy behind) while it grows.
  entry.reserve(entry.size() + static_cast<std::size_t>(std::clamp(maxLength, 0, kMaxReserve)));
  // What the caller typed already counts as typed here.
  int count = static_cast<int>(entry.size());
  if (count > 0) pc.print(fieldMasked ? std::string(entry.size(), kMaskCharacter[0]) : entry);
  std::string typed;
  // Each key is wiped once the field is done with it: a password goes
  // through here.
  const WipeOnExit wipeTyped(typed);
  for (;;) {
    wipe(typed);
    typed = pc.inkey();
    if (lastTrappedKey != TrappedKey::None) return;
    if (typed.empty()) continue;
    if (key::isKey(typed, key::kCtrlC)) pc.end();
    if (numbers && key::isKey(typed, key::kEnter)) {
      numberError = numberCheck(entry);
      return;
    }
    if (upperCase) key::upperCaseFirst(typed);
    if (numbers && exitKeys.find(typed) != std::string::npos) {
      replaceEntry(entry, typed);
      return;
    }
    if (key::isKey(typed, key::kEnter)) return;
    if (key::isKey(typed, key::kEscape)) {
      replaceEntry(entry, typed);
      return;
    }
    const auto code = static_cast<unsigned char>(typed[0]);
    const bool backspace = key::isKey(typed, key::kBackspace);
    // Control keys and extended keys (which begin with code 0).
    if (code < key::kFirstPrintable && !backspace) continue;
    if (numbers && !backspace && !fitsNumber(code)) {
      if (typed == "," && fieldCommaHint.row > 0) showCommaHint(pc, fieldCommaHint);
      continue;
    }
    if (count == maxLength && !backspace && stopWhenFull == 1) return;
    if (count == maxLength && !backspace && numbers) {
      numberError = numberCheck(entry);
      return;
    }
    if (backspace) {
      if (count == 0) continue;
      pc.cursorLeft();
      pc.print(" ");
      pc.cursorLeft();
      --count;
      if (!entry.empty()) {
        entry.back() = '\0';
        entry.pop_back();
      }
      continue;
    }
    pc.print(fieldMasked ? kMaskCharacter : std::string_view(typed));
    ++count;
    entry += typed;
  }
}

}  // namespace common
