// The clock of the emulated PC's waits, pauses and timers.
#pragma once

#include <chrono>

namespace platform {

using MonotonicClock = std::chrono::steady_clock;
using TimePoint = MonotonicClock::time_point;

}  // namespace platform
