#include "keyboard.hpp"

#include <algorithm>
#include <utility>

namespace platform {
namespace {

constexpr std::uint8_t kShiftBits = keyflag::kRightShift | keyflag::kLeftShift;

// The built-in cursor traps 11-14 in trap order.
constexpr std::array<std::uint8_t, 4> kCursorTrapScans{scan::kUp, scan::kLeft, scan::kRight,
                                                       scan::kDown};

std::uint8_t modifierBits(const KeyModifiers& modifiers) {
  std::uint8_t bits = 0;
  if (modifiers.shift) bits |= keyflag::kLeftShift;
  if (modifiers.ctrl) bits |= keyflag::kCtrl;
  if (modifiers.alt) bits |= keyflag::kAlt;
  return bits;
}

// A known state must equal what the trap asks for; an unknown one is taken
// to be what the trap asks for.
bool agrees(const std::optional<bool>& known, bool asked) {
  return !known.has_value() || *known == asked;
}

}  // namespace

void Keyboard::keyOn(int trap) {
  if (validTrap(trap)) trapAt(trap).on = true;
}

void Keyboard::keyOff(int trap) {
  if (validTrap(trap)) trapAt(trap).on = false;
}

void Keyboard::defineUserKey(int trap, std::uint8_t flags, std::uint8_t scanCode) {
  if (trap < kFirstUserTrap || trap > kLastUserTrap) return;
  Trap& entry = trapAt(trap);
  entry.defined = true;
  entry.flags = flags;
  entry.scanCode = scanCode;
}

void Keyboard::setHandler(int trap, std::function<void()> handler) {
  if (validTrap(trap)) trapAt(trap).handler = std::move(handler);
}

std::function<void()> Keyboard::handler(int trap) const {
  if (!validTrap(trap)) return {};
  return trapAt(trap).handler;
}

bool Keyboard::isOn(int trap) const {
  return validTrap(trap) && trapAt(trap).on;
}

Keyboard::ArrivalResult Keyboard::arrive(const KeyEvent& key, const LockState& reported) {
  if (key.numLock) lastKeyLocks_.numLock = key.numLock;
  if (key.capsLock) lastKeyLocks_.capsLock = key.capsLock;
  if (const std::optional<int> trap = matchingTrap(key, stateOf(key, reported))) {
    return {Arrival::Trapped, *trap};
  }
  if (buffer_.size() >= kBufferLimit) return {Arrival::Refused, 0};
  buffer_.push_back(key);
  return {Arrival::Buffered, 0};
}

std::optional<KeyEvent> Keyboard::nextKey() {
  if (buffer_.empty()) return std::nullopt;
  KeyEvent key = buffer_.front();
  buffer_.pop_front();
  return key;
}

bool Keyboard::holdsCharacter(std::uint8_t character) const {
  return std::any_of(buffer_.begin(), buffer_.end(),
                     [character](const KeyEvent& key) { return key.character == character; });
}

std::uint8_t Keyboard::flagsByte(const LockState& reported) const {
  const Trap* cursorTrap = cursorKeyTrap();
  const bool assumedNumLock = cursorTrap == nullptr || (cursorTrap->flags & keyflag::kNumLock);
  const bool assumedCapsLock = cursorTrap != nullptr && (cursorTrap->flags & keyflag::kCapsLock);
  const bool numLock = reported.numLock.value_or(lastKeyLocks_.numLock.value_or(assumedNumLock));
  const bool capsLock =
      reported.capsLock.value_or(lastKeyLocks_.capsLock.value_or(assumedCapsLock));
  std::uint8_t flags = 0;
  if (numLock) flags |= keyflag::kNumLock;
  if (capsLock) flags |= keyflag::kCapsLock;
  return flags;
}

Keyboard::KeyState Keyboard::stateOf(const KeyEvent& key, const LockState& reported) const {
  KeyState state;
  state.modifierBits = modifierBits(key.modifiers);
  state.numLock = key.numLock ? key.numLock : reported.numLock;
  state.capsLock = key.capsLock ? key.capsLock : reported.capsLock;
  // Only the extended cursor keys can come from either pad; a character
  // (keypad digit) or any other key is never on the dedicated pad.
  if (key.isExtended() && isCursorPadKey(physicalScanCode(key))) {
    state.dedicatedPad = key.dedicatedPad;
  } else {
    state.dedicatedPad = false;
  }
  return state;
}

std::optional<int> Keyboard::matchingTrap(const KeyEvent& key, const KeyState& state) const {
  const std::uint8_t physicalScan = physicalScanCode(key);
  for (int trap = 1; trap <= kTrapCount; ++trap) {
    const Trap& entry = trapAt(trap);
    if (!entry.on) continue;
    if (trap <= kLastFunctionTrap) {
      if (key.isExtended() && key.scanCode == scan::kF1 + (trap - kFirstFunctionTrap)) {
        return trap;
      }
    } else if (trap <= kLastCursorTrap) {
      const std::uint8_t wanted =
          kCursorTrapScans[static_cast<std::size_t>(trap - kFirstCursorTrap)];
      if (key.isExtended() && key.scanCode == wanted && state.modifierBits == 0) return trap;
    } else if (entry.defined && userKeyMatches(entry, physicalScan, state)) {
      return trap;
    }
  }
  return std::nullopt;
}

bool Keyboard::userKeyMatches(const Trap& trap, std::uint8_t physicalScan, const KeyState& state) {
  if (trap.scanCode != physicalScan) return false;
  // Either Shift bit (or both) asks for Shift held.
  const bool shiftAsked = (trap.flags & kShiftBits) != 0;
  const bool shiftHeld = (state.modifierBits & kShiftBits) != 0;
  if (shiftAsked != shiftHeld) return false;
  constexpr std::uint8_t kExactBits = static_cast<std::uint8_t>(
      ~(kShiftBits | keyflag::kNumLock | keyflag::kCapsLock | keyflag::kExtended));
  if ((trap.flags & kExactBits) != (state.modifierBits & kExactBits)) return false;
  return agrees(state.numLock, (trap.flags & keyflag::kNumLock) != 0) &&
         agrees(state.capsLock, (trap.flags & keyflag::kCapsLock) != 0) &&
         agrees(state.dedicatedPad, (trap.flags & keyflag::kExtended) != 0);
}

const Keyboard::Trap* Keyboard::cursorKeyTrap() const {
  for (int trap = kFirstUserTrap; trap <= kLastUserTrap; ++trap) {
    const Trap& entry = trapAt(trap);
    if (entry.on && entry.defined && isCursorPadKey(entry.scanCode)) return &entry;
  }
  return nullptr;
}

}  // namespace platform
