#include "platform/terminal/key_sequences.hpp"

#include <array>
#include <string_view>

namespace platform::terminal {
namespace {

constexpr KeyModifiers kNone{};
constexpr KeyModifiers kShift{true, false, false};
constexpr KeyModifiers kCtrl{false, true, false};

struct SequenceRow {
  Introducer introducer;
  int number;
  char final;
  NamedKey key;
  KeyModifiers implied;
};

// Every sequence form that names a key. Forms that two families use for
// different keys are resolved for the more common one (CSI 23~ is F11 in
// xterm, Shift-F1 in rxvt: F11).
constexpr std::array kSequences{
    // Cursor keys: CSI (normal mode) and SS3 (application mode).
    SequenceRow{Introducer::Csi, 1, 'A', NamedKey::Up, kNone},
    SequenceRow{Introducer::Csi, 1, 'B', NamedKey::Down, kNone},
    SequenceRow{Introducer::Csi, 1, 'C', NamedKey::Right, kNone},
    SequenceRow{Introducer::Csi, 1, 'D', NamedKey::Left, kNone},
    SequenceRow{Introducer::Csi, 1, 'H', NamedKey::Home, kNone},
    SequenceRow{Introducer::Csi, 1, 'F', NamedKey::End, kNone},
    SequenceRow{Introducer::Ss3, 1, 'A', NamedKey::Up, kNone},
    SequenceRow{Introducer::Ss3, 1, 'B', NamedKey::Down, kNone},
    SequenceRow{Introducer::Ss3, 1, 'C', NamedKey::Right, kNone},
    SequenceRow{Introducer::Ss3, 1, 'D', NamedKey::Left, kNone},
    SequenceRow{Introducer::Ss3, 1, 'H', NamedKey::Home, kNone},
    SequenceRow{Introducer::Ss3, 1, 'F', NamedKey::End, kNone},
    // rxvt: Shift arrows as CSI a..d, Ctrl arrows as SS3 a..d.
    SequenceRow{Introducer::Csi, 1, 'a', NamedKey::Up, kShift},
    SequenceRow{Introducer::Csi, 1, 'b', NamedKey::Down, kShift},
    SequenceRow{Introducer::Csi, 1, 'c', NamedKey::Right, kShift},
    SequenceRow{Introducer::Csi, 1, 'd', NamedKey::Left, kShift},
    SequenceRow{Introducer::Ss3, 1, 'a', NamedKey::Up, kCtrl},
    SequenceRow{Introducer::Ss3, 1, 'b', NamedKey::Down, kCtrl},
    SequenceRow{Introducer::Ss3, 1, 'c', NamedKey::Right, kCtrl},
    SequenceRow{Introducer::Ss3, 1, 'd', NamedKey::Left, kCtrl},
    // F1-F4: SS3 P..S (xterm, VTE, tmux), CSI 1;m P..S with modifiers,
    // CSI P, Q, S (kitty; its F3 is CSI 13~).
    SequenceRow{Introducer::Ss3, 1, 'P', NamedKey::F1, kNone},
    SequenceRow{Introducer::Ss3, 1, 'Q', NamedKey::F2, kNone},
    SequenceRow{Introducer::Ss3, 1, 'R', NamedKey::F3, kNone},
    SequenceRow{Introducer::Ss3, 1, 'S', NamedKey::F4, kNone},
    SequenceRow{Introducer::Csi, 1, 'P', NamedKey::F1, kNone},
    SequenceRow{Introducer::Csi, 1, 'Q', NamedKey::F2, kNone},
    SequenceRow{Introducer::Csi, 1, 'R', NamedKey::F3, kNone},
    SequenceRow{Introducer::Csi, 1, 'S', NamedKey::F4, kNone},
    // The Linux console: ESC [ [ A..E are F1-F5.
    SequenceRow{Introducer::LinuxConsole, 1, 'A', NamedKey::F1, kNone},
    SequenceRow{Introducer::LinuxConsole, 1, 'B', NamedKey::F2, kNone},
    SequenceRow{Introducer::LinuxConsole, 1, 'C', NamedKey::F3, kNone},
    SequenceRow{Introducer::LinuxConsole, 1, 'D', NamedKey::F4, kNone},
    SequenceRow{Introducer::LinuxConsole, 1, 'E', NamedKey::F5, kNone},
    // The "~" forms (VT220 numbering). 1 and 4 are Home and End in tmux,
    // screen and the Linux console, 7 and 8 in rxvt.
    SequenceRow{Introducer::Csi, 1, '~', NamedKey::Home, kNone},
    SequenceRow{Introducer::Csi, 2, '~', NamedKey::Insert, kNone},
    SequenceRow{Introducer::Csi, 3, '~', NamedKey::Delete, kNone},
    SequenceRow{Introducer::Csi, 4, '~', NamedKey::End, kNone},
    SequenceRow{Introducer::Csi, 5, '~', NamedKey::PgUp, kNone},
    SequenceRow{Introducer::Csi, 6, '~', NamedKey::PgDn, kNone},
    SequenceRow{Introducer::Csi, 7, '~', NamedKey::Home, kNone},
    SequenceRow{Introducer::Csi, 8, '~', NamedKey::End, kNone},
    // F1-F4 as rxvt and old xterm send them, F5-F12 everywhere.
    SequenceRow{Introducer::Csi, 11, '~', NamedKey::F1, kNone},
    SequenceRow{Introducer::Csi, 12, '~', NamedKey::F2, kNone},
    SequenceRow{Introducer::Csi, 13, '~', NamedKey::F3, kNone},
    SequenceRow{Introducer::Csi, 14, '~', NamedKey::F4, kNone},
    SequenceRow{Introducer::Csi, 15, '~', NamedKey::F5, kNone},
    SequenceRow{Introducer::Csi, 17, '~', NamedKey::F6, kNone},
    SequenceRow{Introducer::Csi, 18, '~', NamedKey::F7, kNone},
    SequenceRow{Introducer::Csi, 19, '~', NamedKey::F8, kNone},
    SequenceRow{Introducer::Csi, 20, '~', NamedKey::F9, kNone},
    SequenceRow{Introducer::Csi, 21, '~', NamedKey::F10, kNone},
    SequenceRow{Introducer::Csi, 23, '~', NamedKey::F11, kNone},
    SequenceRow{Introducer::Csi, 24, '~', NamedKey::F12, kNone},
    // rxvt and the Linux console send Shift-F3..F10 as F13..F20.
    SequenceRow{Introducer::Csi, 25, '~', NamedKey::F3, kShift},
    SequenceRow{Introducer::Csi, 26, '~', NamedKey::F4, kShift},
    SequenceRow{Introducer::Csi, 28, '~', NamedKey::F5, kShift},
    SequenceRow{Introducer::Csi, 29, '~', NamedKey::F6, kShift},
    SequenceRow{Introducer::Csi, 31, '~', NamedKey::F7, kShift},
    SequenceRow{Introducer::Csi, 32, '~', NamedKey::F8, kShift},
    SequenceRow{Introducer::Csi, 33, '~', NamedKey::F9, kShift},
    SequenceRow{Introducer::Csi, 34, '~', NamedKey::F10, kShift},
};

struct CodeRow {
  int code;
  CodeKey key;
};

constexpr CodeKey named(NamedKey key, bool numericPad = false) {
  return CodeKey{key, 0, 0, numericPad};
}
constexpr CodeKey padCharacter(char character, std::uint8_t scanCode) {
  return CodeKey{std::nullopt, static_cast<std::uint8_t>(character), scanCode, true};
}

// PC scan codes of the numeric pad keys.
namespace pad {
constexpr std::uint8_t k7 = 0x47, k8 = 0x48, k9 = 0x49, kMinus = 0x4A, k4 = 0x4B, k5 = 0x4C,
                       k6 = 0x4D, kPlus = 0x4E, k1 = 0x4F, k2 = 0x50, k3 = 0x51, k0 = 0x52,
                       kPoint = 0x53, kStar = 0x37, kSlash = 0x35;
}  // namespace pad

// Kitty protocol key numbers: the C0 keys and the numeric pad.
constexpr int kKittyFirstPrivate = 57344;  // the protocol's own key numbers start here
constexpr int kKittyFirstPadKey = 57399;
constexpr int kKittyLastPadKey = 57427;

constexpr std::array kCodes{
    CodeRow{27, named(NamedKey::Escape)},
    CodeRow{13, named(NamedKey::Enter)},
    CodeRow{9, named(NamedKey::Tab)},
    CodeRow{127, named(NamedKey::Backspace)},
    CodeRow{8, named(NamedKey::Backspace)},
    CodeRow{57399, padCharacter('0', pad::k0)},
    CodeRow{57400, padCharacter('1', pad::k1)},
    CodeRow{57401, padCharacter('2', pad::k2)},
    CodeRow{57402, padCharacter('3', pad::k3)},
    CodeRow{57403, padCharacter('4', pad::k4)},
    CodeRow{57404, padCharacter('5', pad::k5)},
    CodeRow{57405, padCharacter('6', pad::k6)},
    CodeRow{57406, padCharacter('7', pad::k7)},
    CodeRow{57407, padCharacter('8', pad::k8)},
    CodeRow{57408, padCharacter('9', pad::k9)},
    CodeRow{57409, padCharacter('.', pad::kPoint)},
    CodeRow{57410, padCharacter('/', pad::kSlash)},
    CodeRow{57411, padCharacter('*', pad::kStar)},
    CodeRow{57412, padCharacter('-', pad::kMinus)},
    CodeRow{57413, padCharacter('+', pad::kPlus)},
    CodeRow{57414, named(NamedKey::Enter, true)},
    CodeRow{57417, named(NamedKey::Left, true)},
    CodeRow{57418, named(NamedKey::Right, true)},
    CodeRow{57419, named(NamedKey::Up, true)},
    CodeRow{57420, named(NamedKey::Down, true)},
    CodeRow{57421, named(NamedKey::PgUp, true)},
    CodeRow{57422, named(NamedKey::PgDn, true)},
    CodeRow{57423, named(NamedKey::Home, true)},
    CodeRow{57424, named(NamedKey::End, true)},
    CodeRow{57425, named(NamedKey::Insert, true)},
    CodeRow{57426, named(NamedKey::Delete, true)},
};

struct KeypadRow {
  char final;
  CodeKey key;
};

constexpr std::array kApplicationKeypad{
    KeypadRow{'M', named(NamedKey::Enter, true)},   KeypadRow{'j', padCharacter('*', pad::kStar)},
    KeypadRow{'k', padCharacter('+', pad::kPlus)},  KeypadRow{'m', padCharacter('-', pad::kMinus)},
    KeypadRow{'n', padCharacter('.', pad::kPoint)}, KeypadRow{'o', padCharacter('/', pad::kSlash)},
    KeypadRow{'p', padCharacter('0', pad::k0)},     KeypadRow{'q', padCharacter('1', pad::k1)},
    KeypadRow{'r', padCharacter('2', pad::k2)},     KeypadRow{'s', padCharacter('3', pad::k3)},
    KeypadRow{'t', padCharacter('4', pad::k4)},     KeypadRow{'u', padCharacter('5', pad::k5)},
    KeypadRow{'v', padCharacter('6', pad::k6)},     KeypadRow{'w', padCharacter('7', pad::k7)},
    KeypadRow{'x', padCharacter('8', pad::k8)},     KeypadRow{'y', padCharacter('9', pad::k9)},
};

// Bits of the modifier parameter (after taking 1 off).
namespace modbit {
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kCapsLock = 64, kNumLock = 128;
}

}  // namespace

std::optional<SequenceKey> findSequenceKey(Introducer introducer, int number, char final) {
  for (const SequenceRow& row : kSequences) {
    if (row.introducer == introducer && row.number == number && row.final == final) {
      return SequenceKey{row.key, row.implied};
    }
  }
  return std::nullopt;
}

std::optional<KeyModifiers> tildeFinalModifiers(char final) {
  switch (final) {
    case '~':
      return KeyModifiers{};
    case '$':
      return KeyModifiers{true, false, false};
    case '^':
      return KeyModifiers{false, true, false};
    case '@':
      return KeyModifiers{true, true, false};
    default:
      return std::nullopt;
  }
}

ModifierParameter decodeModifierParameter(int parameter) {
  const int bits = parameter > 1 ? parameter - 1 : 0;
  ModifierParameter result;
  result.modifiers.shift = (bits & modbit::kShift) != 0;
  result.modifiers.alt = (bits & modbit::kAlt) != 0;
  result.modifiers.ctrl = (bits & modbit::kCtrl) != 0;
  result.capsLock = (bits & modbit::kCapsLock) != 0;
  result.numLock = (bits & modbit::kNumLock) != 0;
  return result;
}

std::optional<CodeKey> findCodeKey(int code) {
  for (const CodeRow& row : kCodes) {
    if (row.code == code) return row.key;
  }
  return std::nullopt;
}

bool isKittyModifierOrSpecialKey(int code) {
  return code >= kKittyFirstPrivate && !(code >= kKittyFirstPadKey && code <= kKittyLastPadKey);
}

std::optional<CodeKey> findApplicationKeypadKey(char final) {
  for (const KeypadRow& row : kApplicationKeypad) {
    if (row.final == final) return row.key;
  }
  return std::nullopt;
}

}  // namespace platform::terminal
