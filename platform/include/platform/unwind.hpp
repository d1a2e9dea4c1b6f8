// The ways a program run leaves its routines at once. They unwind to main,
// which restores the terminal on the way out. They do not derive from
// std::exception so that no handler for ordinary errors swallows them.
#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The program ends (END, SYSTEM, Ctrl-C, an untrapped error). The screen
// keeps what was printed last; `exitCode` is the process status.
struct ProgramEnd {
  int exitCode = 0;
};

// The program is replaced by another program (BASIC's RUN "NAME"). Thrown by
// Pc::run after the program file was found; main then hands over.
struct ProgramStart {
  std::string programName;          // as the program asked for it, e.g. "NUMO"
  std::filesystem::path executable;  // the host file that will be started
};

// Headless runs only: the program asked for a key and the script is empty.
struct OutOfKeys {};

}  // namespace platform
