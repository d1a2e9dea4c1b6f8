// Two programs on one person at once: every change is made on the files as
// they are under the installation's lock, so a change of the other program
// made meanwhile is kept, an entry it changed is not hit by mistake, and a
// lock held too long is reported without a change.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>
#include <variant>

#include "platform/host/installation_lock.hpp"
#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

// A second NM2-DIN on the same installation, run to the end of its keys.
void runSecondProgram(const fs::path& directory, platform::headless::HeadlessBackend& backend,
                      const std::vector<Key>& keys) {
  platform::Pc pc(backend, platform::headless::settingsFor(directory));
  common::CommonModule common(pc, common::ProgramKind::Analysis);
  diary::Nm2Din program(common);
  script(backend, keys);
  platform::headless::run(pc, [&](platform::Pc&) { program.run(); });
}

void secondProgram(const fs::path& directory, const std::vector<Key>& keys) {
  platform::headless::HeadlessBackend backend;
  runSecondProgram(directory, backend, keys);
}

TEST(TwoPrograms, AChangeOfTheOtherMadeMeanwhileIsKept) {
  DiaryRun run;
  run.installStandard();
  // This program waits at the amount of oatmeal while the other puts in
  // a cup of milk; then one serving of oatmeal goes in beside it.
  script(run.keys(), {"3", "oat\r", "\r", "\r", "1\r"});
  run.keys().atKeysLeft(1, [&] { secondProgram(run.directory(), foodInServings("milk", "1")); });
  run.run();
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 1u);
  ASSERT_EQ(kept.days[0].entries.size(), 2u);
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days[0].entries[0]).name, "Milk, whole");
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days[0].entries[1]).name, "Oatmeal, cooked");
  EXPECT_EQ(run.dayRecord(kToday).field[4], 315);
}

class OneDayTwoPrograms : public ::testing::Test {
 protected:
  void SetUp() override {
    run.installStandard();
    script(run.keys(), foodInServings("oat", "1"));
    script(run.keys(), foodInServings("milk", "1"));
    run.run();
  }
  DiaryRun run;
};

TEST_F(OneDayTwoPrograms, AnEntryTheOtherRemovedIsNotHitByMistake) {
  // This program shows the milk, entry 2; the other removes the oatmeal,
  // entry 1, so the milk moves up; this program's removal takes the milk.
  script(run.keys(), {"6", "2\r", "r", "y"});
  run.keys().atKeysLeft(2, [&] { secondProgram(run.directory(), {"6", "1\r", "r", "y"}); });
  run.run();
  EXPECT_TRUE(run.journalOf().days.empty());
  EXPECT_EQ(run.dayRecord(kToday).field[4], 0);
}

TEST_F(OneDayTwoPrograms, AnEntryTheOtherChangedIsRefused) {
  script(run.keys(), {"6", "1\r", "r", "y"});
  run.keys().atKeysLeft(2, [&] { secondProgram(run.directory(), {"6", "1\r", "c", "\r", "2\r"}); });
  run.run();
  EXPECT_EQ(run.message(), "Refused: the entry was changed meanwhile; look at the day again");
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.at(0).entries.size(), 2u);
  EXPECT_EQ(std::get<journal::FoodEntry>(kept.days[0].entries[0]).amountMilli, 2000);
  EXPECT_EQ(run.dayRecord(kToday).field[4], 481);  // 2 x 166 + 149
}

TEST(TwoPrograms, ALockHeldTooLongIsReportedAndNothingChanges) {
  DiaryRun run;
  run.installStandard();
  const auto held = platform::host::tryLockInstallation(run.directory());
  ASSERT_EQ(held.status, platform::host::LockStatus::Acquired);
  script(run.keys(), {"5", "180\r"});
  run.run();
  EXPECT_EQ(run.row(24), "Error 70: Permission denied");
  EXPECT_FALSE(fs::exists(run.directory() / "DIET" / "JOHN.JRN"));
}

// A back end whose clock and waits are real, for programs that wait for
// each other's lock in separate processes.
class RealTimeBackend : public platform::headless::HeadlessBackend {
 public:
  platform::TimePoint now() override { return platform::MonotonicClock::now(); }
  void readKeys(platform::TimePoint deadline, bool wantKey,
                std::vector<platform::KeyEvent>& out) override {
    if (!wantKey) {
      std::this_thread::sleep_until(std::min(deadline, now() + std::chrono::milliseconds(20)));
      return;
    }
    HeadlessBackend::readKeys(deadline, wantKey, out);
  }
};

TEST(TwoPrograms, AtOnceInTwoProcessesNothingIsLost) {
  DiaryRun run;
  run.installStandard();
  constexpr int kFoodsEach = 8;
  std::vector<pid_t> children;
  for (const char* food : {"oat", "milk"}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      std::vector<Key> keys{"3"};
      for (int n = 0; n < kFoodsEach; ++n) {
        for (const char* key : {food, "\r", "\r", "\r", "1\r"}) keys.emplace_back(key);
      }
      RealTimeBackend backend;
      runSecondProgram(run.directory(), backend, keys);
      ::_exit(0);
    }
    children.push_back(child);
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const journal::Journal kept = run.journalOf();
  ASSERT_EQ(kept.days.size(), 1u);
  EXPECT_EQ(kept.days[0].entries.size(), static_cast<std::size_t>(2 * kFoodsEach));
  EXPECT_EQ(run.dayRecord(kToday).field[4], kFoodsEach * (166 + 149));
}

}  // namespace
}  // namespace din_test
