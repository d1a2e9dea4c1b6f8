// Small POSIX helpers of the terminal back end.
#pragma once

#include <string_view>

#include "platform/terminal/capabilities.hpp"

namespace platform::terminal {

// Writes all bytes, across partial writes and interruptions. Returns false
// when the terminal is gone (EIO, EPIPE ...): there is nobody to tell.
bool writeAll(int fd, std::string_view bytes);

// The window size of the terminal on `fd`; 80 x 25 when it cannot be read.
WindowMetrics readWindowMetrics(int fd);

}  // namespace platform::terminal
