// What the terminal sends back to the back end's own queries. The input
// decoder takes these out of the key stream; the back end reads them to
// learn what the terminal can do.
#pragma once

#include <vector>

namespace platform::terminal {

struct TerminalReply {
  enum class Kind {
    PrimaryAttributes,   // DA1: CSI ? p1 ; p2 ... c
    KittyKeyboardFlags,  // CSI ? flags u
    KittyGraphics,       // APC G ... ; OK ST (or an error message)
    CellSize,            // CSI 6 ; height_px ; width_px t
    CursorPosition,      // CSI row ; column R, only while one is expected
  };
  Kind kind = Kind::PrimaryAttributes;
  // DA1: its parameters; kitty keyboard: { flags }; cell size:
  // { height_px, width_px }; cursor position: { row, column }.
  std::vector<int> values;
  bool ok = false;  // kitty graphics: the terminal answered "OK"

  friend bool operator==(const TerminalReply&, const TerminalReply&) = default;
};

}  // namespace platform::terminal
