// The processes of a process group, as /proc shows them: for tests that
// check that a printer command was ended with everything it started.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <vector>

namespace test_support {

// The processes of `group` that have not ended (a zombie left to a parent
// that does not reap it does not count).
std::vector<pid_t> liveMembersOf(pid_t group);

// Waits until no process of `group` is left (true) or the timeout: killed
// processes die as soon as the kernel gets to them.
bool waitUntilGroupEnds(pid_t group,
                        std::chrono::milliseconds timeout = std::chrono::milliseconds(10000));

}  // namespace test_support
