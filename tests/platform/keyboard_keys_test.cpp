// The table of PC key events: named keys with modifiers, typed characters,
// and the key behind a reported scan code.
#include <gtest/gtest.h>

#include <vector>

#include "platform/key_event.hpp"

namespace platform {
namespace {

struct NamedKeyCase {
  NamedKey key;
  KeyModifiers modifiers;
  std::uint8_t character;
  std::uint8_t scanCode;
};

TEST(KeyFor, GivesThePcCharacterAndScanCode) {
  const KeyModifiers none{};
  const KeyModifiers shift{.shift = true};
  const KeyModifiers ctrl{.ctrl = true};
  const KeyModifiers alt{.alt = true};
  const std::vector<NamedKeyCase> cases{
      {NamedKey::Enter, none, 13, 0x1C},    {NamedKey::Escape, none, 27, 0x01},
      {NamedKey::Backspace, none, 8, 0x0E}, {NamedKey::Tab, none, 9, 0x0F},
      {NamedKey::CtrlC, none, 3, 0x2E},     {NamedKey::Tab, shift, 0, 0x0F},
      {NamedKey::Enter, ctrl, 10, 0x1C},    {NamedKey::Backspace, ctrl, 127, 0x0E},
      {NamedKey::Up, none, 0, 0x48},        {NamedKey::Down, none, 0, 0x50},
      {NamedKey::Left, none, 0, 0x4B},      {NamedKey::Right, none, 0, 0x4D},
      {NamedKey::PgUp, none, 0, 0x49},      {NamedKey::PgDn, none, 0, 0x51},
      {NamedKey::Home, none, 0, 0x47},      {NamedKey::End, none, 0, 0x4F},
      {NamedKey::Insert, none, 0, 0x52},    {NamedKey::Delete, none, 0, 0x53},
      {NamedKey::Up, shift, 0, 0x48},       {NamedKey::Left, ctrl, 0, 0x73},
      {NamedKey::Right, ctrl, 0, 0x74},     {NamedKey::Home, ctrl, 0, 0x77},
      {NamedKey::End, ctrl, 0, 0x75},       {NamedKey::PgUp, ctrl, 0, 0x84},
      {NamedKey::PgDn, ctrl, 0, 0x76},      {NamedKey::Up, ctrl, 0, 0x8D},
      {NamedKey::Down, ctrl, 0, 0x91},      {NamedKey::Up, alt, 0, 0x98},
      {NamedKey::F1, none, 0, 0x3B},        {NamedKey::F10, none, 0, 0x44},
      {NamedKey::F2, shift, 0, 0x55},       {NamedKey::F10, shift, 0, 0x5D},
      {NamedKey::F1, ctrl, 0, 0x5E},        {NamedKey::F10, ctrl, 0, 0x67},
      {NamedKey::F1, alt, 0, 0x68},         {NamedKey::F10, alt, 0, 0x71},
      {NamedKey::F11, none, 0, 0x85},       {NamedKey::F12, none, 0, 0x86},
      {NamedKey::F12, shift, 0, 0x88},      {NamedKey::F11, alt, 0, 0x8B},
  };
  for (const NamedKeyCase& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "key " << static_cast<int>(c.key) << " shift " << c.modifiers.shift << " ctrl "
                 << c.modifiers.ctrl << " alt " << c.modifiers.alt);
    const KeyEvent key = keyFor(c.key, c.modifiers);
    EXPECT_EQ(key.character, c.character);
    EXPECT_EQ(key.scanCode, c.scanCode);
    EXPECT_FALSE(key.dedicatedPad.has_value()) << "the pad is for the back end to tell";
  }
  EXPECT_TRUE(keyFor(NamedKey::CtrlC).modifiers.ctrl);
  EXPECT_TRUE(keyFor(NamedKey::Left, ctrl).modifiers.ctrl);
}

TEST(TypedKey, CharactersOfAUsKeyboard) {
  struct Case {
    char typed;
    std::uint8_t scanCode;
    bool shift;
    bool ctrl;
  };
  const std::vector<Case> cases{
      {'a', 0x1E, false, false},  {'A', 0x1E, true, false},     {'z', 0x2C, false, false},
      {'1', 0x02, false, false},  {'0', 0x0B, false, false},    {'!', 0x02, true, false},
      {' ', 0x39, false, false},  {'?', 0x35, true, false},     {'~', 0x29, true, false},
      {'\r', 0x1C, false, false}, {'\x1b', 0x01, false, false}, {'\b', 0x0E, false, false},
      {'\t', 0x0F, false, false}, {'\x03', 0x2E, false, true},  {'\x01', 0x1E, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.typed));
    const KeyEvent key = typedKey(static_cast<std::uint8_t>(c.typed));
    EXPECT_EQ(key.character, static_cast<std::uint8_t>(c.typed));
    EXPECT_EQ(key.scanCode, c.scanCode);
    EXPECT_EQ(key.modifiers.shift, c.shift);
    EXPECT_EQ(key.modifiers.ctrl, c.ctrl);
  }
  EXPECT_EQ(typedKey(0x82).scanCode, 0) << "no key of its own";
}

TEST(PhysicalScanCode, UndoesWhatModifiersDidToTheCode) {
  struct Case {
    KeyEvent key;
    std::uint8_t physical;
  };
  const std::vector<Case> cases{
      {keyFor(NamedKey::Left, {.ctrl = true}), scan::kLeft},
      {keyFor(NamedKey::PgUp, {.ctrl = true}), scan::kPgUp},
      {keyFor(NamedKey::Delete, {.alt = true}), scan::kDelete},
      {keyFor(NamedKey::F2, {.shift = true}), 0x3C},
      {keyFor(NamedKey::F10, {.ctrl = true}), scan::kF10},
      {keyFor(NamedKey::F12, {.alt = true}), scan::kF12},
      {keyFor(NamedKey::Tab, {.shift = true}), scan::kTab},
      {keyFor(NamedKey::Tab, {.ctrl = true}), scan::kTab},
      {charKey('q'), 0x10},  // a character without a code gets its key's
      {keyFor(NamedKey::Up), scan::kUp},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.key.scanCode));
    EXPECT_EQ(physicalScanCode(c.key), c.physical);
  }
}

}  // namespace
}  // namespace platform
