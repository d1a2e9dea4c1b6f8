// A choice from a list with the list picker, on a screen the caller has
// drawn: the number field of row 5 and the window from row 8. The picker
// starts on the first page; F7 and F10 take the highlighted entry, Enter
// the entry whose number was typed. A negative number, a fraction or a
// number beyond the list asks again.
#pragma once

#include <span>
#include <string>

#include "common/common_module.hpp"

namespace common {

// The top of every selection screen: the screen cleared in white on black,
// "Press ESC to Abort" on row 1 with ESC in red on cyan.
void startSelectionScreen(platform::Pc& pc);

// The entry chosen (entries[n - 1] is entry n), or 0 when the person gave
// up with ESC or "A".
int pickListEntry(CommonModule& module, std::span<const std::string> entries);

}  // namespace common
