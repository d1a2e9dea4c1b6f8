#include "platform/terminal/password_prompt.hpp"

#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "platform/terminal/signal_guard.hpp"

namespace platform::terminal {
namespace {

constexpr char kCtrlC = 3;
constexpr char kCtrlD = 4;
constexpr char kBackspace = 8;
constexpr char kLineFeed = '\n';
constexpr char kCarriageReturn = '\r';
constexpr char kEscape = 27;
constexpr char kDelete = 127;

// What the crash path of the signal guard writes: the rest of the prompt's
// line is left behind.
constexpr std::string_view kLineEnd = "\n";

// Echo, line editing and signal keys off for as long as it lives.
class QuietTerminal {
 public:
  explicit QuietTerminal(int fd) : fd_(fd) {
    if (tcgetattr(fd_, &saved_) != 0) return;
    quiet_ = saved_;
    quiet_.c_lflag &= ~static_cast<tcflag_t>(ECHO | ECHONL | ICANON | ISIG | IEXTEN);
    quiet_.c_iflag &= ~static_cast<tcflag_t>(IXON | ICRNL);
    quiet_.c_cc[VMIN] = 1;
    quiet_.c_cc[VTIME] = 0;
    active_ = tcsetattr(fd_, TCSAFLUSH, &quiet_) == 0;
  }
  ~QuietTerminal() {
    if (active_) tcsetattr(fd_, TCSAFLUSH, &saved_);
  }
  QuietTerminal(const QuietTerminal&) = delete;
  QuietTerminal& operator=(const QuietTerminal&) = delete;
  bool active() const { return active_; }
  const termios& saved() const { return saved_; }
  // Quiet again after a stop, during which the shell had the terminal.
  void reapply() const {
    if (active_) {
      tcsetattr(fd_, TCSANOW, &quiet_);
    }
  }

 private:
  int fd_;
  termios saved_{};
  termios quiet_{};
  bool active_ = false;
};

void writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(written));
  }
}

// One byte; 1 read, 0 end of input, -1 failure.
int readByte(int fd, char& c) {
  for (;;) {
    const ssize_t got = ::read(fd, &c, 1);
    if (got < 0 && errno == EINTR) continue;
    return got < 0 ? -1 : static_cast<int>(got);
  }
}

// Waits until a byte can be read or a signal came. The signal that asks
// the tool to end, or 0.
int waitForByte(int fd, SignalGuard& signals, const QuietTerminal& quiet) {
  for (;;) {
    if (signals.pending()) {
      const SignalEvents events = signals.take();
      if (events.terminate != 0) {
        return events.terminate;
      }
      if (events.continued) {
        quiet.reapply();
      }
    }
    std::array<pollfd, 2> fds{pollfd{fd, POLLIN, 0}, pollfd{signals.wakeFd(), POLLIN, 0}};
    if (::poll(fds.data(), fds.size(), -1) < 0 && errno != EINTR) {
      return 0;
    }
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      return 0;
    }
  }
}

// The guard is made before the terminal is quieted and goes after it is
// restored, so that no signal finds the terminal quiet and unguarded.
PasswordStatus readMasked(std::string_view prompt, SecretText& out, int inFd, int promptFd,
                          int& endingSignal) {
  SignalGuard signals(inFd);
  const QuietTerminal quiet(inFd);
  if (!quiet.active()) return PasswordStatus::Failed;
  signals.setRestore(kLineEnd, &quiet.saved());
  writeAll(promptFd, prompt);
  MaskedLineEditor editor(out);
  std::string echo;
  for (;;) {
    endingSignal = waitForByte(inFd, signals, quiet);
    if (endingSignal != 0) {
      out.clear();
      return PasswordStatus::Cancelled;
    }
    char c = 0;
    const int got = readByte(inFd, c);
    if (got <= 0) {
      writeAll(promptFd, "\n");
      out.clear();
      return got == 0 ? PasswordStatus::EndOfInput : PasswordStatus::Failed;
    }
    echo.clear();
    const auto step = editor.feed(c, echo);
    c = 0;
    writeAll(promptFd, echo);
    switch (step) {
      case MaskedLineEditor::Step::Continue:
        break;
      case MaskedLineEditor::Step::Done:
        writeAll(promptFd, "\n");
        return PasswordStatus::Ok;
      case MaskedLineEditor::Step::Cancelled:
        writeAll(promptFd, "\n");
        out.clear();
        return PasswordStatus::Cancelled;
      case MaskedLineEditor::Step::TooLong:
        writeAll(promptFd, "\n");
        out.clear();
        return PasswordStatus::TooLong;
    }
  }
}

PasswordStatus readLine(SecretText& out, int inFd) {
  bool anything = false;
  for (;;) {
    char c = 0;
    const int got = readByte(inFd, c);
    if (got < 0) {
      out.clear();
      return PasswordStatus::Failed;
    }
    if (got == 0) {
      if (anything) return PasswordStatus::Ok;  // a last line without its line end
      return PasswordStatus::EndOfInput;
    }
    anything = true;
    if (c == kLineFeed) break;
    if (!out.push(c)) {
      out.clear();
      return PasswordStatus::TooLong;
    }
    c = 0;
  }
  if (!out.empty() && out.view().back() == kCarriageReturn) out.popBack();
  return PasswordStatus::Ok;
}

}  // namespace

SecretText::~SecretText() {
  clear();
}

SecretText::SecretText(SecretText&& other) noexcept : bytes_(other.bytes_), size_(other.size_) {
  other.clear();
}

SecretText& SecretText::operator=(SecretText&& other) noexcept {
  if (this != &other) {
    bytes_ = other.bytes_;
    size_ = other.size_;
    other.clear();
  }
  return *this;
}

bool SecretText::push(char c) {
  if (size_ >= kCapacity) return false;
  bytes_[size_++] = c;
  return true;
}

void SecretText::popBack() {
  if (size_ == 0) return;
  bytes_[--size_] = '\0';
}

void SecretText::clear() {
  // Through a volatile pointer, so the stores are not dropped as dead.
  volatile char* bytes = bytes_.data();
  for (std::size_t i = 0; i < kCapacity; ++i) bytes[i] = '\0';
  size_ = 0;
}

MaskedLineEditor::Step MaskedLineEditor::feed(char c, std::string& echo) {
  switch (c) {
    case kCarriageReturn:
    case kLineFeed:
      return Step::Done;
    case kCtrlC:
    case kCtrlD:
    case kEscape:
      return Step::Cancelled;
    case kBackspace:
    case kDelete:
      if (!text_.empty()) {
        text_.popBack();
        echo += "\b \b";
      }
      return Step::Continue;
    default:
      break;
  }
  if (static_cast<unsigned char>(c) < ' ') return Step::Continue;
  if (!text_.push(c)) return Step::TooLong;
  echo += '*';
  return Step::Continue;
}

bool isTerminal(int fd) {
  return ::isatty(fd) == 1;
}

PasswordStatus readPassword(std::string_view prompt, SecretText& out, int inFd, int promptFd) {
  out.clear();
  if (!isTerminal(inFd)) {
    return readLine(out, inFd);
  }
  int endingSignal = 0;
  const PasswordStatus status = readMasked(prompt, out, inFd, promptFd, endingSignal);
  if (endingSignal != 0) {
    // The terminal is restored and the handlers are gone: end as the signal
    // would have ended the tool, so that the shell sees it.
    writeAll(promptFd, kLineEnd);
    raiseWithDefaultAction(endingSignal);
  }
  return status;
}

}  // namespace platform::terminal
