// main() of every program: runs the program on the emulated PC in the real
// terminal, restores the terminal on every way out, and hands over to the
// next program when the program started one.
#pragma once

#include "platform/pc.hpp"

namespace platform::terminal {

using ProgramMain = void (*)(Pc& pc);

// Returns the process exit status (or does not return, when another program
// replaced this one).
int runInTerminal(int argc, char** argv, ProgramMain program);

}  // namespace platform::terminal
