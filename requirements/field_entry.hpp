// One field of a form typed with the common input field: the field's cells
// shown blank in the highlight colours, the entry typed there, and how the
// person left it (Enter, a cursor key, F10, F7, F2 or Escape). The forms of
// this section move between their fields on what comes back.
#pragma once

#include <string>

#include "common/common_module.hpp"

namespace requirements {

struct FieldSpec {
  int row = 0;
  int column = 0;
  int width = 0;         // cells blanked and highlighted
  int maxLength = 0;     // characters that may be typed
  bool numbers = false;  // the input field's number mode
};

enum class FieldExit {
  Enter,
  Up,
  Down,
  PageUp,
  PageDown,
  Stay,        // Left or Right: the field is typed again
  Done,        // F10: the form is finished
  Copy,        // F7: the field takes the value the form offers for it
  PadChanged,  // F2 switched the arrow pad: the hint lines are drawn anew
  Escape,      // the form is left without a change
};

struct FieldEntry {
  std::string typed;  // what was typed before the field was left
  bool numberError = false;
  FieldExit exit = FieldExit::Enter;
};

// Types one field. The trapped key that ended it is taken out of the
// module's mailboxes, so the next field starts clean. Ctrl-C ends the
// program inside.
FieldEntry enterField(common::CommonModule& common, const FieldSpec& field);

}  // namespace requirements
