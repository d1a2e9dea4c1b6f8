// The lock keys on the Linux virtual console, read with the KDGKBLED ioctl
// (the keyboard's lock flags, not its lights).
#pragma once

#include <optional>

#include "platform/backend.hpp"

namespace platform::terminal {

// The lock state in the flags KDGKBLED returns.
LockState lockStateFromKeyboardFlags(unsigned char flags);

// The lock state of the console on `fd`; nullopt when it is no console.
std::optional<LockState> readConsoleLockState(int fd);

}  // namespace platform::terminal
