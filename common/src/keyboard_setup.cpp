// The keyboard set-up: the BIOS keyboard bytes, the choice of arrow pad and
// the key traps with their handlers.
#include <cstdint>

#include "common/common_module.hpp"
#include "platform/key_event.hpp"

namespace common {
namespace {

// The BIOS data area bytes that describe the keyboard.
constexpr std::uint16_t kBiosSegment = 0x0040;
constexpr std::uint16_t kKeyboardFlagsOffset = 0x0017;
constexpr std::uint16_t kKeyboardTypeOffset = 0x0096;
constexpr std::uint8_t kEnhancedKeyboardBit = 0x10;

constexpr int kFirstTrap = 1;
constexpr int kLastTrap = 25;

// A user key fires only when the keyboard flags equal its flag byte: the
// separate cursor pad with NUM Lock on, or the numeric pad with no shift or
// lock key active.
constexpr std::uint8_t kDedicatedPadFlags =
    platform::keyflag::kExtended | platform::keyflag::kNumLock;
constexpr std::uint8_t kNumericPadFlags = 0x00;

struct UserKey {
  int trap;
  std::uint8_t scanCode;
};
// In the order the traps are switched on.
constexpr UserKey kUserKeys[] = {
    {trap::kUp, platform::scan::kUp},     {trap::kDown, platform::scan::kDown},
    {trap::kLeft, platform::scan::kLeft}, {trap::kRight, platform::scan::kRight},
    {trap::kPgUp, platform::scan::kPgUp}, {trap::kPgDn, platform::scan::kPgDn},
};

}  // namespace

void CommonModule::readKeyboardState() {
  enhancedKeyboard = (pc.peek(kBiosSegment, kKeyboardTypeOffset) & kEnhancedKeyboardBit) != 0;
  const std::uint8_t flags = pc.peek(kBiosSegment, kKeyboardFlagsOffset);
  numLockOn = (flags & platform::keyflag::kNumLock) != 0;
  capsLockOn = (flags & platform::keyflag::kCapsLock) != 0;
}

void CommonModule::chooseArrowPadMode() {
  arrowPadMode = enhancedKeyboard;
}

void CommonModule::setUpKeys() {
  for (int t = kFirstTrap; t <= kLastTrap; ++t) pc.keyOff(t);

  const std::uint8_t flags = arrowPadMode ? kDedicatedPadFlags : kNumericPadFlags;
  for (const UserKey& key : kUserKeys) pc.defineUserKey(key.trap, flags, key.scanCode);

  // Each handler assigns its values in the order of the key-code table and
  // never clears anything.
  pc.onKey(trap::kF2, [this] { f2Handler(); });
  pc.onKey(trap::kF7, [this] { lastTrappedKey = trapped::kF7; });
  pc.onKey(trap::kF10, [this] {
    selectionComplete = true;
    lastTrappedKey = trapped::kF10;
  });
  pc.onKey(trap::kUp, [this] {
    verticalStep = -1;
    lastTrappedKey = trapped::kUp;
  });
  pc.onKey(trap::kDown, [this] {
    verticalStep = +1;
    lastTrappedKey = trapped::kDown;
  });
  pc.onKey(trap::kLeft, [this] {
    horizontalStep = -1;
    lastTrappedKey = trapped::kLeft;
  });
  pc.onKey(trap::kRight, [this] {
    horizontalStep = +1;
    lastTrappedKey = trapped::kRight;
  });
  pc.onKey(trap::kPgUp, [this] { lastTrappedKey = trapped::kPgUp; });
  pc.onKey(trap::kPgDn, [this] { lastTrappedKey = trapped::kPgDn; });

  pc.keyOn(trap::kF2);
  pc.keyOn(trap::kF7);
  pc.keyOn(trap::kF10);
  for (const UserKey& key : kUserKeys) pc.keyOn(key.trap);
}

void CommonModule::f2Handler() {
  lastTrappedKey = trapped::kF2;
  if (!enhancedKeyboard) {
    // Without a separate cursor pad there is nothing to switch to.
    arrowPadMode = false;
  } else {
    arrowPadMode = !arrowPadMode;
    setUpKeys();
  }
}

}  // namespace common
