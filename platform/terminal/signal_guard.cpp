#include "platform/terminal/signal_guard.hpp"

#include <fcntl.h>
#include <sys/types.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace platform::terminal {
namespace {

constexpr std::size_t kMaxUndo_bytes = 256;

// What the handlers need. A signal handler can reach nothing but static
// data, so this is the one piece of process-wide state of the back end;
// only SignalGuard writes it.
struct HandlerState {
  int terminalFd = -1;
  int wakeWrite = -1;
  termios saved{};
  volatile sig_atomic_t haveSaved = 0;
  std::array<char, kMaxUndo_bytes> undo{};
  volatile sig_atomic_t undoLength = 0;
  volatile sig_atomic_t resized = 0;
  volatile sig_atomic_t continued = 0;
  volatile sig_atomic_t terminate = 0;
  volatile sig_atomic_t terminateTaken = 0;  // take() has reported it
  volatile sig_atomic_t installed = 0;
  volatile sig_atomic_t childGroup = 0;  // a process group to kill, or 0
};
HandlerState state;

constexpr std::array kRepaintSignals{SIGWINCH, SIGCONT};
constexpr std::array kTerminationSignals{SIGTERM, SIGHUP, SIGINT, SIGQUIT};
constexpr std::array kFatalSignals{SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr std::array kOtherSignals{SIGTSTP, SIGALRM, SIGPIPE};
constexpr std::size_t kHandled = kRepaintSignals.size() + kTerminationSignals.size() +
                                 kFatalSignals.size() + kOtherSignals.size();

struct Previous {
  int signal = 0;
  struct sigaction action {};
};
std::array<Previous, kHandled> previous;

void wake() {
  const char byte = 1;
  if (state.wakeWrite >= 0) {
    [[maybe_unused]] const ssize_t ignored = ::write(state.wakeWrite, &byte, 1);
  }
}

// The crash path: async-signal-safe calls only.
void endChildGroup() {
  if (state.childGroup > 0) {
    ::kill(-static_cast<pid_t>(state.childGroup), SIGKILL);
  }
}

void restoreTerminal() {
  if (state.terminalFd < 0) return;
  const auto length = static_cast<std::size_t>(state.undoLength);
  std::size_t done = 0;
  while (done < length) {
    const ssize_t written = ::write(state.terminalFd, state.undo.data() + done, length - done);
    if (written <= 0 && errno != EINTR) break;
    if (written > 0) done += static_cast<std::size_t>(written);
  }
  if (state.haveSaved != 0) ::tcsetattr(state.terminalFd, TCSANOW, &state.saved);
}

void setDefault(int signal) {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  ::sigaction(signal, &action, nullptr);
}

void unblock(int signal) {
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signal);
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

[[noreturn]] void forceExit(int signal) {
  endChildGroup();
  restoreTerminal();
  setDefault(signal);
  unblock(signal);
  ::raise(signal);
  ::_exit(128 + signal);  // not reached
}

void onRepaint(int signal) {
  const int savedErrno = errno;
  if (signal == SIGWINCH) state.resized = 1;
  if (signal == SIGCONT) state.continued = 1;
  wake();
  errno = savedErrno;
}

void onTermination(int signal) {
  const int savedErrno = errno;
  if (state.terminate != 0) forceExit(signal);
  state.terminate = signal;
  ::alarm(SignalGuard::kGrace_s);
  wake();
  errno = savedErrno;
}

void onGraceOver(int) {
  if (state.terminate != 0) forceExit(state.terminate);
}

void onFatal(int signal) {
  // SA_RESETHAND has put the default action back; the signal is raised
  // again when the handler returns (a fault repeats on its own).
  endChildGroup();
  restoreTerminal();
  ::raise(signal);
}

void onStop(int) {
  const int savedErrno = errno;
  restoreTerminal();
  struct sigaction ours {};
  ::sigaction(SIGTSTP, nullptr, &ours);
  setDefault(SIGTSTP);
  unblock(SIGTSTP);
  ::raise(SIGTSTP);  // stops here until SIGCONT
  ::sigaction(SIGTSTP, &ours, nullptr);
  state.continued = 1;
  wake();
  errno = savedErrno;
}

void onPipe(int) {}

void install(std::size_t& slot, int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = flags;
  previous[slot].signal = signal;
  ::sigaction(signal, &action, &previous[slot].action);
  ++slot;
}

}  // namespace

SignalGuard::SignalGuard(int terminalFd) {
  if (state.installed != 0) throw std::logic_error("SignalGuard: one at a time");
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
    throw std::system_error(errno, std::generic_category(), "pipe");
  }
  wakeRead_ = fds[0];
  wakeWrite_ = fds[1];
  state.terminalFd = terminalFd;
  state.wakeWrite = wakeWrite_;
  state.resized = 0;
  state.continued = 0;
  state.terminate = 0;
  state.terminateTaken = 0;
  state.undoLength = 0;
  state.haveSaved = 0;
  state.childGroup = 0;
  state.installed = 1;

  std::size_t slot = 0;
  for (const int signal : kRepaintSignals) install(slot, signal, onRepaint, SA_RESTART);
  for (const int signal : kTerminationSignals) install(slot, signal, onTermination, SA_RESTART);
  for (const int signal : kFatalSignals) install(slot, signal, onFatal, SA_RESETHAND);
  install(slot, SIGTSTP, onStop, SA_RESTART);
  install(slot, SIGALRM, onGraceOver, SA_RESTART);
  install(slot, SIGPIPE, onPipe, SA_RESTART);
}

SignalGuard::~SignalGuard() {
  for (const Previous& entry : previous) {
    if (entry.signal != 0) ::sigaction(entry.signal, &entry.action, nullptr);
  }
  ::alarm(0);
  state.installed = 0;
  state.wakeWrite = -1;
  state.terminalFd = -1;
  state.undoLength = 0;
  state.haveSaved = 0;
  ::close(wakeRead_);
  ::close(wakeWrite_);
}

bool SignalGuard::pending() const {
  return state.resized != 0 || state.continued != 0 ||
         (state.terminate != 0 && state.terminateTaken == 0);
}

SignalEvents SignalGuard::take() {
  std::array<char, 64> drain{};
  while (::read(wakeRead_, drain.data(), drain.size()) > 0) {
  }
  SignalEvents events;
  events.resized = state.resized != 0;
  events.continued = state.continued != 0;
  events.terminate = state.terminate;
  state.resized = 0;
  state.continued = 0;
  // `terminate` stays set: a second signal forces the exit.
  if (events.terminate != 0) state.terminateTaken = 1;
  return events;
}

void SignalGuard::cancelForcedExit() {
  ::alarm(0);
}

void SignalGuard::setRestore(std::string_view undoBytes, const termios* saved) {
  state.undoLength = 0;  // a signal meanwhile writes nothing half-copied
  const std::size_t length = std::min(undoBytes.size(), kMaxUndo_bytes);
  std::memcpy(state.undo.data(), undoBytes.data(), length);
  if (saved != nullptr) {
    state.haveSaved = 0;
    state.saved = *saved;
    state.haveSaved = 1;
  } else {
    state.haveSaved = 0;
  }
  state.undoLength = static_cast<sig_atomic_t>(length);
}

void SignalGuard::setChildGroup(int group) {
  state.childGroup = group;
}

void raiseWithDefaultAction(int signal) {
  setDefault(signal);
  unblock(signal);
  ::raise(signal);
  std::_Exit(128 + signal);
}

}  // namespace platform::terminal
