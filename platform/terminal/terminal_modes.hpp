// Every change the back end makes to the terminal, recorded with its
// inverse and undone newest first: raw mode, the alternate screen, the
// hidden cursor, the attributes, the kitty keyboard flags. The crash path
// of SignalGuard always holds the current undo bytes.
#pragma once

#include <termios.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal/signal_guard.hpp"

namespace platform::terminal {

enum class TerminalChange { RawMode, AlternateScreen, HiddenCursor, Attributes, KittyKeyboard };

class TerminalModes {
 public:
  // Saves the terminal attributes of `inFd`; throws std::system_error when
  // it is no terminal.
  TerminalModes(int inFd, int outFd, SignalGuard& signals);
  ~TerminalModes();  // undoes what is still in force
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  // Raw input without signal keys (Ctrl-C is the byte 3), no echo, no
  // output processing.
  void enterRawMode();
  // Writes `set` now and records `undo`.
  void change(TerminalChange what, std::string set, std::string undo);
  // Records a change that is in force already (the alternate screen that
  // the program before this one left) without writing `set` now.
  void adopt(TerminalChange what, std::string set, std::string undo);
  // Undoes every change that is not in `keep`, newest first, and forgets
  // it; `epilogue` is written after the undo bytes, before the terminal
  // attributes go back (so its line ends are taken as they are).
  void undo(std::initializer_list<TerminalChange> keep = {}, std::string_view epilogue = {});
  // After a stop: sets every recorded change again, oldest first.
  void reapply();
  bool has(TerminalChange what) const;

 private:
  struct Entry {
    TerminalChange what;
    std::string set;
    std::string undo;
  };
  void publish();

  int inFd_;
  int outFd_;
  SignalGuard& signals_;
  termios saved_{};
  termios raw_{};
  std::vector<Entry> entries_;
};

}  // namespace platform::terminal
