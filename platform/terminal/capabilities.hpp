// What the terminal can do, computed in one place from explicit inputs:
// environment values, the replies to the start-up query and the window
// size. No I/O, so every case can be tested without a terminal.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/settings.hpp"
#include "platform/terminal/terminal_reply.hpp"

namespace platform::terminal {

// The environment values that matter.
struct TerminalEnvironment {
  std::string term;                                       // TERM
  std::string colorTerm;                                  // COLORTERM
  GraphicsMethod graphicsSetting = GraphicsMethod::Auto;  // NUMOLOG_GRAPHICS
};

// What the start-up query brought back, each reply when it came.
struct StartupReplies {
  std::optional<std::vector<int>> primaryAttributes;  // DA1 parameters
  std::optional<int> kittyKeyboardFlags;
  std::optional<bool> kittyGraphicsOk;
  std::optional<std::vector<int>> cellSize;  // height_px, width_px

  // Files a reply where it belongs; other replies are ignored.
  void take(const TerminalReply& reply);
  // The DA1 reply closes the query: every terminal answers it, and answers
  // in order, so nothing more is coming.
  bool complete() const { return primaryAttributes.has_value(); }
};

// The window as TIOCGWINSZ gives it; the pixel fields are 0 where the
// terminal does not fill them in.
struct WindowMetrics {
  int columns = 80;
  int rows = 25;
  int width_px = 0;
  int height_px = 0;
};

struct Capabilities {
  bool trueColor = false;
  GraphicsMethod graphics = GraphicsMethod::Text;  // Sixel, Kitty or Text
  int cellWidth_px = 0;
  int cellHeight_px = 0;
  bool kittyKeyboard = false;  // the keyboard protocol can be switched on
  bool linuxConsole = false;   // lock state by ioctl
};

// The cell size used when neither the terminal nor the window tells it.
inline constexpr int kDefaultCellWidth_px = 8;
inline constexpr int kDefaultCellHeight_px = 16;

Capabilities computeCapabilities(const TerminalEnvironment& environment,
                                 const StartupReplies& replies, const WindowMetrics& window);

// Whether the terminal can show the programs, which draw by positioning
// the cursor. TERM=dumb cannot. For any other type the terminfo entry
// decides where one was found (`cursorAddress`: it has cursor_address); a
// type without an entry, or no TERM at all, is taken to be a terminal that
// speaks the VT sequences, as nearly every terminal today does.
bool positionsCursor(std::string_view term, std::optional<bool> cursorAddress);

// COLORTERM announces 24-bit colour.
bool announcesTrueColor(std::string_view colorTerm);

// The Linux virtual console (TERM linux) does not understand the string
// queries; they would show as text there.
bool isLinuxConsole(std::string_view term);

// The bytes of the start-up query: the kitty keyboard flags, the kitty
// graphics test (unless the setting rules kitty graphics out), the cell
// size in pixels, and DA1 last as the fence.
std::string startupQuery(const TerminalEnvironment& environment);

}  // namespace platform::terminal
