// Event servicing of the Pc on the headless back end: type-ahead, trap
// handlers (one at a time, never nested), the timer and pauses on the
// virtual clock, and presenting the screen.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/key_event.hpp"
#include "platform/unwind.hpp"
#include "tests/support/headless_harness.hpp"

namespace platform {
namespace {

using namespace std::chrono_literals;
using headless::Outcome;
using test_support::Harness;

constexpr int kF2Trap = 2;
constexpr int kF7Trap = 7;
constexpr int kDownTrap = 14;

TEST(TypeAhead, KeysTypedEarlyAreReadInOrderBeforeTheScript) {
  Harness h;
  h.backend.typeAhead("ab").typeAhead(NamedKey::Enter);
  h.backend.type("c");
  h.pc.print("working");  // any call takes the type-ahead in
  EXPECT_EQ(h.pc.inkey(), "a");
  EXPECT_EQ(h.pc.inkey(), "b");
  EXPECT_EQ(h.pc.inkey(), "\r");
  EXPECT_EQ(h.pc.inkey(), "c");
  EXPECT_EQ(h.backend.keysLeft(), 0u);
}

TEST(TypeAhead, TrappedKeysAmongThemAreTakenOutAndHandledAtOnce) {
  Harness h;
  std::vector<std::string> log;
  h.pc.onKey(kDownTrap, [&] { log.push_back("down"); });
  h.pc.keyOn(kDownTrap);
  h.backend.typeAhead("x").typeAhead(NamedKey::Down).typeAhead("y");
  h.pc.locate(1, 1);
  EXPECT_EQ(log, std::vector<std::string>{"down"});
  EXPECT_EQ(h.pc.inkey(), "x");
  EXPECT_EQ(h.pc.inkey(), "y");
}

// Keys that arrive together (pasted, typed ahead): the call that runs a
// trap's handler returns nothing, so a loop that acts on the trap before it
// looks at the key loses no key; the key comes at the next call.
TEST(InKey, ACallThatRanATrapHandlerLeavesTheNextKeyForTheNextCall) {
  Harness h;
  int downs = 0;
  h.pc.onKey(kDownTrap, [&] { ++downs; });
  h.pc.keyOn(kDownTrap);
  h.backend.typeAhead(NamedKey::Down).typeAhead(NamedKey::Enter);
  EXPECT_EQ(h.pc.inkey(), "");
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(h.pc.inkey(), "\r");
  EXPECT_EQ(downs, 1);
}

// The traps leave one-slot mailboxes: two trapped keys that arrive together
// must reach the polling loop one poll after the other, or the second would
// overwrite the first before the loop saw it. Drawing in between (the
// highlight) lets no further trapped key through.
TEST(InKey, TrappedKeysThatArriveTogetherReachThePollingLoopOneByOne) {
  Harness h;
  int step = 0;
  int steps = 0;
  h.pc.onKey(kDownTrap, [&] { step = 1; });
  h.pc.keyOn(kDownTrap);
  h.backend.typeAhead(NamedKey::Down).typeAhead(NamedKey::Down).typeAhead("q");
  std::string key;
  while (key != "q") {
    key = h.pc.inkey();
    if (step != 0) {
      ++steps;
      h.pc.print("highlight");
      step = 0;
    }
  }
  EXPECT_EQ(steps, 2);
}

TEST(InKey, ReturnsCharactersExtendedKeysAndNothingWhenTheScriptIsOver) {
  Harness h;
  h.backend.type("q\x03").press(NamedKey::PgDn);
  std::vector<std::string> keys;
  const Outcome outcome = h.run([&](Pc& pc) {
    for (;;) keys.push_back(pc.inkey());
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(keys, (std::vector<std::string>{"q", "\x03", std::string("\0Q", 2)}));
}

TEST(InKey, PresentsTheScreenBeforeWaiting) {
  Harness h;
  h.backend.type("k");
  const int before = h.backend.presents();
  h.pc.print("shown before the wait");
  EXPECT_EQ(h.pc.inkey(), "k");
  EXPECT_GT(h.backend.presents(), before);
}

TEST(TrapHandlers, RunOneAtATimeNeverInsideAnother) {
  Harness h;
  std::vector<std::string> log;
  h.pc.onKey(kF2Trap, [&] {
    log.push_back("F2 begins");
    // Calls into the Pc from a handler service nothing: F7 waits.
    h.pc.print("x");
    h.pc.sleep(100ms);
    log.push_back("F2 ends");
  });
  h.pc.onKey(kF7Trap, [&] { log.push_back("F7"); });
  h.pc.keyOn(kF2Trap);
  h.pc.keyOn(kF7Trap);
  h.backend.typeAhead(NamedKey::F2).typeAhead(NamedKey::F7);
  h.pc.cls();
  EXPECT_EQ(log, (std::vector<std::string>{"F2 begins", "F2 ends"}));
  // One trapped key per poll of the keyboard: F7 runs at the next one.
  EXPECT_EQ(h.pc.inkey(), "");
  EXPECT_EQ(log, (std::vector<std::string>{"F2 begins", "F2 ends", "F7"}));
}

TEST(TrapHandlers, AHandlerReadsOrdinaryKeysWhileTrappedOnesWaitForIt) {
  for (const bool switchedOff : {false, true}) {
    SCOPED_TRACE(switchedOff);
    Harness h;
    std::vector<std::string> log;
    h.pc.onKey(kF2Trap, [&] {
      log.push_back("F2 begins");
      std::string key;
      while (key.empty()) key = h.pc.inkey();
      log.push_back(key);
      if (switchedOff) h.pc.keyOff(kF7Trap);  // a waiting F7 is forgotten
      log.push_back("F2 ends");
    });
    h.pc.onKey(kF7Trap, [&] { log.push_back("F7"); });
    h.pc.keyOn(kF2Trap);
    h.pc.keyOn(kF7Trap);
    h.backend.press(NamedKey::F2).press(NamedKey::F7).type("q");
    EXPECT_EQ(h.pc.inkey(), "");
    std::vector<std::string> expected{"F2 begins", "q", "F2 ends"};
    if (!switchedOff) expected.push_back("F7");
    EXPECT_EQ(log, expected);
  }
}

TEST(TrapHandlers, AHandlerThatChangesTheTrapsDecidesHowTheNextKeyIsTaken) {
  Harness h;
  int downs = 0;
  h.pc.defineUserKey(16, 0x00, scan::kDown);
  h.pc.onKey(16, [&] { ++downs; });
  h.pc.onKey(kF2Trap, [&] {
    // As the key set-up does: everything off, then defined and on again.
    h.pc.keyOff(16);
    h.pc.defineUserKey(16, 0x00, scan::kDown);
    h.pc.keyOn(16);
  });
  h.pc.keyOn(kF2Trap);
  h.backend.typeAhead(NamedKey::Down).typeAhead(NamedKey::F2).typeAhead(NamedKey::Down);
  h.pc.cls();
  EXPECT_EQ(downs, 0);
  EXPECT_EQ(h.pc.inkey(), "") << "the Down after F2 is trapped at the next poll";
  EXPECT_EQ(downs, 1);
  EXPECT_EQ(h.pc.inkey(), std::string("\0P", 2)) << "the Down before F2 was not trapped";
  h.backend.type("z");
  EXPECT_EQ(h.pc.inkey(), "z");
}

TEST(TrapHandlers, AHandlerMayReplaceItselfWhileItRuns) {
  Harness h;
  std::vector<std::string> log;
  const std::string label = "first handler";
  h.pc.onKey(kF2Trap, [&h, &log, label] {
    h.pc.onKey(kF2Trap, [&log] { log.push_back("second handler"); });
    log.push_back(label);  // its own captures are still alive
  });
  h.pc.keyOn(kF2Trap);
  h.backend.press(NamedKey::F2).press(NamedKey::F2);
  h.pc.inkey();
  h.pc.inkey();
  EXPECT_EQ(log, (std::vector<std::string>{"first handler", "second handler"}));
}

TEST(TrapHandlers, AHandlerThatEndsTheProgramLeavesThePcUsable) {
  Harness h;
  std::vector<std::string> log;
  h.pc.onKey(kF2Trap, [&] { h.pc.end(4); });
  h.pc.onKey(kF7Trap, [&] { log.push_back("F7"); });
  h.pc.keyOn(kF2Trap);
  h.pc.keyOn(kF7Trap);
  h.backend.press(NamedKey::F2);
  const Outcome outcome = h.run([](Pc& pc) {
    for (;;) pc.inkey();
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 4);

  h.backend.press(NamedKey::F7).type("a");
  EXPECT_EQ(h.pc.inkey(), "");
  EXPECT_EQ(h.pc.inkey(), "a");
  EXPECT_EQ(log, std::vector<std::string>{"F7"});
}

// ---- Timer and pauses on the virtual clock ----

TEST(Timer, IdleWaitsExactlyOnePeriodForTheFirstTick) {
  Harness h;
  int ticks = 0;
  h.pc.timerOn();
  h.pc.onTimer(1000ms, [&] { ++ticks; });
  while (ticks < 1) h.pc.idle();
  h.pc.timerOff();
  EXPECT_EQ(h.backend.elapsed(), 1000ms);
  h.pc.sleep(5000ms);
  EXPECT_EQ(ticks, 1) << "switched off";
}

TEST(Timer, TicksDuringAPauseAndNotInsideAHandler) {
  Harness h;
  std::vector<std::string> log;
  h.pc.onTimer(1000ms, [&] { log.push_back("tick"); });
  h.pc.timerOn();
  h.pc.onKey(kF2Trap, [&] {
    log.push_back("F2 begins");
    h.pc.sleep(1500ms);  // the timer comes due meanwhile
    log.push_back("F2 ends");
  });
  h.pc.keyOn(kF2Trap);
  h.backend.typeAhead(NamedKey::F2);
  h.pc.sleep(2500ms);
  // The tick due at 1000 ms waits for the handler (until 1500 ms); the one
  // at 2000 ms comes in time; the pause ends 2500 ms after it began.
  EXPECT_EQ(log, (std::vector<std::string>{"F2 begins", "F2 ends", "tick", "tick"}));
  EXPECT_EQ(h.backend.elapsed(), 2500ms);
}

TEST(Timer, PeriodCountsFromTimerOn) {
  Harness h;
  int ticks = 0;
  h.pc.onTimer(1000ms, [&] { ++ticks; });
  h.pc.sleep(700ms);
  h.pc.timerOn();
  h.pc.sleep(900ms);
  EXPECT_EQ(ticks, 0);
  h.pc.sleep(100ms);
  EXPECT_EQ(ticks, 1);
}

TEST(Sleep, KeepsTypeAheadLeavesTheScriptAndServicesTraps) {
  Harness h;
  int f2 = 0;
  h.pc.onKey(kF2Trap, [&] { ++f2; });
  h.pc.keyOn(kF2Trap);
  h.backend.type("s");
  h.backend.typeAhead("t").typeAhead(NamedKey::F2);
  h.pc.sleep(150ms);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(h.backend.keysLeft(), 1u) << "a pause asks for no key";
  EXPECT_EQ(h.backend.elapsed(), 150ms);
  EXPECT_EQ(h.pc.inkey(), "t");
  EXPECT_EQ(h.pc.inkey(), "s");
}

TEST(Sleep, PausesAndBeepsAreRecordedInOrder) {
  Harness h;
  h.pc.sleep(150ms);
  h.pc.beep();
  h.pc.sleep(1500ms);
  EXPECT_EQ(h.backend.events(), (std::vector<std::string>{"sleep 150", "beep", "sleep 1500"}));
  EXPECT_EQ(h.backend.beeps(), 1);
}

// ---- How long a wait lasts ----

// A headless back end that notes every wait the Pc asks of it (a look for
// keys with a deadline still to come): its length, none for a wait that
// only an arrival ends, and whether it waits for a key.
class WaitRecorder : public headless::HeadlessBackend {
 public:
  struct Wait {
    std::optional<std::chrono::milliseconds> length;
    bool wantKey = false;
    friend bool operator==(const Wait&, const Wait&) = default;
  };
  void readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) override {
    if (deadline > now()) {
      std::optional<std::chrono::milliseconds> length;
      if (deadline != TimePoint::max()) {
        length = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now());
      }
      waits.push_back({length, wantKey});
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
  std::vector<Wait> waits;
};

using Wait = WaitRecorder::Wait;

struct RecordedPc {
  WaitRecorder backend;
  Pc pc{backend, headless::settingsFor("/")};
};

TEST(Waiting, AKeyLoopWaitsForTheKeyWithoutATimeLimit) {
  RecordedPc r;
  r.backend.type("ab");
  EXPECT_EQ(r.pc.inkey(), "a");
  EXPECT_EQ(r.pc.inkey(), "b");
  EXPECT_EQ(r.backend.waits, (std::vector<Wait>{{std::nullopt, true}, {std::nullopt, true}}));
}

TEST(Waiting, TheTimerEndsAKeyWaitAtItsNextEvent) {
  RecordedPc r;
  r.pc.onTimer(1000ms, [] {});
  r.pc.timerOn();
  r.pc.sleep(400ms);
  r.backend.waits.clear();
  r.backend.type("k");
  EXPECT_EQ(r.pc.inkey(), "k");
  EXPECT_EQ(r.backend.waits, (std::vector<Wait>{{600ms, true}}));
}

TEST(Waiting, AnIdleLoopWakesOncePerTimerEvent) {
  RecordedPc r;
  int ticks = 0;
  r.pc.onTimer(1000ms, [&] { ++ticks; });
  r.pc.timerOn();
  while (ticks < 3) r.pc.idle();
  EXPECT_EQ(r.backend.waits, (std::vector<Wait>(3, Wait{1000ms, false})));
  EXPECT_EQ(r.backend.elapsed(), 3000ms);
}

TEST(Waiting, IdleWithTheTimerOffWaitsForAKeyAndLeavesItInTheBuffer) {
  RecordedPc r;
  r.backend.type("k");
  r.pc.idle();
  EXPECT_EQ(r.backend.waits, (std::vector<Wait>{{std::nullopt, true}}));
  EXPECT_EQ(r.pc.inkey(), "k");
}

// ---- Presenting while the program works ----

// A headless back end whose clock the test moves while the program works.
class SteppedClock : public headless::HeadlessBackend {
 public:
  TimePoint now() override { return HeadlessBackend::now() + extra; }
  void readKeys(TimePoint deadline, bool wantKey, std::vector<KeyEvent>& out) override {
    HeadlessBackend::readKeys(deadline - extra, wantKey, out);
  }
  std::chrono::milliseconds extra{0};
};

TEST(Present, AtLeastEvery40MillisecondsWhileWorking) {
  SteppedClock backend;
  Pc pc(backend, headless::settingsFor("/"));
  pc.print("a");
  const int before = backend.presents();
  backend.extra += 30ms;
  pc.print("b");
  EXPECT_EQ(backend.presents(), before);
  backend.extra += 15ms;
  pc.print("c");
  EXPECT_EQ(backend.presents(), before + 1);
  pc.print("d");
  EXPECT_EQ(backend.presents(), before + 1);
}

TEST(Present, NotAgainRightAfterAWaitLongerThanTheInterval) {
  Harness h;
  h.pc.print("a");
  h.pc.sleep(100ms);  // presents, then waits
  const int afterPause = h.backend.presents();
  h.pc.print("b");
  EXPECT_EQ(h.backend.presents(), afterPause);
}

// ---- Clock, speaker and memory ----

TEST(Clock, DateAndTimeFollowTheVirtualClock) {
  headless::Options options;
  options.wallClockStart = CivilTime{1999, 12, 31, 23, 59, 58};
  Harness h(options);
  EXPECT_EQ(h.pc.date(), "12-31-1999");
  EXPECT_EQ(h.pc.time(), "23:59:58");
  h.pc.sleep(2000ms);
  EXPECT_EQ(h.pc.date(), "01-01-2000");
  EXPECT_EQ(h.pc.time(), "00:00:00");
  h.pc.sleep(std::chrono::hours(24 * 59) + 9h + 5min + 7s);
  EXPECT_EQ(h.pc.date(), "02-29-2000");
  EXPECT_EQ(h.pc.time(), "09:05:07");
}

TEST(FreeMemory, StaysTheSameAndFitsItsColumns) {
  Harness h;
  const long figure = h.pc.freeMemory();
  EXPECT_GT(figure, 0);
  EXPECT_LT(figure, 1000000) << "at most six digits: columns 70-80 of the menu";
  h.pc.screenMode(2);
  EXPECT_EQ(h.pc.freeMemory(), figure);
}

}  // namespace
}  // namespace platform
