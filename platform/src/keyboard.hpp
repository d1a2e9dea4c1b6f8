// The emulated keyboard: the keyboard buffer and the 25 key traps with their
// handlers, the matching of arriving keys against the traps, and the
// keyboard-flag byte of the BIOS data area. It does no I/O and runs no
// handler itself; the Pc decides when handlers run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

#include "platform/backend.hpp"
#include "platform/key_event.hpp"

namespace platform {

class Keyboard {
 public:
  static constexpr int kTrapCount = 25;
  static constexpr int kFirstFunctionTrap = 1;  // F1..F10
  static constexpr int kLastFunctionTrap = 10;
  static constexpr int kFirstCursorTrap = 11;  // Up, Left, Right, Down
  static constexpr int kLastCursorTrap = 14;
  static constexpr int kFirstUserTrap = 15;
  static constexpr int kLastUserTrap = 25;
  // Type-ahead beyond this is refused (the PC beeps).
  static constexpr std::size_t kBufferLimit = 4096;

  static bool validTrap(int trap) { return trap >= 1 && trap <= kTrapCount; }

  enum class Arrival { Buffered, Trapped, Refused };
  struct ArrivalResult {
    Arrival kind = Arrival::Buffered;
    int trap = 0;  // the trap that caught the key
  };

  // Traps outside 1-25 are ignored (the Pc reports them).
  void keyOn(int trap);
  void keyOff(int trap);
  void defineUserKey(int trap, std::uint8_t flags, std::uint8_t scanCode);
  void setHandler(int trap, std::function<void()> handler);
  // A copy, so that a handler that replaces its own trap's handler keeps
  // running safely.
  std::function<void()> handler(int trap) const;
  bool isOn(int trap) const;

  // A key arrived: an enabled trap that matches takes it, else it joins the
  // keyboard buffer. `reported` is what the back end can tell of the lock
  // keys beside the key event itself.
  ArrivalResult arrive(const KeyEvent& key, const LockState& reported);

  std::optional<KeyEvent> nextKey();
  bool empty() const { return buffer_.empty(); }
  // Whether a key of this character waits in the buffer (Ctrl-C during a
  // wait that reads no keys).
  bool holdsCharacter(std::uint8_t character) const;

  // The byte at 0040:0017: NUM Lock and CAPS Lock as known (the back end,
  // else the last key that told), else as the enabled cursor-key traps ask
  // (NUM Lock on, CAPS Lock off while none is enabled). Shift, Ctrl and Alt
  // are never held between keys here.
  std::uint8_t flagsByte(const LockState& reported) const;

 private:
  struct Trap {
    bool on = false;
    bool defined = false;  // user keys: a flag byte and scan code were given
    std::uint8_t flags = 0;
    std::uint8_t scanCode = 0;
    std::function<void()> handler;
  };

  // The lock and pad state of a key, each either known or to be assumed.
  struct KeyState {
    std::uint8_t modifierBits = 0;  // Shift, Ctrl, Alt as flag bits
    std::optional<bool> numLock;
    std::optional<bool> capsLock;
    std::optional<bool> dedicatedPad;
  };

  Trap& trapAt(int trap) { return traps_[static_cast<std::size_t>(trap - 1)]; }
  const Trap& trapAt(int trap) const { return traps_[static_cast<std::size_t>(trap - 1)]; }
  std::optional<int> matchingTrap(const KeyEvent& key, const KeyState& state) const;
  static bool userKeyMatches(const Trap& trap, std::uint8_t physicalScan, const KeyState& state);
  KeyState stateOf(const KeyEvent& key, const LockState& reported) const;
  // The first enabled user trap on a cursor-pad key: what the program set
  // the arrow keys up for.
  const Trap* cursorKeyTrap() const;

  std::array<Trap, kTrapCount> traps_{};
  std::deque<KeyEvent> buffer_;
  LockState lastKeyLocks_{};  // lock states the last key events told
};

}  // namespace platform
