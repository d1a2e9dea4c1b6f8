// The headless back end: the three ways a run ends, the key script, and the
// captured printer.
#include "platform/headless/headless_backend.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/unwind.hpp"
#include "tests/support/headless_harness.hpp"

namespace platform::headless {
namespace {

using test_support::Harness;

TEST(HeadlessRun, EndsEachOfThreeWays) {
  {
    Harness h;
    const Outcome returned = h.run([](Pc& pc) { pc.print("done"); });
    EXPECT_EQ(returned.kind, Outcome::Kind::Ended);
    EXPECT_EQ(returned.exitCode, 0);
    const Outcome ended = h.run([](Pc& pc) { pc.end(3); });
    EXPECT_EQ(ended.kind, Outcome::Kind::Ended);
    EXPECT_EQ(ended.exitCode, 3);
  }
  {
    Harness h;
    h.dir.write("NUMO.EXE", "MZ");
    const Outcome started = h.run([](Pc& pc) { pc.run("NUMO"); });
    EXPECT_EQ(started.kind, Outcome::Kind::Started);
    EXPECT_EQ(started.startedProgram, "NUMO");
    EXPECT_EQ(started.executable, h.dir.path() / "NUMO.EXE");
  }
  {
    Harness h;
    h.backend.type("y");
    std::string keys;
    const Outcome out = h.run([&](Pc& pc) {
      for (;;) keys += pc.inkey();
    });
    EXPECT_EQ(out.kind, Outcome::Kind::OutOfKeys);
    EXPECT_EQ(keys, "y");
  }
}

TEST(HeadlessScript, TypeMapsControlCharactersToTheirKeys) {
  HeadlessBackend backend;
  backend.type(
      "\r\x1b\b\t\x03"
      "a");
  std::vector<KeyEvent> keys;
  while (backend.keysLeft() > 0) backend.readKeys(backend.now(), true, keys);
  ASSERT_EQ(keys.size(), 6u);
  EXPECT_EQ(keys[0], keyFor(NamedKey::Enter));
  EXPECT_EQ(keys[1], keyFor(NamedKey::Escape));
  EXPECT_EQ(keys[2], keyFor(NamedKey::Backspace));
  EXPECT_EQ(keys[3], keyFor(NamedKey::Tab));
  EXPECT_EQ(keys[4], keyFor(NamedKey::CtrlC));
  EXPECT_EQ(keys[5].character, 'a');
}

TEST(HeadlessScript, OneScriptedKeyPerAskAndTimeOnlyWhenNotAsking) {
  HeadlessBackend backend;
  backend.press(NamedKey::F1, 2);
  std::vector<KeyEvent> keys;
  const TimePoint start = backend.now();
  backend.readKeys(start + std::chrono::seconds(5), true, keys);
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(backend.now(), start);
  backend.readKeys(start + std::chrono::seconds(5), false, keys);
  EXPECT_EQ(keys.size(), 1u);
  EXPECT_EQ(backend.elapsed(), std::chrono::seconds(5));
  EXPECT_EQ(backend.keysLeft(), 1u);
  backend.readKeys(backend.now(), true, keys);
  EXPECT_THROW(backend.readKeys(backend.now(), true, keys), OutOfKeys);
}

TEST(HeadlessPrinter, CapturesJobsAndInjectsFailures) {
  HeadlessBackend backend;
  const Settings settings = settingsFor("/");
  {
    PrinterOpen opened = backend.openPrinter(settings);
    ASSERT_TRUE(opened.job);
    EXPECT_EQ(opened.job->write("line\n"), 0);
    EXPECT_EQ(backend.printerText(), "") << "handed over only when finished";
    EXPECT_EQ(opened.job->advance(), 0);
  }
  EXPECT_EQ(backend.printerText(), "line\n");
  EXPECT_EQ(backend.printJobs(), 1);

  backend.failPrinterOpen(25);
  EXPECT_EQ(backend.openPrinter(settings).error, 25);
  backend.failPrinterOpen(0);
  backend.failPrinterWrite(57);
  PrinterOpen opened = backend.openPrinter(settings);
  ASSERT_TRUE(opened.job);
  EXPECT_EQ(opened.job->write("lost"), 57);
  EXPECT_EQ(backend.printJobs(), 1);
}

TEST(HeadlessPrinter, AHeldJobEndsOnTheVirtualClock) {
  HeadlessBackend backend;
  backend.holdPrinter(std::chrono::seconds(2), false);
  PrinterOpen opened = backend.openPrinter(settingsFor("/"));
  ASSERT_TRUE(opened.job);
  EXPECT_EQ(opened.job->write("slow\n"), 0);
  EXPECT_EQ(opened.job->advance(), std::nullopt);
  EXPECT_FALSE(opened.job->textTaken());
  const JobWait wait = opened.job->waitingFor(backend.now());
  ASSERT_TRUE(wait.lookAgainBy);
  EXPECT_EQ(*wait.lookAgainBy - backend.now(), std::chrono::seconds(2));

  backend.typeWhilePrinting("k");
  std::vector<KeyEvent> keys;
  backend.waitForHost(wait.ready, *wait.lookAgainBy, keys);
  EXPECT_EQ(keys, std::vector<KeyEvent>{typedKey('k')}) << "the keys end the first wait";
  EXPECT_EQ(opened.job->advance(), std::nullopt);
  keys.clear();
  backend.waitForHost(wait.ready, *wait.lookAgainBy, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(backend.elapsed(), std::chrono::seconds(2));
  EXPECT_EQ(opened.job->advance(), 0);
  EXPECT_EQ(backend.printerText(), "slow\n");
}

}  // namespace
}  // namespace platform::headless
