// The inside of the Pc: the pieces of the emulated machine and the event
// servicing that ties them to the back end.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "error_reporter.hpp"
#include "keyboard.hpp"
#include "periodic_timer.hpp"
#include "platform/backend.hpp"
#include "platform/dos_path.hpp"
#include "platform/graphics_screen.hpp"
#include "platform/pc.hpp"
#include "platform/settings.hpp"
#include "platform/text_screen.hpp"
#include "record_channels.hpp"
#include "text_observers.hpp"

namespace platform {

// The end of a wait that nothing but an arrival ends: a key, a signal the
// back end handles, the end of a printer command. The timer, when it is
// on, ends a wait earlier (wakeUpBy).
inline constexpr TimePoint kNoDeadline = TimePoint::max();
// The screen is brought up to date at least this often while the program
// works without waiting.
inline constexpr std::chrono::milliseconds kPresentInterval_ms{40};
// How long a print job may take from its hand-over to its end; when the
// program is unwinding (it ends while a report was still open) the report
// gets only this short time.
inline constexpr std::chrono::milliseconds kPrintJobLimit_ms{30000};
inline constexpr std::chrono::milliseconds kAbandonedJobLimit_ms{1000};
// A printer that takes longer than this gets the notice on row 24.
inline constexpr std::chrono::milliseconds kPrinterNoticeDelay_ms{500};

struct Pc::State {
  State(Pc& pc, Backend& machine, Settings initialSettings);

  Backend& backend;
  const Settings settings;
  const DosPathMapper paths{settings};
  TextScreen text;
  GraphicsScreen graphics;
  TextObservers textObservers{graphics};
  int screenMode = 0;
  Keyboard keyboard;
  // Keys read from the back end that have not been matched yet, and traps
  // whose keys arrived while another handler ran.
  std::deque<KeyEvent> arrivals;
  std::deque<int> pendingTraps;
  PeriodicTimer timer;
  bool inHandler = false;
  // Counts the key trap handlers run, so that inkey() can tell whether one
  // ran during its call.
  std::uint64_t keyHandlersRun = 0;
  // Set when a key trap's handler has run: the keys that came after it wait
  // until the program polls the keyboard again (inkey, idle), so that each
  // trapped key reaches the loop that polls it (the traps leave one-slot
  // mailboxes, which a second key would overwrite before the loop saw the
  // first).
  bool keyTrapHeld = false;
  TimePoint lastPresent{};  // the last present, or the end of the last wait
  ErrorReporter errors;
  RecordChannels channels;

  // The events due at a call into the platform: keys that arrived (trap
  // handlers run at once, other keys join the buffer), the timer, and the
  // periodic present. Inside a handler nothing is serviced; no handler runs
  // inside another.
  void service();
  // Reads what the back end has until `deadline`, then services it (inside
  // a handler: the ordinary keys join the buffer, trapped ones wait).
  void waitForEvents(TimePoint deadline, bool wantKey);
  // The end of a wait that lasts at most until `limit`: earlier when the
  // timer is due sooner (and can run, which it cannot inside a handler).
  TimePoint wakeUpBy(TimePoint limit) const;
  void present(bool cursorVisible);
  // Runs `operation` (0 or a DOS error number) until it is done or the
  // error trap answers Next (false); Retry runs it again.
  bool retryUntilDone(const std::function<int()>& operation);
  // Waits for a print job that has its text to end (printer_wait.cpp):
  // 0, or the DOS error of its failure; 25 or 57 when it was given up at
  // its time limit or by Ctrl-C. `unwinding`: the program is ending, the
  // job gets a short limit and no notice.
  int waitForPrintJob(PrinterJob& job, bool unwinding);

 private:
  bool takeCtrlC();
  void readKeys(TimePoint deadline, bool wantKey);
  void dispatchArrivals();
  void runPendingTraps();
  void runDueTimer();
  void runHandler(const std::function<void()>& handler);
};

// An extended key as INKEY$ returns it: code 0, then the scan code.
std::string inkeyText(const KeyEvent& key);

}  // namespace platform
