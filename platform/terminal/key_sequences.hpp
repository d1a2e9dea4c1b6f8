// The one normalisation table for the key sequences of the terminal
// families we meet (xterm and VTE, kitty, tmux and screen, rxvt, the Linux
// console): every variant a terminal sends for a key maps to the same named
// key and modifiers, which platform::keyFor turns into the PC key.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/key_event.hpp"

namespace platform::terminal {

// How a key sequence starts.
enum class Introducer {
  Csi,           // ESC [
  Ss3,           // ESC O
  LinuxConsole,  // ESC [ [ (the Linux console's F1-F5)
};

// A key named by a sequence, with the modifiers the form itself carries
// (rxvt sends Shift and Ctrl arrows as their own finals).
struct SequenceKey {
  NamedKey key = NamedKey::Enter;
  KeyModifiers implied{};
};

// The key of a sequence `introducer` `number` `final`: `number` is the
// first parameter of the "~" forms; letter forms are looked up with 1,
// whether or not the terminal sent the 1.
std::optional<SequenceKey> findSequenceKey(Introducer introducer, int number, char final);

// rxvt ends a "~" form with "$" for Shift, "^" for Ctrl and "@" for both.
// Returns the modifiers of such a final ("~" has none), nullopt for any
// other byte.
std::optional<KeyModifiers> tildeFinalModifiers(char final);

// The modifier parameter of xterm and the kitty protocol: 1 plus a bit
// mask (1 Shift, 2 Alt, 4 Ctrl, 64 CAPS Lock, 128 NUM Lock).
struct ModifierParameter {
  KeyModifiers modifiers{};
  bool capsLock = false;
  bool numLock = false;
};
ModifierParameter decodeModifierParameter(int parameter);

// A key of the kitty protocol's "CSI code u" form (and of xterm's
// "CSI 27 ; m ; code ~"): a named key, or a key of the numeric pad that
// gives a character. Ordinary text keys are not in the table.
struct CodeKey {
  std::optional<NamedKey> key;  // set for a named key
  std::uint8_t character = 0;   // otherwise the character it types
  std::uint8_t scanCode = 0;    // and its PC scan code
  bool numericPad = false;      // the key is on the numeric pad
};
std::optional<CodeKey> findCodeKey(int code);

// Key numbers of the kitty protocol for keys that type nothing on their own
// (Shift, Ctrl, the lock keys, media keys ...): they are not keys of the PC.
bool isKittyModifierOrSpecialKey(int code);

// The numeric pad in application mode (SS3 j .. y, SS3 M).
std::optional<CodeKey> findApplicationKeypadKey(char final);

}  // namespace platform::terminal
