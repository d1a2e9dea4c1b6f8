// What a program leaves on the main screen when it ends, as DOS left a
// program's last screen in place: the rows of the emulated screen down to
// the last one that is not blank. Cells in the normal colours (7 on 0) use
// the terminal's own colours; others keep theirs.
#pragma once

#include <string>

#include "platform/text_screen.hpp"

namespace platform::terminal {

// UTF-8 lines, each ended by CR LF with the attributes reset; empty when
// the screen is blank.
std::string lastScreenText(const TextScreen& screen, bool trueColor);

}  // namespace platform::terminal
