#include "platform/terminal/terminal_backend.hpp"

#include <poll.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <csignal>
#include <ctime>
#include <iterator>
#include <span>
#include <vector>

#include "platform/terminal/byte_source.hpp"
#include "platform/terminal/guarded_print_job.hpp"
#include "platform/terminal/last_screen.hpp"
#include "platform/terminal/linux_console.hpp"
#include "platform/terminal/tty_io.hpp"

namespace platform::terminal {
namespace {

constexpr const char* kEnterAlternateScreen = "\x1b[?1049h";
constexpr const char* kLeaveAlternateScreen = "\x1b[?1049l";
constexpr const char* kHideCursor = "\x1b[?25l";
constexpr const char* kShowCursor = "\x1b[?25h";
constexpr const char* kResetAttributes = "\x1b[0m";
// Push the kitty keyboard flags 1 (disambiguate), 8 (all keys as escape
// codes, with the lock state) and 16 (the text of the key); pop them.
constexpr const char* kPushKittyKeyboard = "\x1b[>25u";
constexpr const char* kPopKittyKeyboard = "\x1b[<u";
constexpr const char* kRequestCursorPosition = "\x1b[6n";
constexpr const char* kBell = "\a";
constexpr std::size_t kReadChunk_bytes = 4096;
constexpr std::uint8_t kCtrlC = 3;

bool showsNothing(const Frame& frame) {
  return frame.graphics.mode() == 0 && lastScreenText(frame.text, false).empty();
}

}  // namespace

// The terminal as a byte source: waits on the terminal, the signal pipe
// and the descriptors of the host it is told to watch together.
class TerminalBackend::TtySource : public ByteSource {
 public:
  TtySource(int fd, const SignalGuard& signals) : fd_(fd), signals_(signals) {}

  // The waits from now on also end when one of these is ready.
  void watch(std::span<const HostReadiness> ready) {
    watched_.clear();
    for (const HostReadiness& host : ready) {
      watched_.push_back(pollfd{host.fd, static_cast<short>(host.writable ? POLLOUT : POLLIN), 0});
    }
  }

  ByteRead read(TimePoint deadline) override {
    ByteRead result;
    if (signals_.pending()) {
      result.interrupted = true;
      return result;
    }
    if (lookedJustBefore(deadline, MonotonicClock::now())) return result;
    fds_.assign({pollfd{fd_, POLLIN, 0}, pollfd{signals_.wakeFd(), POLLIN, 0}});
    fds_.insert(fds_.end(), watched_.begin(), watched_.end());
    const int ready = ::poll(fds_.data(), fds_.size(), timeoutUntil(deadline));
    lastLook_ = MonotonicClock::now();
    if (ready < 0) {
      result.interrupted = signals_.pending();
      return result;
    }
    const std::span<const pollfd> fds(fds_);
    result.hostReady = std::any_of(fds.begin() + kWatchedFrom, fds.end(),
                                   [](const pollfd& host) { return host.revents != 0; });
    if ((fds[1].revents & POLLIN) != 0) result.interrupted = true;
    if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
      std::array<char, kReadChunk_bytes> buffer{};
      const ssize_t got = ::read(fd_, buffer.data(), buffer.size());
      if (got > 0) {
        result.bytes.assign(buffer.data(), static_cast<std::size_t>(got));
      } else if (got == 0 || (errno != EINTR && errno != EAGAIN)) {
        result.closed = true;
      }
    }
    return result;
  }

  TimePoint now() override { return MonotonicClock::now(); }

  // The platform looks for keys at every call; a look (a deadline already
  // passed) right after the last one would only find what that one found.
  bool lookedJustBefore(TimePoint deadline, TimePoint now) const {
    return deadline <= now && now - lastLook_ < kLookInterval;
  }

 private:
  // Milliseconds to the deadline, rounded up so that a wait never ends
  // just before it; -1 (no time limit) for a wait without a deadline.
  static int timeoutUntil(TimePoint deadline) {
    if (deadline == TimePoint::max()) {
      return kNoTimeLimit;
    }
    const auto left = deadline - MonotonicClock::now();
    if (left <= MonotonicClock::duration::zero()) return 0;
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return ms > INT_MAX ? INT_MAX : static_cast<int>(ms);
  }

  static constexpr std::chrono::milliseconds kLookInterval{1};
  static constexpr int kNoTimeLimit = -1;         // poll's timeout for "until ready"
  static constexpr std::size_t kWatchedFrom = 2;  // after the terminal and the signal pipe

  int fd_;
  const SignalGuard& signals_;
  TimePoint lastLook_{};
  std::vector<pollfd> watched_;
  std::vector<pollfd> fds_;  // of the latest poll
};

// Watches descriptors of the host for as long as it lives.
class TerminalBackend::WatchScope {
 public:
  WatchScope(TtySource& source, std::span<const HostReadiness> ready) : source_(source) {
    source_.watch(ready);
  }
  ~WatchScope() { source_.watch({}); }
  WatchScope(const WatchScope&) = delete;
  WatchScope& operator=(const WatchScope&) = delete;

 private:
  TtySource& source_;
};

TerminalBackend::TerminalBackend(const TerminalOptions& options)
    : inFd_(options.inFd),
      outFd_(options.outFd),
      signals_(options.outFd),
      modes_(options.inFd, options.outFd, signals_),
      source_(std::make_unique<TtySource>(options.inFd, signals_)) {
  modes_.enterRawMode();
  if (options.screenInherited) {
    modes_.adopt(TerminalChange::AlternateScreen, kEnterAlternateScreen, kLeaveAlternateScreen);
  } else {
    modes_.change(TerminalChange::AlternateScreen, kEnterAlternateScreen, kLeaveAlternateScreen);
  }
  modes_.change(TerminalChange::HiddenCursor, kHideCursor, kShowCursor);
  modes_.change(TerminalChange::Attributes, "", kResetAttributes);
  waitingForFirstDrawing_ = options.screenInherited;
  window_ = readWindowMetrics(outFd_);

  queryTerminal(options.environment);
  capabilities_ = computeCapabilities(options.environment, replies_, window_);
  if (capabilities_.kittyKeyboard) {
    modes_.change(TerminalChange::KittyKeyboard, kPushKittyKeyboard, kPopKittyKeyboard);
    decoder_.setKittyKeyboard(true);
  }
  display_.emplace(DisplayOptions{capabilities_.trueColor, capabilities_.graphics,
                                  capabilities_.cellWidth_px, capabilities_.cellHeight_px});
}

TerminalBackend::~TerminalBackend() = default;

void TerminalBackend::queryTerminal(const TerminalEnvironment& environment) {
  writeAll(outFd_, startupQuery(environment));
  const TimePoint deadline = MonotonicClock::now() + kQueryTimeout;
  while (!replies_.complete()) {
    handleSignals(true);
    DecodedInput decoded;
    const InputStop stop = readInput(*source_, decoder_, deadline, decoded);
    for (const TerminalReply& reply : decoded.replies) replies_.take(reply);
    // Keys typed meanwhile are kept for the program.
    typedDuringStart_.insert(typedDuringStart_.end(), decoded.keys.begin(), decoded.keys.end());
    if (decoded.locks) kittyLocks_ = *decoded.locks;
    if (stop == InputStop::Deadline || stop == InputStop::Closed) break;
  }
}

void TerminalBackend::drainReplies() {
  writeAll(outFd_, kRequestCursorPosition);
  decoder_.expectCursorPosition();
  const TimePoint deadline = MonotonicClock::now() + kDrainTimeout;
  while (true) {
    handleSignals(false);
    DecodedInput decoded;
    const InputStop stop = readInput(*source_, decoder_, deadline, decoded);
    for (const TerminalReply& reply : decoded.replies) {
      if (reply.kind == TerminalReply::Kind::CursorPosition) return;
    }
    if (stop == InputStop::Deadline || stop == InputStop::Closed) return;
  }
}

void TerminalBackend::handleSignals(bool mayUnwind) {
  if (!signals_.pending()) return;
  const SignalEvents events = signals_.take();
  if (events.terminate != 0 && mayUnwind) throw TerminationRequest{events.terminate};
  if (events.continued) {
    // The shell may have changed the terminal while we were stopped.
    modes_.reapply();
  }
  if (events.continued || events.resized) {
    window_ = readWindowMetrics(outFd_);
    if (display_) display_->invalidate();
    repaint();
  }
}

void TerminalBackend::repaint() {
  if (last_.text == nullptr || waitingForFirstDrawing_ || !display_) return;
  const Frame frame{*last_.text, *last_.graphics, last_.cursorVisible};
  writeAll(outFd_, display_->present(frame, size()));
}

void TerminalBackend::present(const Frame& frame) {
  handleSignals(true);
  last_ = LastFrame{&frame.text, &frame.graphics, frame.cursorVisible};
  if (waitingForFirstDrawing_) {
    if (showsNothing(frame)) return;
    waitingForFirstDrawing_ = false;
  }
  const std::string bytes = display_->present(frame, size());
  if (!bytes.empty()) writeAll(outFd_, bytes);
}

void TerminalBackend::readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) {
  if (!typedDuringStart_.empty()) {
    const std::vector<KeyEvent> typed = std::move(typedDuringStart_);
    typedDuringStart_.clear();
    if (passKeys(typed, out)) {
      return;
    }
  }
  if (!wantKey && nothingNew(deadline)) return;
  waitForInput(deadline, out);
}

void TerminalBackend::waitForHost(std::span<const HostReadiness> ready, TimePoint deadline,
                                  std::vector<KeyEvent>& out) {
  const WatchScope watching(*source_, ready);
  waitForInput(deadline, out);
}

void TerminalBackend::waitForInput(TimePoint deadline, std::vector<KeyEvent>& out) {
  while (true) {
    handleSignals(true);
    DecodedInput decoded;
    const InputStop stop = readInput(*source_, decoder_, deadline, decoded);
    // A resize that came with the keys decides how they are taken.
    handleSignals(true);
    // Replies that come after the start-up query gave up are dropped here.
    if (decoded.locks) kittyLocks_ = *decoded.locks;
    if (stop == InputStop::Closed) throw TerminationRequest{SIGHUP};
    if (passKeys(decoded.keys, out) || stop == InputStop::Deadline ||
        stop == InputStop::HostReady) {
      return;
    }
  }
}

// While the notice asks for a larger window, the program's screen is not
// shown and a key would act unseen: only Ctrl-C (which ends the program)
// gets through, and the others are dropped with a beep.
bool TerminalBackend::passKeys(const std::vector<KeyEvent>& keys, std::vector<KeyEvent>& out) {
  if (keys.empty()) {
    return false;
  }
  if (Display::fits(size())) {
    out.insert(out.end(), keys.begin(), keys.end());
    return true;
  }
  const std::size_t before = out.size();
  std::copy_if(keys.begin(), keys.end(), std::back_inserter(out),
               [](const KeyEvent& key) { return key.character == kCtrlC; });
  const std::size_t passed = out.size() - before;
  if (passed < keys.size()) {
    beep();
  }
  return passed > 0;
}

// What the loop of readKeys would find, without going round it: the
// platform calls at every step of a program, so this is the common case
// while a program works. One look at the clock.
bool TerminalBackend::nothingNew(TimePoint deadline) const {
  if (signals_.pending()) return false;
  const TimePoint now = MonotonicClock::now();
  const std::optional<TimePoint> decoderDue = decoder_.deadline();
  return source_->lookedJustBefore(deadline, now) && (!decoderDue || *decoderDue > now);
}

TimePoint TerminalBackend::now() {
  return MonotonicClock::now();
}

CivilTime TerminalBackend::wallClock() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  constexpr int kTmYearBase = 1900;
  return CivilTime{local.tm_year + kTmYearBase,
                   local.tm_mon + 1,
                   local.tm_mday,
                   local.tm_hour,
                   local.tm_min,
                   local.tm_sec};
}

void TerminalBackend::beep() {
  writeAll(outFd_, kBell);
}

PrinterOpen TerminalBackend::openPrinter(const Settings& settings) {
  PrinterOpen opened = openHostPrinter(settings);
  if (opened.job && opened.job->processGroup() > 0) {
    opened.job = std::make_unique<GuardedPrintJob>(std::move(opened.job), signals_);
  }
  return opened;
}

LockState TerminalBackend::lockState() {
  if (capabilities_.linuxConsole) {
    if (const auto console = readConsoleLockState(inFd_)) return *console;
  }
  return kittyLocks_;
}

void TerminalBackend::finish(const TextScreen& lastScreen) {
  signals_.cancelForcedExit();
  drainReplies();
  last_ = LastFrame{};
  modes_.undo({}, lastScreenText(lastScreen, capabilities_.trueColor));
}

void TerminalBackend::handOver() {
  signals_.cancelForcedExit();
  drainReplies();
  last_ = LastFrame{};
  modes_.undo({TerminalChange::AlternateScreen, TerminalChange::HiddenCursor});
}

void TerminalBackend::restoreAll() {
  modes_.undo();
}

}  // namespace platform::terminal
