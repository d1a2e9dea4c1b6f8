#include "platform/terminal/linux_console.hpp"

#include <linux/kd.h>
#include <sys/ioctl.h>

namespace platform::terminal {

LockState lockStateFromKeyboardFlags(unsigned char flags) {
  return LockState{(flags & LED_NUM) != 0, (flags & LED_CAP) != 0};
}

std::optional<LockState> readConsoleLockState(int fd) {
  char flags = 0;
  if (::ioctl(fd, KDGKBLED, &flags) != 0) return std::nullopt;
  return lockStateFromKeyboardFlags(static_cast<unsigned char>(flags));
}

}  // namespace platform::terminal
