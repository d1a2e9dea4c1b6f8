// The keyboard set-up: the BIOS keyboard bytes, the choice of arrow pad and
// the key traps with their handlers.
#include <cstdint>
#include <functional>
#include <utility>

#include "common/common_module.hpp"
#include "platform/key_event.hpp"

namespace common {
namespace {

constexpr int kFirstTrap = 1;
constexpr int kLastTrap = 25;

// A user key fires only when the keyboard flags equal its flag byte: the
// separate cursor pad with NUM Lock on, or the numeric pad with no shift or
// lock key active.
constexpr std::uint8_t kDedicatedPadFlags =
    platform::keyflag::kExtended | platform::keyflag::kNumLock;
constexpr std::uint8_t kNumericPadFlags = 0x00;

struct UserKey {
  KeyTrap trap;
  std::uint8_t scanCode;
};
// In the order the traps are switched on.
constexpr UserKey kUserKeys[] = {
    {KeyTrap::Up, platform::scan::kUp},     {KeyTrap::Down, platform::scan::kDown},
    {KeyTrap::Left, platform::scan::kLeft}, {KeyTrap::Right, platform::scan::kRight},
    {KeyTrap::PgUp, platform::scan::kPgUp}, {KeyTrap::PgDn, platform::scan::kPgDn},
};

// The handler of a trap, for the set-up below.
void onTrap(platform::Pc& pc, KeyTrap trap, std::function<void()> handler) {
  pc.onKey(trapNumber(trap), std::move(handler));
}

}  // namespace

void CommonModule::readKeyboardState() {
  namespace bios = platform::bios;
  const std::uint8_t type = pc.peek(bios::kDataSegment, bios::kKeyboardTypeOffset);
  enhancedKeyboard = (type & bios::kEnhancedKeyboardBit) != 0;
  const std::uint8_t flags = pc.peek(bios::kDataSegment, bios::kKeyboardFlagsOffset);
  numLockOn = (flags & platform::keyflag::kNumLock) != 0;
  capsLockOn = (flags & platform::keyflag::kCapsLock) != 0;
}

void CommonModule::chooseArrowPadMode() {
  arrowPadMode = enhancedKeyboard;
}

void CommonModule::setUpKeys() {
  for (int t = kFirstTrap; t <= kLastTrap; ++t) pc.keyOff(t);

  const std::uint8_t flags = arrowPadMode ? kDedicatedPadFlags : kNumericPadFlags;
  for (const UserKey& key : kUserKeys) pc.defineUserKey(trapNumber(key.trap), flags, key.scanCode);

  // Each handler assigns its values in the order of the key-code table and
  // never clears anything.
  onTrap(pc, KeyTrap::F2, [this] { f2Handler(); });
  onTrap(pc, KeyTrap::F7, [this] { lastTrappedKey = TrappedKey::F7; });
  onTrap(pc, KeyTrap::F10, [this] {
    selectionComplete = true;
    lastTrappedKey = TrappedKey::F10;
  });
  onTrap(pc, KeyTrap::Up, [this] {
    verticalStep = -1;
    lastTrappedKey = TrappedKey::Up;
  });
  onTrap(pc, KeyTrap::Down, [this] {
    verticalStep = +1;
    lastTrappedKey = TrappedKey::Down;
  });
  onTrap(pc, KeyTrap::Left, [this] {
    horizontalStep = -1;
    lastTrappedKey = TrappedKey::Left;
  });
  onTrap(pc, KeyTrap::Right, [this] {
    horizontalStep = +1;
    lastTrappedKey = TrappedKey::Right;
  });
  onTrap(pc, KeyTrap::PgUp, [this] { lastTrappedKey = TrappedKey::PgUp; });
  onTrap(pc, KeyTrap::PgDn, [this] { lastTrappedKey = TrappedKey::PgDn; });

  trapOn(pc, KeyTrap::F2);
  trapOn(pc, KeyTrap::F7);
  trapOn(pc, KeyTrap::F10);
  for (const UserKey& key : kUserKeys) trapOn(pc, key.trap);
}

void CommonModule::f2Handler() {
  lastTrappedKey = TrappedKey::F2;
  if (!enhancedKeyboard) {
    // Without a separate cursor pad there is nothing to switch to.
    arrowPadMode = false;
  } else {
    arrowPadMode = !arrowPadMode;
    setUpKeys();
  }
}

}  // namespace common
