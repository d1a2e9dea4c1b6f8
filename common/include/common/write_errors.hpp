// The sections' failed writes: a write (one or more file operations of the
// Pc, the installation lock among them) is run under an error trap of its
// own that answers Next and keeps the error. When the write fails, the
// family's error line ("Error 61: Disk full") is shown on row 24 until a
// key is pressed (Ctrl-C ends the program), so that the caller goes back
// to its menu with nothing changed. The module's file trap is put back in
// every case.
//
//   const bool written = common::writeWithErrorLine(module, [&] {
//     const auto lock = pc.lockInstallation();
//     return lock && pc.writeFile(path, bytes);
//   });
#pragma once

#include <functional>

#include "common/common_module.hpp"

namespace common {

// `write` returns whether every operation it ran succeeded. A write that
// returns false without a failed operation (the caller refused it and said
// why) shows nothing. Returns whether the write succeeded.
bool writeWithErrorLine(CommonModule& module, const std::function<bool()>& write);

}  // namespace common
