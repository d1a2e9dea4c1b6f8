// The real back end: the emulated PC in a Linux terminal. It puts the
// terminal into raw mode without signal keys and into the alternate
// screen, asks once what the terminal can do, presents frames through the
// Display in one write each, decodes keys, repaints on SIGWINCH and
// SIGCONT, and undoes every change on the way out.
#pragma once

#include <unistd.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/terminal/capabilities.hpp"
#include "platform/terminal/display.hpp"
#include "platform/terminal/input_decoder.hpp"
#include "platform/terminal/signal_guard.hpp"
#include "platform/terminal/terminal_modes.hpp"

namespace platform::terminal {

// A signal asked the program to end (SIGTERM, SIGHUP ...), or the terminal
// went away. Unwinds to main like ProgramEnd, which restores the terminal
// and raises the signal again.
struct TerminationRequest {
  int signal = 0;
};

struct TerminalOptions {
  int inFd = STDIN_FILENO;
  int outFd = STDOUT_FILENO;
  TerminalEnvironment environment;
  // The program before this one handed over in the alternate screen; it
  // keeps showing until this program draws.
  bool screenInherited = false;
};

class TerminalBackend : public Backend {
 public:
  // The longest wait for the replies to the start-up query.
  static constexpr std::chrono::milliseconds kQueryTimeout{100};
  // The longest wait for the cursor-position reply that ends a drain.
  static constexpr std::chrono::milliseconds kDrainTimeout{200};

  explicit TerminalBackend(const TerminalOptions& options);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const Frame& frame) override;
  void readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) override;
  void waitForHost(std::span<const HostReadiness> ready, TimePoint deadline,
                   std::vector<KeyEvent>& out) override;
  // The host printer; a command's process group is also ended on the crash
  // path.
  PrinterOpen openPrinter(const Settings& settings) override;
  TimePoint now() override;
  CivilTime wallClock() override;
  void beep() override;
  LockState lockState() override;

  const Capabilities& capabilities() const { return capabilities_; }

  // The program ended: takes in the terminal's replies still on their way,
  // restores the terminal (cooked mode, cursor shown, main screen) and
  // writes the last screen there.
  void finish(const TextScreen& lastScreen);
  // Another program follows: takes in the replies still on their way and
  // undoes every change except the alternate screen and the hidden cursor,
  // so that the screen stays until the next program draws.
  void handOver();
  // Undoes what handOver kept (the next program could not be started).
  void restoreAll();

 private:
  class TtySource;
  class WatchScope;
  struct LastFrame {
    const TextScreen* text = nullptr;
    const GraphicsScreen* graphics = nullptr;
    bool cursorVisible = false;
  };

  void queryTerminal(const TerminalEnvironment& environment);
  void drainReplies();
  void handleSignals(bool mayUnwind);
  // A look for keys now would find nothing that the last look did not.
  bool nothingNew(TimePoint deadline) const;
  // Reads until keys arrive, `deadline` passes or a watched descriptor of
  // the host is ready, handling the signals that come meanwhile.
  void waitForInput(TimePoint deadline, std::vector<KeyEvent>& out);
  // Appends the keys the program may have now; true when there were any.
  bool passKeys(const std::vector<KeyEvent>& keys, std::vector<KeyEvent>& out);
  void repaint();
  TerminalSize size() const { return TerminalSize{window_.columns, window_.rows}; }

  int inFd_;
  int outFd_;
  SignalGuard signals_;
  TerminalModes modes_;
  std::unique_ptr<TtySource> source_;
  InputDecoder decoder_;
  StartupReplies replies_;
  Capabilities capabilities_;
  WindowMetrics window_;
  std::optional<Display> display_;
  std::vector<KeyEvent> typedDuringStart_;
  LastFrame last_;
  bool waitingForFirstDrawing_ = false;
  LockState kittyLocks_;  // as the latest kitty protocol event told
};

}  // namespace platform::terminal
