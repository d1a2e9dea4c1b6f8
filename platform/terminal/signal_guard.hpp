// The signals of the terminal back end, while one is alive:
// - SIGWINCH and SIGCONT ask for a repaint (through a pipe that wakes the
//   input wait);
// - SIGTSTP restores the terminal, stops, and asks for the set-up again;
// - SIGTERM, SIGHUP, SIGINT and SIGQUIT ask the program to end: the back
//   end unwinds, restores the terminal and re-raises the signal. Should the
//   program not call into the platform for kGrace_s seconds, or a second
//   such signal come, the crash path below runs and the signal is raised;
// - SIGSEGV, SIGBUS, SIGFPE, SIGILL and SIGABRT run the crash path and
//   re-raise with the default action;
// - SIGPIPE is caught (writes to a printer command that died fail with
//   EPIPE instead of killing the program).
// The crash path writes one fixed reset string, sets the saved terminal
// attributes again and kills the process group of a printer command that
// is running: only write(), tcsetattr() and kill(), which are safe in a
// signal handler.
#pragma once

#include <termios.h>

#include <string_view>

namespace platform::terminal {

struct SignalEvents {
  bool resized = false;
  bool continued = false;
  int terminate = 0;  // the signal that asks the program to end, or 0
};

class SignalGuard {
 public:
  static constexpr unsigned kGrace_s = 2;

  // Pre: no other SignalGuard is alive.
  explicit SignalGuard(int terminalFd);
  ~SignalGuard();
  SignalGuard(const SignalGuard&) = delete;
  SignalGuard& operator=(const SignalGuard&) = delete;

  // Readable while events are pending.
  int wakeFd() const { return wakeRead_; }
  // Whether an event is pending, without taking it (cheap: no system call).
  bool pending() const;
  // Takes the pending events.
  SignalEvents take();
  // The program is ending on its own now: no forced exit.
  void cancelForcedExit();

  // What the crash path writes and the terminal attributes it sets again;
  // kept up to date by TerminalModes. `saved` null: leave them alone.
  void setRestore(std::string_view undoBytes, const termios* saved);
  // The process group the crash path kills (a printer command that is
  // running); 0 for none.
  void setChildGroup(int group);

 private:
  int wakeRead_ = -1;
  int wakeWrite_ = -1;
};

// Re-raises `signal` with its default action (after the terminal has been
// restored on the ordinary path).
[[noreturn]] void raiseWithDefaultAction(int signal);

}  // namespace platform::terminal
