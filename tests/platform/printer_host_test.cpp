// The host printer: a command fed through a pipe, a file appended to, and
// the default (lp on PATH, else LPT1.PRN).
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/headless/headless_backend.hpp"
#include "platform/printer.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform {
namespace {

using test_support::TempDir;

Settings printerSettings(const TempDir& dir, std::optional<std::string> printer) {
  Settings settings = headless::settingsFor(dir.path());
  settings.printer = std::move(printer);
  return settings;
}

// Prints one job; returns the error of the first step that failed.
int printJob(const Settings& settings, std::string_view text) {
  PrinterOpen opened = openHostPrinter(settings);
  if (!opened.job) return opened.error;
  if (const int error = opened.job->write(text)) return error;
  return opened.job->finish();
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
