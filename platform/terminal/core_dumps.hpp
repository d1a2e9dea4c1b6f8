// Passwords pass through the programs' memory (the terminal's input buffer,
// the key queues, the input field); a core file would keep them. The
// programs and the data tool therefore write no core files.
#pragma once

namespace platform::terminal {

// Sets the soft limit for core files of this process (and the programs it
// starts) to zero. Returns false when the limit could not be set.
bool disableCoreDumps();

}  // namespace platform::terminal
