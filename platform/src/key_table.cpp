// The one table of PC key events: named keys with their modifiers, typed
// characters of a US keyboard, and the way back from a reported scan code
// to the key that produced it.
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/key_event.hpp"

namespace platform {
namespace {

constexpr std::uint8_t kEnterCharacter = 13;
constexpr std::uint8_t kLineFeedCharacter = 10;
constexpr std::uint8_t kEscapeCharacter = 27;
constexpr std::uint8_t kBackspaceCharacter = 8;
constexpr std::uint8_t kDeleteCharacter = 127;
constexpr std::uint8_t kTabCharacter = 9;
constexpr std::uint8_t kCtrlCCharacter = 3;
constexpr std::uint8_t kScanC = 0x2E;
constexpr std::uint8_t kCtrlTab = 0x94;
constexpr std::uint8_t kAltTab = 0xA5;

// A key of the cursor pads: the code it reports alone (or with Shift), with
// Ctrl and with Alt.
struct PadKey {
  NamedKey name;
  std::uint8_t plain;
  std::uint8_t ctrl;
  std::uint8_t alt;
};
constexpr std::array<PadKey, 10> kPadKeys{{
    {NamedKey::Up, scan::kUp, scan::kCtrlUp, 0x98},
    {NamedKey::Down, scan::kDown, scan::kCtrlDown, 0xA0},
    {NamedKey::Left, scan::kLeft, scan::kCtrlLeft, 0x9B},
    {NamedKey::Right, scan::kRight, scan::kCtrlRight, 0x9D},
    {NamedKey::PgUp, scan::kPgUp, scan::kCtrlPgUp, 0x99},
    {NamedKey::PgDn, scan::kPgDn, scan::kCtrlPgDn, 0xA1},
    {NamedKey::Home, scan::kHome, scan::kCtrlHome, 0x97},
    {NamedKey::End, scan::kEnd, scan::kCtrlEnd, 0x9F},
    {NamedKey::Insert, scan::kInsert, 0x92, 0xA2},
    {NamedKey::Delete, scan::kDelete, 0x93, 0xA3},
}};

// A function key: the code it reports alone, with Shift, Ctrl and Alt.
struct FunctionKey {
  NamedKey name;
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
  std::uint8_t alt;
};
constexpr std::uint8_t kFunctionKeyCount = 10;
constexpr std::array<FunctionKey, 12> kFunctionKeys = [] {
  std::array<FunctionKey, 12> keys{};
  constexpr std::array<NamedKey, 10> names{NamedKey::F1, NamedKey::F2, NamedKey::F3, NamedKey::F4,
                                           NamedKey::F5, NamedKey::F6, NamedKey::F7, NamedKey::F8,
                                           NamedKey::F9, NamedKey::F10};
  for (std::uint8_t i = 0; i < kFunctionKeyCount; ++i) {
    keys[i] = {names[i], static_cast<std::uint8_t>(scan::kF1 + i),
               static_cast<std::uint8_t>(scan::kShiftF1 + i),
               static_cast<std::uint8_t>(scan::kCtrlF1 + i),
               static_cast<std::uint8_t>(scan::kAltF1 + i)};
  }
  keys[10] = {NamedKey::F11, scan::kF11, 0x87, 0x89, 0x8B};
  keys[11] = {NamedKey::F12, scan::kF12, 0x88, 0x8A, 0x8C};
  return keys;
}();

// Keys that report a character: what they report alone, with Shift, with
// Ctrl and with Alt (character 0 means an extended key with `scan`).
struct CharacterKey {
  NamedKey name;
  std::uint8_t scan;
  std::uint8_t plain;
  std::uint8_t shift;
  std::uint8_t ctrl;
};
constexpr std::array<CharacterKey, 4> kCharacterKeys{{
    {NamedKey::Enter, scan::kEnter, kEnterCharacter, kEnterCharacter, kLineFeedCharacter},
    {NamedKey::Escape, scan::kEscape, kEscapeCharacter, kEscapeCharacter, kEscapeCharacter},
    {NamedKey::Backspace, scan::kBackspace, kBackspaceCharacter, kBackspaceCharacter,
     kDeleteCharacter},
    {NamedKey::Tab, scan::kTab, kTabCharacter, 0, 0},
}};

// US keyboard: the scan code of each printable ASCII character and whether
// Shift gives it. Index is the character less 32.
struct TypedCharacter {
  std::uint8_t scan;
  bool shift;
};
constexpr std::uint8_t kFirstPrintable = 32;
constexpr std::uint8_t kLastPrintable = 126;
constexpr std::array<TypedCharacter, kLastPrintable - kFirstPrintable + 1> kTypedCharacters{{
    {0x39, false}, {0x02, true},  {0x28, true},  {0x04, true},  {0x05, true},  {0x06, true},
    {0x08, true},  {0x28, false}, {0x0A, true},  {0x0B, true},  {0x09, true},  {0x0D, true},
    {0x33, false}, {0x0C, false}, {0x34, false}, {0x35, false},  // space to '/'
    {0x0B, false}, {0x02, false}, {0x03, false}, {0x04, false}, {0x05, false}, {0x06, false},
    {0x07, false}, {0x08, false}, {0x09, false}, {0x0A, false},  // '0' to '9'
    {0x27, true},  {0x27, false}, {0x33, true},  {0x0D, false}, {0x34, true},  {0x35, true},
    {0x03, true},  // ':' to '@'
    {0x1E, true},  {0x30, true},  {0x2E, true},  {0x20, true},  {0x12, true},  {0x21, true},
    {0x22, true},  {0x23, true},  {0x17, true},  {0x24, true},  {0x25, true},  {0x26, true},
    {0x32, true},  {0x31, true},  {0x18, true},  {0x19, true},  {0x10, true},  {0x13, true},
    {0x1F, true},  {0x14, true},  {0x16, true},  {0x2F, true},  {0x11, true},  {0x2D, true},
    {0x15, true},  {0x2C, true},  // 'A' to 'Z'
    {0x1A, false}, {0x2B, false}, {0x1B, false}, {0x07, true},  {0x0C, true},  {0x29, false},
    {0x1E, false}, {0x30, false}, {0x2E, false}, {0x20, false}, {0x12, false}, {0x21, false},
    {0x22, false}, {0x23, false}, {0x17, false}, {0x24, false}, {0x25, false}, {0x26, false},
    {0x32, false}, {0x31, false}, {0x18, false}, {0x19, false}, {0x10, false}, {0x13, false},
    {0x1F, false}, {0x14, false}, {0x16, false}, {0x2F, false}, {0x11, false}, {0x2D, false},
    {0x15, false}, {0x2C, false},                               // 'a' to 'z'
    {0x1A, true},  {0x2B, true},  {0x1B, true},  {0x29, true},  // '{' to '~'
}};

constexpr std::uint8_t kCtrlA = 1;
constexpr std::uint8_t kCtrlZ = 26;
constexpr std::uint8_t kLetterA = 'a';

KeyEvent withModifiers(KeyEvent key, KeyModifiers modifiers) {
  key.modifiers = modifiers;
  return key;
}

}  // namespace

KeyEvent keyFor(NamedKey key, KeyModifiers modifiers) {
  if (key == NamedKey::CtrlC) {
    modifiers.ctrl = true;
    return withModifiers(charKey(kCtrlCCharacter, kScanC), modifiers);
  }
  for (const PadKey& pad : kPadKeys) {
    if (pad.name != key) continue;
    const std::uint8_t code = modifiers.alt ? pad.alt : modifiers.ctrl ? pad.ctrl : pad.plain;
    return extendedKey(code, modifiers);
  }
  for (const FunctionKey& function : kFunctionKeys) {
    if (function.name != key) continue;
    const std::uint8_t code = modifiers.alt     ? function.alt
                              : modifiers.ctrl  ? function.ctrl
                              : modifiers.shift ? function.shift
                                                : function.plain;
    return extendedKey(code, modifiers);
  }
  for (const CharacterKey& character : kCharacterKeys) {
    if (character.name != key) continue;
    if (modifiers.alt) return extendedKey(character.scan, modifiers);
    if (key == NamedKey::Tab && modifiers.ctrl) return extendedKey(kCtrlTab, modifiers);
    const std::uint8_t code = modifiers.ctrl    ? character.ctrl
                              : modifiers.shift ? character.shift
                                                : character.plain;
    if (code == 0) return extendedKey(character.scan, modifiers);
    return withModifiers(charKey(code, character.scan), modifiers);
  }
  return extendedKey(0, modifiers);
}

KeyEvent typedKey(std::uint8_t character) {
  switch (character) {
    case kEnterCharacter:
      return keyFor(NamedKey::Enter);
    case kEscapeCharacter:
      return keyFor(NamedKey::Escape);
    case kBackspaceCharacter:
      return keyFor(NamedKey::Backspace);
    case kTabCharacter:
      return keyFor(NamedKey::Tab);
    case kCtrlCCharacter:
      return keyFor(NamedKey::CtrlC);
    default:
      break;
  }
  if (character >= kCtrlA && character <= kCtrlZ) {
    const TypedCharacter letter = kTypedCharacters[kLetterA + character - kCtrlA - kFirstPrintable];
    return withModifiers(charKey(character, letter.scan), {.ctrl = true});
  }
  if (character < kFirstPrintable || character > kLastPrintable) return charKey(character);
  const TypedCharacter typed = kTypedCharacters[character - kFirstPrintable];
  return withModifiers(charKey(character, typed.scan), {.shift = typed.shift});
}

std::uint8_t physicalScanCode(const KeyEvent& key) {
  const std::uint8_t code = key.scanCode;
  if (!key.isExtended()) {
    if (code != 0) return code;
    return typedKey(key.character).scanCode;
  }
  if (key.scanCode == kCtrlTab || key.scanCode == kAltTab) return scan::kTab;
  for (const PadKey& pad : kPadKeys) {
    if (code == pad.plain || code == pad.ctrl || code == pad.alt) return pad.plain;
  }
  for (const FunctionKey& function : kFunctionKeys) {
    if (code == function.plain || code == function.shift || code == function.ctrl ||
        code == function.alt) {
      return function.plain;
    }
  }
  return code;
}

bool isCursorPadKey(std::uint8_t physicalScan) {
  return std::any_of(kPadKeys.begin(), kPadKeys.end(),
                     [physicalScan](const PadKey& pad) { return pad.plain == physicalScan; });
}

}  // namespace platform
