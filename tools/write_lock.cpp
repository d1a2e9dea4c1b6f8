#include "tools/write_lock.hpp"

#include <thread>

#include "tools/tool_error.hpp"

namespace tools {
namespace host = platform::host;
namespace {

// The real clock; the first wait is announced, so that a person sees why
// the command pauses.
class RealTimeWait final : public host::LockWait {
 public:
  RealTimeWait(std::ostream& err, const Installation& installation)
      : err_(err), installation_(installation) {}
  TimePoint now() override { return std::chrono::steady_clock::now(); }
  void waitUntil(TimePoint until) override {
    if (!announced_) {
      err_ << "nm2-data: waiting for another program's change of "
           << installation_.directory().string() << '\n';
      announced_ = true;
    }
    std::this_thread::sleep_until(until);
  }

 private:
  std::ostream& err_;
  const Installation& installation_;
  bool announced_ = false;
};

}  // namespace

host::InstallationLock lockInstallation(const Installation& installation, std::ostream& err) {
  RealTimeWait wait(err, installation);
  host::LockAttempt attempt = host::waitForInstallationLock(installation.directory(), wait);
  switch (attempt.status) {
    case host::LockStatus::Acquired:
      return std::move(*attempt.lock);
    case host::LockStatus::Busy:
      throw DataError(
          "another program has been changing " + installation.directory().string() + " for " +
          std::to_string(
              std::chrono::duration_cast<std::chrono::seconds>(host::kLockWait_ms).count()) +
          " s; try again when it is done (nothing was written)");
    case host::LockStatus::Failed:
      break;
  }
  throw DataError("cannot lock the installation: " + host::describe(attempt.result));
}

}  // namespace tools
