#include "fuzz/support/key_script.hpp"

#include <algorithm>
#include <array>

namespace fuzz_support {
namespace {

using platform::NamedKey;

constexpr std::uint8_t kNamedKeyBit = 0x80;
constexpr std::uint8_t kShiftBit = 0x20;
constexpr std::uint8_t kCtrlBit = 0x40;
constexpr std::uint8_t kKeyIndexMask = 0x1F;

constexpr std::array kNamedKeys{
    NamedKey::Enter, NamedKey::Escape, NamedKey::Backspace, NamedKey::Tab,    NamedKey::CtrlC,
    NamedKey::Up,    NamedKey::Down,   NamedKey::Left,      NamedKey::Right,  NamedKey::PgUp,
    NamedKey::PgDn,  NamedKey::Home,   NamedKey::End,       NamedKey::Insert, NamedKey::Delete,
    NamedKey::F1,    NamedKey::F2,     NamedKey::F3,        NamedKey::F4,     NamedKey::F5,
    NamedKey::F6,    NamedKey::F7,     NamedKey::F8,        NamedKey::F9,     NamedKey::F10,
    NamedKey::F11,   NamedKey::F12,
};

}  // namespace

void scriptKeys(platform::headless::HeadlessBackend& backend, std::span<const std::uint8_t> keys) {
  const std::size_t count = std::min(keys.size(), kMaxScriptedKeys);
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t byte = keys[i];
    if ((byte & kNamedKeyBit) == 0) {
      backend.press(platform::typedKey(byte));
      continue;
    }
    const NamedKey key = kNamedKeys[(byte & kKeyIndexMask) % kNamedKeys.size()];
    const platform::KeyModifiers modifiers{(byte & kShiftBit) != 0, (byte & kCtrlBit) != 0, false};
    backend.press(key, 1, modifiers);
  }
}

}  // namespace fuzz_support
