#include "platform/host/write_faults.hpp"

#include <algorithm>

namespace platform::host {

void WriteFaults::fail(WriteStep step, int errnoValue, int occurrence) {
  planned_.push_back({step, errnoValue, std::max(occurrence, 1)});
}

int WriteFaults::reach(WriteStep step) {
  int errnoValue = 0;
  for (Planned& planned : planned_) {
    if (planned.step != step) continue;
    if (--planned.remaining == 0 && errnoValue == 0) errnoValue = planned.errnoValue;
  }
  std::erase_if(planned_, [](const Planned& planned) { return planned.remaining <= 0; });
  return errnoValue;
}

}  // namespace platform::host
