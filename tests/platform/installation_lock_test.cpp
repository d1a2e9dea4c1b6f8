// The installation lock: between two Pcs on one installation, between a Pc
// and another process, and what the Pc does while it waits (traps run,
// Ctrl-C ends the program, error 70 when the lock stays taken).
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

#include "platform/host/installation_lock.hpp"
#include "platform/unwind.hpp"
#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

using namespace std::chrono_literals;

// A second Pc on the same installation directory.
struct SecondPc {
  explicit SecondPc(const fs::path& directory) : pc(backend, headless::settingsFor(directory)) {}
  headless::HeadlessBackend backend;
  Pc pc;
};

// Another process that takes the lock and holds it until told to go (or
// until it is killed).
class LockingProcess {
 public:
  explicit LockingProcess(const fs::path& directory) {
    int locked[2];
    int release[2];
    if (::pipe(locked) != 0 || ::pipe(release) != 0) return;
    child_ = ::fork();
    if (child_ == 0) {
      // The child keeps only its own ends, so that the parent's closing of
      // the release pipe reaches it.
      ::close(locked[0]);
      ::close(release[1]);
      host::LockAttempt attempt = host::tryLockInstallation(directory);
      const char answer = attempt.status == host::LockStatus::Acquired ? 'y' : 'n';
      (void)!::write(locked[1], &answer, 1);
      char go = 0;
      (void)!::read(release[0], &go, 1);
      ::_exit(0);
    }
    ::close(locked[1]);
    ::close(release[0]);
    char answer = 0;
    acquired_ = ::read(locked[0], &answer, 1) == 1 && answer == 'y';
    ::close(locked[0]);
    release_ = release[1];
  }
  ~LockingProcess() { stop(); }
  LockingProcess(const LockingProcess&) = delete;
  LockingProcess& operator=(const LockingProcess&) = delete;

  bool acquired() const { return acquired_; }
  void stop() {
    if (child_ <= 0) return;
    ::close(release_);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }
  void kill() {
    if (child_ <= 0) return;
    ::kill(child_, SIGKILL);
    ::close(release_);
    ::waitpid(child_, nullptr, 0);
    child_ = -1;
  }

 private:
  pid_t child_ = -1;
  int release_ = -1;
  bool acquired_ = false;
};

using LockTest = WriteTest;

TEST_F(LockTest, TwoPcsOnOneInstallationTakeTurns) {
  SecondPc other(h.dir.path());
  std::optional<InstallationLock> held = other.pc.lockInstallation();
  ASSERT_TRUE(held);
  EXPECT_TRUE(h.dir.exists("NM2-LOCK.LCK"));

  EXPECT_FALSE(h.pc.lockInstallation());
  EXPECT_EQ(takeErrors(), std::vector<int>{70});
  EXPECT_GE(h.backend.elapsed(), host::kLockWait_ms) << "it waited (on the virtual clock)";

  held.reset();
  EXPECT_TRUE(h.pc.lockInstallation());
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LockTest, TrapsRunWhileThePcWaits) {
  SecondPc other(h.dir.path());
  std::optional<InstallationLock> held = other.pc.lockInstallation();
  ASSERT_TRUE(held);
  // F1's handler stands for whatever a trap does; here it ends the other
  // program's change.
  h.pc.onKey(1, [&held] { held.reset(); });
  h.pc.keyOn(1);
  h.backend.typeAhead(NamedKey::F1);
  EXPECT_TRUE(h.pc.lockInstallation());
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_LT(h.backend.elapsed(), host::kLockWait_ms);
}

TEST_F(LockTest, CtrlCEndsTheProgramWhileItWaits) {
  SecondPc other(h.dir.path());
  const std::optional<InstallationLock> held = other.pc.lockInstallation();
  ASSERT_TRUE(held);
  h.backend.typeAhead("x\x03");
  bool returned = false;
  const headless::Outcome outcome = h.run([&returned](Pc& pc) {
    (void)pc.lockInstallation();
    returned = true;
  });
  EXPECT_EQ(outcome.kind, headless::Outcome::Kind::Ended);
  EXPECT_FALSE(returned);
  EXPECT_TRUE(takeErrors().empty());
}

TEST_F(LockTest, AnotherProcessHoldsItUntilItEndsOrIsKilled) {
  {
    LockingProcess process(h.dir.path());
    ASSERT_TRUE(process.acquired());
    EXPECT_FALSE(h.pc.lockInstallation());
    EXPECT_EQ(takeErrors(), std::vector<int>{70});
    process.stop();
    EXPECT_TRUE(h.pc.lockInstallation());
  }
  LockingProcess killed(h.dir.path());
  ASSERT_TRUE(killed.acquired());
  killed.kill();
  EXPECT_TRUE(h.pc.lockInstallation()) << "a killed holder blocks nobody";

  // And the Pc's lock keeps another process out.
  const std::optional<InstallationLock> mine = h.pc.lockInstallation();
  ASSERT_TRUE(mine);
  LockingProcess refused(h.dir.path());
  EXPECT_FALSE(refused.acquired());
}

TEST_F(LockTest, ALockFileThatIsALinkIsRefused) {
  const test_support::TempDir outside;
  fs::create_symlink(outside.path() / "LOCK", h.dir.path() / "NM2-LOCK.LCK");
  EXPECT_FALSE(h.pc.lockInstallation());
  EXPECT_EQ(takeErrors(), std::vector<int>{75});
  EXPECT_FALSE(outside.exists("LOCK"));
}

}  // namespace
}  // namespace platform::file_tests
