// The key traps of the common key set-up: the trap numbers of the emulated
// keyboard that it switches on, and the codes that its handlers leave in
// lastTrappedKey. The two share the names of the keys but not their
// numbers, so each is a type of its own.
#pragma once

#include <array>

#include "platform/pc.hpp"

namespace common {

// Trap numbers of the emulated keyboard: 1-10 are F1-F10, 15-25 the user
// keys, of which the set-up defines 15-20.
enum class KeyTrap : int {
  F2 = 2,
  F7 = 7,
  F10 = 10,
  Up = 15,
  Down = 16,
  Left = 17,
  Right = 18,
  PgUp = 19,
  PgDn = 20,
};

// The user-key traps of the cursor pad, in the order they are switched on.
inline constexpr std::array kCursorKeyTraps{KeyTrap::Up,    KeyTrap::Down, KeyTrap::Left,
                                            KeyTrap::Right, KeyTrap::PgUp, KeyTrap::PgDn};

constexpr int trapNumber(KeyTrap trap) {
  return static_cast<int>(trap);
}
inline void trapOn(platform::Pc& pc, KeyTrap trap) {
  pc.keyOn(trapNumber(trap));
}

// What the handlers leave in lastTrappedKey; None while no trapped key
// waits to be acted on.
enum class TrappedKey : int {
  None = 0,
  F2 = 2,
  F7 = 7,
  PgUp = 8,
  PgDn = 9,
  F10 = 10,
  Up = 11,
  Left = 12,
  Right = 13,
  Down = 14,
};

}  // namespace common
