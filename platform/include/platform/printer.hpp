// The host side of the printer device LPT1:. Each open/close of LPT1: is
// one print job.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/settings.hpp"

namespace platform {

// A descriptor of the host whose readiness lets a job move on: readable (a
// process that ended) or writable (a pipe with room again).
struct HostReadiness {
  int fd = -1;
  bool writable = false;
  friend bool operator==(const HostReadiness&, const HostReadiness&) = default;
};

// What a job that has not ended waits for: any of `ready`, and in any case
// no later than `lookAgainBy` (a job on the headless back end's virtual
// clock, or one that cannot be told when its command ends).
struct JobWait {
  std::vector<HostReadiness> ready;
  std::optional<TimePoint> lookAgainBy;
};

class PrinterJob {
 public:
  virtual ~PrinterJob() = default;
  // Takes the whole text of the job. Returns 0, or the DOS error number of
  // a failed write (57).
  virtual int write(std::string_view text) = 0;
  // Moves the job on as far as it goes without waiting: the text goes to
  // the printer as it takes it, then the job is closed. No value while it
  // is still on its way; then 0, or 57 when the job could not be completed.
  virtual std::optional<int> advance() = 0;
  // What advance() waits for now (nothing when it does not wait).
  virtual JobWait waitingFor(TimePoint now) const = 0;
  // Whether the printer has taken all of the text (a command may still be
  // working on it).
  virtual bool textTaken() const = 0;
  // Gives the job up: a command is ended, with everything it started.
  virtual void cancel() = 0;
  // The process group of the job's command, or 0 when it has none; the
  // terminal back end ends it also on its crash path.
  virtual int processGroup() const { return 0; }
};

struct PrinterOpen {
  std::unique_ptr<PrinterJob> job;  // null on failure
  int error = 0;                    // 25 when the printer is unavailable
};

// The printer of the settings: "|command" pipes the job to /bin/sh -c
// command, a path appends the job to that file; unset: `lp` when on PATH,
// else LPT1.PRN in the start directory. The job's PC characters above 127
// are written in UTF-8; the command's own output is discarded. A command
// runs in a process group of its own, which cancel() and the destruction of
// an unfinished job end.
PrinterOpen openHostPrinter(const Settings& settings);

}  // namespace platform
