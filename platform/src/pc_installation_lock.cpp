// The installation lock on the Pc: the host lock, waited for the way the
// Pc waits.
#include "host_errors.hpp"
#include "pc_state.hpp"
#include "platform/dos_error.hpp"
#include "platform/pc.hpp"

namespace platform {
namespace {

constexpr char kCtrlC = 3;

}  // namespace

std::optional<InstallationLock> Pc::lockInstallation() {
  // The wait for another program's change: the screen is kept up to date,
  // keys and the timer are serviced, and Ctrl-C typed meanwhile ends the
  // program as at any prompt.
  class Waiting final : public host::LockWait {
   public:
    Waiting(Pc& pc, State& state) : pc_(pc), state_(state) {}
    TimePoint now() override { return state_.backend.now(); }
    void waitUntil(TimePoint until) override {
      state_.present(false);
      state_.waitForEvents(state_.wakeUpBy(until), false);
      if (state_.keyboard.holdsCharacter(kCtrlC)) pc_.end();
    }

   private:
    Pc& pc_;
    State& state_;
  };

  State& state = *state_;
  std::optional<InstallationLock> lock;
  state.retryUntilDone([&] {
    Waiting waiting(*this, state);
    host::LockAttempt attempt =
        host::waitForInstallationLock(state.settings.startDirectory, waiting);
    switch (attempt.status) {
      case host::LockStatus::Acquired:
        lock = std::move(attempt.lock);
        return 0;
      case host::LockStatus::Busy:
        return dos_error::kPermissionDenied;
      case host::LockStatus::Failed:
        break;
    }
    return dosErrorOf(attempt.result);
  });
  return lock;
}

}  // namespace platform
