// The host side of the printer device LPT1:. Each open/close of LPT1: is
// one print job.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/settings.hpp"

namespace platform {

class PrinterJob {
 public:
  virtual ~PrinterJob() = default;
  // Returns 0, or the DOS error number of a failed write (57).
  virtual int write(std::string_view text) = 0;
  // Hands the job over (closes the pipe and waits for the command, or
  // closes the file). Returns 0, or 57 when the job could not be completed.
  virtual int finish() = 0;
};

struct PrinterOpen {
  std::unique_ptr<PrinterJob> job;  // null on failure
  int error = 0;                    // 25 when the printer is unavailable
};

// The printer of the settings: "|command" pipes the job to /bin/sh -c
// command, a path appends the job to that file; unset: `lp` when on PATH,
// else LPT1.PRN in the start directory. The job's PC characters above 127
// are written in UTF-8; the command's own output is discarded.
PrinterOpen openHostPrinter(const Settings& settings);

}  // namespace platform
