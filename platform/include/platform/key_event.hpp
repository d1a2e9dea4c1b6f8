// A key as the emulated PC keyboard sees it: a character of the PC character
// set, or an extended key (character 0) named by its PC scan code.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// PC scan codes of the keys the programs care about. For an extended key,
// `inkey()` returns code 0 followed by this byte.
namespace scan {
inline constexpr std::uint8_t kEscape = 0x01;
inline constexpr std::uint8_t kBackspace = 0x0E;
inline constexpr std::uint8_t kTab = 0x0F;
inline constexpr std::uint8_t kEnter = 0x1C;
inline constexpr std::uint8_t kF1 = 0x3B;  // F1..F10 are 3Bh..44h
inline constexpr std::uint8_t kF10 = 0x44;
inline constexpr std::uint8_t kHome = 0x47;
inline constexpr std::uint8_t kUp = 0x48;
inline constexpr std::uint8_t kPgUp = 0x49;
inline constexpr std::uint8_t kLeft = 0x4B;
inline constexpr std::uint8_t kRight = 0x4D;
inline constexpr std::uint8_t kEnd = 0x4F;
inline constexpr std::uint8_t kDown = 0x50;
inline constexpr std::uint8_t kPgDn = 0x51;
inline constexpr std::uint8_t kInsert = 0x52;
inline constexpr std::uint8_t kDelete = 0x53;
inline constexpr std::uint8_t kShiftF1 = 0x54;  // Shift-F1..F10 are 54h..5Dh
inline constexpr std::uint8_t kCtrlF1 = 0x5E;   // Ctrl-F1..F10 are 5Eh..67h
inline constexpr std::uint8_t kAltF1 = 0x68;    // Alt-F1..F10 are 68h..71h
inline constexpr std::uint8_t kCtrlLeft = 0x73;
inline constexpr std::uint8_t kCtrlRight = 0x74;
inline constexpr std::uint8_t kCtrlEnd = 0x75;
inline constexpr std::uint8_t kCtrlPgDn = 0x76;
inline constexpr std::uint8_t kCtrlHome = 0x77;
inline constexpr std::uint8_t kCtrlPgUp = 0x84;
inline constexpr std::uint8_t kF11 = 0x85;
inline constexpr std::uint8_t kF12 = 0x86;
inline constexpr std::uint8_t kCtrlUp = 0x8D;
inline constexpr std::uint8_t kCtrlDown = 0x91;
}  // namespace scan

// Bits of the BIOS keyboard-flag byte at 0040:0017, which is also the flag
// byte a user key trap must match exactly.
namespace keyflag {
inline constexpr std::uint8_t kRightShift = 0x01;
inline constexpr std::uint8_t kLeftShift = 0x02;
inline constexpr std::uint8_t kCtrl = 0x04;
inline constexpr std::uint8_t kAlt = 0x08;
inline constexpr std::uint8_t kNumLock = 0x20;
inline constexpr std::uint8_t kCapsLock = 0x40;
inline constexpr std::uint8_t kExtended = 0x80;  // the key is on the dedicated cursor pad
}  // namespace keyflag

// The BIOS data area bytes that describe the keyboard: the flag byte above
// at 0040:0017, and at 0040:0096 the keyboard type, whose enhanced bit says
// that the keyboard has a dedicated cursor pad.
namespace bios {
inline constexpr std::uint16_t kDataSegment = 0x0040;
inline constexpr std::uint16_t kKeyboardFlagsOffset = 0x0017;
inline constexpr std::uint16_t kKeyboardTypeOffset = 0x0096;
inline constexpr std::uint8_t kEnhancedKeyboardBit = 0x10;
}  // namespace bios

struct KeyModifiers {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  friend bool operator==(const KeyModifiers&, const KeyModifiers&) = default;
};

// One key press delivered by a back end.
//
// `character` is the PC character (code page 437), 0 for an extended key.
// `scanCode` is the PC scan code; for an extended key it is the code that
// `inkey()` returns after the 0 (already adjusted for Shift/Ctrl/Alt, e.g.
// Ctrl-Left is 73h, Shift-F2 is 55h), for an ordinary key it may be 0 when
// the back end does not know it.
//
// What a back end cannot tell stays unknown (std::nullopt): whether a cursor
// key came from the dedicated pad or the numeric pad, and the lock states at
// the time of the press. The keyboard then assumes what the installed cursor
// key traps ask for.
struct KeyEvent {
  std::uint8_t character = 0;
  std::uint8_t scanCode = 0;
  KeyModifiers modifiers{};
  std::optional<bool> dedicatedPad;
  std::optional<bool> numLock;
  std::optional<bool> capsLock;

  bool isExtended() const { return character == 0; }
  friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// Convenience constructors, used by back ends and tests.
inline KeyEvent charKey(std::uint8_t character, std::uint8_t scanCode = 0) {
  return KeyEvent{character, scanCode, {}, std::nullopt, std::nullopt, std::nullopt};
}
inline KeyEvent extendedKey(std::uint8_t scanCode, KeyModifiers modifiers = {}) {
  return KeyEvent{0, scanCode, modifiers, std::nullopt, std::nullopt, std::nullopt};
}

}  // namespace platform

namespace platform {

// The keys that back ends decode and tests script by name. keyFor() is the
// one table that turns a named key and its modifiers into the PC key event.
enum class NamedKey {
  Enter,
  Escape,
  Backspace,
  Tab,
  CtrlC,
  Up,
  Down,
  Left,
  Right,
  PgUp,
  PgDn,
  Home,
  End,
  Insert,
  Delete,
  F1,
  F2,
  F3,
  F4,
  F5,
  F6,
  F7,
  F8,
  F9,
  F10,
  F11,
  F12,
};

KeyEvent keyFor(NamedKey key, KeyModifiers modifiers = {});

// The key event of a character as typed on a US keyboard: its scan code,
// Shift for capitals and shifted symbols, and the control characters as
// their keys (13 Enter, 27 Escape, 8 Backspace, 9 Tab, 3 Ctrl-C, other codes
// 1-26 Ctrl and a letter). Characters above 127 carry no scan code.
KeyEvent typedKey(std::uint8_t character);

// The scan code of the key itself, before Shift, Ctrl or Alt changed the
// code the key reports (Ctrl-Left 73h is the Left key 4Bh, Shift-F2 55h is
// F2 3Ch). This is the code that a user key trap names.
std::uint8_t physicalScanCode(const KeyEvent& key);

// Whether the key exists both on the dedicated cursor pad and on the
// numeric pad (the arrows, Home, End, PgUp, PgDn, Insert, Delete).
bool isCursorPadKey(std::uint8_t physicalScan);

}  // namespace platform
