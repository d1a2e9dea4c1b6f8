// What a back end shows: the text cells, the graphics pixels when a
// graphics mode is on, and the cursor.
#pragma once

#include "platform/graphics_screen.hpp"
#include "platform/text_screen.hpp"

namespace platform {

struct Frame {
  const TextScreen& text;
  const GraphicsScreen& graphics;  // graphics.mode() == 0 in the text mode
  bool cursorVisible = false;      // shown at text.row(), text.column()
};

}  // namespace platform
