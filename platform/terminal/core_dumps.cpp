#include "platform/terminal/core_dumps.hpp"

#include <sys/resource.h>

namespace platform::terminal {

bool disableCoreDumps() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_CORE, &limit) != 0) return false;
  limit.rlim_cur = 0;
  return ::setrlimit(RLIMIT_CORE, &limit) == 0;
}

}  // namespace platform::terminal
