// The programs handle passwords, so they leave no core files behind.
#include "platform/terminal/core_dumps.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Runs in a child so that the test process keeps its own limit.
TEST(CoreDumps, TheSoftLimitForCoreFilesBecomesZero) {
  const pid_t child = ::fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    rlimit limit{};
    ::getrlimit(RLIMIT_CORE, &limit);
    limit.rlim_cur = limit.rlim_max;  // as large as allowed, so the change shows
    ::setrlimit(RLIMIT_CORE, &limit);
    const bool done = platform::terminal::disableCoreDumps();
    ::getrlimit(RLIMIT_CORE, &limit);
    ::_exit(done && limit.rlim_cur == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
