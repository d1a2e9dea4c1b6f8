// The test back end: keys come from a script, time is virtual (pauses and
// timers take no real time), and everything the program does to the
// machine is recorded for the test to inspect.
#pragma once

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"
#include "platform/key_event.hpp"
#include "platform/pc.hpp"

namespace platform::headless {

struct Options {
  // Wall clock at the start of the run; it advances with the virtual clock.
  CivilTime wallClockStart{1990, 3, 15, 10, 20, 30};
  std::optional<bool> numLock;  // unknown by default: the assumption rule applies
  std::optional<bool> capsLock;
  bool enhancedKeyboard = true;
};

class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(Options options = {});

  // ---- The script: each key is handed out when the program asks for one.
  HeadlessBackend& type(std::string_view text);  // one key per character; "\r" is Enter
  HeadlessBackend& press(NamedKey key, int times = 1, KeyModifiers modifiers = {});
  HeadlessBackend& press(const KeyEvent& key);
  // Keys typed before the program asks: they arrive at the next call into
  // the platform, whatever it is.
  HeadlessBackend& typeAhead(std::string_view text);
  HeadlessBackend& typeAhead(NamedKey key);
  std::size_t keysLeft() const { return script_.size(); }

  // ---- The printer: every job's text, and optional failures.
  const std::string& printerText() const { return printerText_; }
  int printJobs() const { return printJobs_; }
  void failPrinterOpen(int errorCode) { printerOpenError_ = errorCode; }
  void failPrinterWrite(int errorCode) { printerWriteError_ = errorCode; }
  // The jobs opened from now on take `duration` of the virtual clock from
  // their hand-over to their end; `takesText` says whether the printer has
  // taken their text meanwhile (a command that reads it, or one that does
  // not read at all).
  void holdPrinter(std::chrono::milliseconds duration, bool takesText = true);
  // Keys typed while the program waits for the printer: they arrive at the
  // first wait for it.
  HeadlessBackend& typeWhilePrinting(std::string_view text);
  // The jobs given up (time limit, Ctrl-C, the program unwinding).
  int cancelledJobs() const { return cancelledJobs_; }

  // ---- File writes: the `occurrence`-th time from now that a step of a
  // write is reached (creating the temporary, writing, fsync, rename,
  // directory fsync), it fails with the errno: ENOSPC, EROFS, EIO, or
  // ENOENT for a directory that vanished.
  HeadlessBackend& failWrite(host::WriteStep step, int errnoValue, int occurrence = 1) {
    writeFaults_.fail(step, errnoValue, occurrence);
    return *this;
  }

  // ---- Records.
  int beeps() const { return beeps_; }
  // "beep", "sleep <ms>" ... in order, for tests of pauses and beeps.
  const std::vector<std::string>& events() const { return events_; }
  void note(std::string event) { events_.push_back(std::move(event)); }
  std::chrono::milliseconds elapsed() const;
  int presents() const { return presents_; }

  void setLockState(LockState state) { lockState_ = state; }

  // Backend
  void present(const Frame& frame) override;
  void readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) override;
  void waitForHost(std::span<const HostReadiness> ready, TimePoint deadline,
                   std::vector<KeyEvent>& out) override;
  TimePoint now() override { return now_; }
  CivilTime wallClock() override;
  void beep() override;
  void notePause(std::chrono::milliseconds duration) override;
  LockState lockState() override { return lockState_; }
  bool enhancedKeyboard() override { return options_.enhancedKeyboard; }
  PrinterOpen openPrinter(const Settings& settings) override;
  host::WriteFaults* writeFaults() override { return &writeFaults_; }

 private:
  friend class CapturedJob;
  Options options_;
  std::deque<KeyEvent> script_;
  std::deque<KeyEvent> typedAhead_;
  TimePoint start_{};
  TimePoint now_{};
  LockState lockState_{};
  std::string printerText_;
  int printJobs_ = 0;
  int printerOpenError_ = 0;
  int printerWriteError_ = 0;
  host::WriteFaults writeFaults_;
  std::chrono::milliseconds printerHold_{0};
  bool printerTakesText_ = true;
  std::deque<KeyEvent> whilePrinting_;
  int cancelledJobs_ = 0;
  int beeps_ = 0;
  int presents_ = 0;
  std::vector<std::string> events_;
};

// How a headless run ended.
struct Outcome {
  enum class Kind { Ended, Started, OutOfKeys };
  Kind kind = Kind::Ended;
  int exitCode = 0;
  std::string startedProgram;        // the name given to RUN, e.g. "NUMO"
  std::filesystem::path executable;  // the host file of the started program
};

// Runs a program on the Pc until it ends, starts another program or runs out
// of keys.
Outcome run(Pc& pc, const std::function<void(Pc&)>& program);

// Settings for a headless run in `directory` (the emulated current
// directory) with `programDirectory` holding the installed programs.
Settings settingsFor(const std::filesystem::path& directory,
                     const std::filesystem::path& programDirectory = {});

}  // namespace platform::headless
