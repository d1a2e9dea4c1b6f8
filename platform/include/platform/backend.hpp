// What the emulated PC needs from the machine it runs on. Two back ends:
// the real terminal (platform/terminal) and the headless test back end
// (platform/headless).
#pragma once

#include <chrono>
#include <optional>
#include <span>
#include <vector>

#include "platform/clock.hpp"
#include "platform/frame.hpp"
#include "platform/host/write_faults.hpp"
#include "platform/key_event.hpp"
#include "platform/printer.hpp"

namespace platform {

// A local date and time as the system clock shows it.
struct CivilTime {
  int year = 1990;
  int month = 1;  // 1-12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  friend bool operator==(const CivilTime&, const CivilTime&) = default;
};

struct LockState {
  std::optional<bool> numLock;  // unknown when the back end cannot read it
  std::optional<bool> capsLock;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Brings the display up to date with the frame (only the differences).
  virtual void present(const Frame& frame) = 0;

  // Appends the key events that arrive until `deadline` (at least the ones
  // already waiting; returns early once some have arrived). A deadline of
  // TimePoint::max() is none: the wait lasts until keys arrive, however
  // long that is (signals are handled meanwhile). `wantKey` says
  // that the program is asking for a key with nothing in the keyboard
  // buffer: the headless back end hands out its next scripted key only then
  // and throws OutOfKeys when the script is used up; otherwise it lets the
  // virtual clock run to the deadline.
  virtual void readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) = 0;

  // Waits while a print job is on its way: until one of `ready` is ready,
  // keys arrive (appended to `out`, as readKeys does without asking for a
  // key) or `deadline` passes. Signals are handled meanwhile as in readKeys.
  virtual void waitForHost(std::span<const HostReadiness> ready, TimePoint deadline,
                           std::vector<KeyEvent>& out) = 0;

  virtual TimePoint now() = 0;        // for pauses and timers
  virtual CivilTime wallClock() = 0;  // local time, for DATE$ and TIME$

  virtual void beep() = 0;
  // Told when the program starts a timed pause (SLEEP); the pause itself is
  // done with readKeys. The headless back end records it.
  virtual void notePause(std::chrono::milliseconds duration) { (void)duration; }
  virtual LockState lockState() { return {}; }
  virtual bool enhancedKeyboard() { return true; }

  // The printer device; the terminal back end uses openHostPrinter.
  virtual PrinterOpen openPrinter(const Settings& settings) { return openHostPrinter(settings); }

  // The failures a test has planned for the Pc's file writes; none in a
  // real run.
  virtual host::WriteFaults* writeFaults() { return nullptr; }
};

}  // namespace platform
