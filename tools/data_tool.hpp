// nm2-data: writes and reads the data files of an installation. The entry
// function takes everything from outside as parameters, so the tests run
// it in-process.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "platform/host/write_faults.hpp"
#include "platform/settings.hpp"
#include "tools/dates.hpp"
#include "tools/passwords.hpp"

namespace tools {

struct ToolEnvironment {
  std::ostream& out;  // results (the CSV of an export) and reports
  std::ostream& err;  // errors and notes
  PasswordReader& passwords;
  platform::Settings settings;  // the drives; the start directory is each command's DIR
  CivilDate today;              // the system date
  // Failures a test plans for the tool's file writes; none in a real run.
  platform::host::WriteFaults* writeFaults = nullptr;
};

// Runs `nm2-data args...` (without the program name); returns the exit
// status: kExitOk, kExitDataError or kExitUsage. A failed write to `out`
// is a data error too.
int runDataTool(const std::vector<std::string>& args, ToolEnvironment& env);

}  // namespace tools
