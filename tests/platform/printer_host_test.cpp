// The host printer: a command fed through a pipe, a file appended to, and
// the default (lp on PATH, else LPT1.PRN).
#include <gtest/gtest.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/printer.hpp"
#include "tests/support/process_group.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

using test_support::TempDir;

Settings printerSettings(const TempDir& dir, std::optional<std::string> printer) {
  Settings settings = headless::settingsFor(dir.path());
  settings.printer = std::move(printer);
  return settings;
}

// No test job takes this long; one that does is given up, failing its test.
constexpr std::chrono::seconds kTestLimit{10};
constexpr int kGivenUp = -1;

// Drives a job to its end as the emulated PC does, waiting on what it
// names: its result, or kGivenUp after `limit`.
int finishJob(PrinterJob& job, std::chrono::milliseconds limit = kTestLimit) {
  const auto giveUpAt = MonotonicClock::now() + limit;
  for (;;) {
    if (const std::optional<int> result = job.advance()) return *result;
    const TimePoint now = MonotonicClock::now();
    if (now >= giveUpAt) return kGivenUp;
    const JobWait wait = job.waitingFor(now);
    std::vector<pollfd> fds;
    for (const HostReadiness& host : wait.ready) {
      fds.push_back(pollfd{host.fd, static_cast<short>(host.writable ? POLLOUT : POLLIN), 0});
    }
    const TimePoint until = wait.lookAgainBy ? std::min(*wait.lookAgainBy, giveUpAt) : giveUpAt;
    const auto timeout = std::chrono::ceil<std::chrono::milliseconds>(until - now);
    ::poll(fds.data(), fds.size(), static_cast<int>(timeout.count()));
  }
}

// Prints one job; returns the error of the first step that failed.
int printJob(const Settings& settings, std::string_view text) {
  PrinterOpen opened = openHostPrinter(settings);
  if (!opened.job) return opened.error;
  if (const int error = opened.job->write(text)) return error;
  return finishJob(*opened.job);
}

TEST(HostPrinter, PipesEachJobToTheCommand) {
  TempDir dir;
  const std::string out = (dir.path() / "out.txt").string();
  const Settings settings = printerSettings(dir, "|cat >> '" + out + "'");
  EXPECT_EQ(printJob(settings, "first\n"), 0);
  EXPECT_EQ(printJob(settings, "second\n"), 0);
  EXPECT_EQ(dir.read("out.txt"), "first\nsecond\n");
}

TEST(HostPrinter, CommandFailuresAreDeviceErrors) {
  TempDir dir;
  EXPECT_EQ(printJob(printerSettings(dir, "|cat > /dev/null; exit 3"), "x"), 57);
  EXPECT_EQ(printJob(printerSettings(dir, "|"), "x"), 25);
  // A command that reads nothing: the write fails, the program lives on.
  EXPECT_EQ(printJob(printerSettings(dir, "|true"), std::string(1 << 20, 'x')), 57);
}

TEST(HostPrinter, AReportLargerThanThePipeGoesInAsTheCommandReadsIt) {
  TempDir dir;
  const std::string out = (dir.path() / "big.txt").string();
  const std::string report(1 << 20, 'r');
  EXPECT_EQ(printJob(printerSettings(dir, "|cat > '" + out + "'"), report), 0);
  EXPECT_EQ(dir.read("big.txt"), report);
}

// Waits (briefly: the command is about to write it) for a file.
bool appears(const std::filesystem::path& file) {
  const auto giveUpAt = MonotonicClock::now() + kTestLimit;
  while (!std::filesystem::exists(file)) {
    if (MonotonicClock::now() >= giveUpAt) return false;
    ::usleep(1000);
  }
  return true;
}

TEST(HostPrinter, TheCommandRunsInAGroupOfItsOwnThatCancelEnds) {
  struct Case {
    const char* what;
    const char* command;  // it touches READY when it has got so far
    std::size_t size;
    bool taken;
  };
  const Case cases[] = {
      {"a command that never ends", "|touch READY; sleep 1000", 10, true},
      {"a command that never reads a large report", "|touch READY; sleep 1000", 1 << 20, false},
      {"a command with a background child", "|sleep 1000 & touch READY; sleep 1000", 10, true},
      {"a command that ignores SIGTERM", "|trap '' TERM; touch READY; sleep 1000", 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TempDir dir;
    std::string command = c.command;
    const std::string ready = (dir.path() / "READY").string();
    command.replace(command.find("READY"), 5, "'" + ready + "'");
    PrinterOpen opened = openHostPrinter(printerSettings(dir, command));
    ASSERT_TRUE(opened.job);
    const pid_t group = opened.job->processGroup();
    ASSERT_GT(group, 0);
    EXPECT_NE(group, ::getpgrp());
    EXPECT_EQ(opened.job->write(std::string(c.size, 'x')), 0);
    EXPECT_EQ(opened.job->advance(), std::nullopt);
    EXPECT_EQ(opened.job->textTaken(), c.taken);
    ASSERT_TRUE(appears(ready));
    opened.job->cancel();
    EXPECT_TRUE(test_support::waitUntilGroupEnds(group));
  }
}

TEST(HostPrinter, AJobDroppedBeforeItsCommandEndedEndsTheGroup) {
  TempDir dir;
  pid_t group = 0;
  {
    PrinterOpen opened = openHostPrinter(printerSettings(dir, "|sleep 1000 & sleep 1000"));
    ASSERT_TRUE(opened.job);
    group = opened.job->processGroup();
    EXPECT_EQ(opened.job->write("x"), 0);
    EXPECT_EQ(opened.job->advance(), std::nullopt);
  }
  EXPECT_TRUE(test_support::waitUntilGroupEnds(group));
}

TEST(HostPrinter, AppendsToAFile) {
  TempDir dir;
  const Settings settings = printerSettings(dir, "REPORTS.TXT");
  EXPECT_EQ(printJob(settings, "one\n"), 0);
  EXPECT_EQ(printJob(settings, "two\n"), 0);
  EXPECT_EQ(dir.read("REPORTS.TXT"), "one\ntwo\n");
  EXPECT_EQ(printJob(printerSettings(dir, "BOX.TXT"), "\xC9\xCD\xBB\f\n"), 0);
  EXPECT_EQ(dir.read("BOX.TXT"), "\u2554\u2550\u2557\f\n") << "PC characters in UTF-8";
  EXPECT_EQ(printJob(printerSettings(dir, "nodir/X.PRN"), "x"), 25);
}

// Replaces PATH for one test.
class PathScope {
 public:
  explicit PathScope(const std::string& path) {
    if (const char* old = std::getenv("PATH")) saved_ = old;
    ::setenv("PATH", path.c_str(), 1);
  }
  ~PathScope() {
    if (saved_) {
      ::setenv("PATH", saved_->c_str(), 1);
    } else {
      ::unsetenv("PATH");
    }
  }

 private:
  std::optional<std::string> saved_;
};

TEST(HostPrinter, DefaultIsLpOnPathElseLpt1Prn) {
  TempDir dir;
  TempDir bin;
  const Settings settings = printerSettings(dir, std::nullopt);
  {
    const PathScope path(bin.path().string());
    EXPECT_EQ(printJob(settings, "to the file\n"), 0);
    EXPECT_EQ(dir.read("LPT1.PRN"), "to the file\n");

    const std::string spooled = (dir.path() / "spooled.txt").string();
    const auto lp = bin.write("lp", "#!/bin/sh\n/bin/cat > '" + spooled + "'\n");
    ::chmod(lp.c_str(), 0755);
    EXPECT_EQ(printJob(settings, "to lp\n"), 0);
  }
  EXPECT_EQ(dir.read("spooled.txt"), "to lp\n");
  EXPECT_EQ(dir.read("LPT1.PRN"), "to the file\n");
}

}  // namespace
}  // namespace platform
