#include "command_process.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <utility>

extern char** environ;

namespace platform {
namespace {

// How long the command has to end after SIGTERM before the group is killed.
constexpr std::chrono::milliseconds kEndGrace_ms{200};
// The status of a command whose end could not be taken (someone else
// reaped it): no exit, so it counts as failed.
constexpr int kUnknownStatus = -1;
// The signals the command gets with their default action, whatever this
// program does with them.
constexpr std::array kDefaultSignals{SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP};

// Blocks SIGPIPE while a write to the pipe may raise it, and takes back a
// SIGPIPE that the write raised, so that a command that stopped reading
// ends the job with an error rather than the program.
class SigpipeGuard {
 public:
  SigpipeGuard() {
    sigemptyset(&pipeSignal_);
    sigaddset(&pipeSignal_, SIGPIPE);
    sigset_t pending;
    sigpending(&pending);
    wasPending_ = sigismember(&pending, SIGPIPE) == 1;
    pthread_sigmask(SIG_BLOCK, &pipeSignal_, &previous_);
  }
  ~SigpipeGuard() {
    sigset_t pending;
    sigpending(&pending);
    if (!wasPending_ && sigismember(&pending, SIGPIPE) == 1) {
      const timespec noWait{0, 0};
      sigtimedwait(&pipeSignal_, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous_, nullptr);
  }
  SigpipeGuard(const SigpipeGuard&) = delete;
  SigpipeGuard& operator=(const SigpipeGuard&) = delete;

 private:
  sigset_t pipeSignal_{};
  sigset_t previous_{};
  bool wasPending_ = false;
};

// The file actions and attributes of posix_spawn, released however the
// start ends.
class SpawnActions {
 public:
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  ~SpawnActions() {
    if (ok_) {
      posix_spawn_file_actions_destroy(&actions_);
    }
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  bool ok() const { return ok_; }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

class SpawnAttributes {
 public:
  SpawnAttributes() { ok_ = posix_spawnattr_init(&attributes_) == 0; }
  ~SpawnAttributes() {
    if (ok_) {
      posix_spawnattr_destroy(&attributes_);
    }
  }
  SpawnAttributes(const SpawnAttributes&) = delete;
  SpawnAttributes& operator=(const SpawnAttributes&) = delete;
  bool ok() const { return ok_; }
  posix_spawnattr_t* get() { return &attributes_; }

 private:
  posix_spawnattr_t attributes_{};
  bool ok_ = false;
};

// Standard input from `input`, standard output and error to /dev/null.
bool redirect(SpawnActions& actions, int input) {
  return actions.ok() &&
         posix_spawn_file_actions_adddup2(actions.get(), input, STDIN_FILENO) == 0 &&
         posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0) ==
             0 &&
         posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO) == 0;
}

// A process group of its own, no signal blocked, the default actions.
bool ownGroup(SpawnAttributes& attributes) {
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (const int signal : kDefaultSignals) {
    sigaddset(&defaults, signal);
  }
  const short flags = POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF;
  return attributes.ok() && posix_spawnattr_setflags(attributes.get(), flags) == 0 &&
         posix_spawnattr_setpgroup(attributes.get(), 0) == 0 &&
         posix_spawnattr_setsigmask(attributes.get(), &none) == 0 &&
         posix_spawnattr_setsigdefault(attributes.get(), &defaults) == 0;
}

// A descriptor that becomes readable when the process ends (close-on-exec
// by default); -1 where the kernel has none.
int processDescriptor(pid_t pid) {
  return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
}

}  // namespace

std::optional<CommandProcess> CommandProcess::start(std::vector<std::string> arguments) {
  if (arguments.empty()) {
    return std::nullopt;
  }
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) {
    return std::nullopt;
  }
  UniqueFd readEnd(ends[0]);
  UniqueFd writeEnd(ends[1]);
  // Only our end waits for nothing; the command reads as usual.
  if (::fcntl(writeEnd.get(), F_SETFL, O_NONBLOCK) != 0) {
    return std::nullopt;
  }
  SpawnActions actions;
  SpawnAttributes attributes;
  if (!redirect(actions, readEnd.get()) || !ownGroup(attributes)) {
    return std::nullopt;
  }
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (std::string& argument : arguments) {
    argv.push_back(argument.data());
  }
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], actions.get(), attributes.get(), argv.data(), environ) != 0) {
    return std::nullopt;
  }
  return CommandProcess(child, std::move(writeEnd), UniqueFd(processDescriptor(child)));
}

CommandProcess::CommandProcess(pid_t child, UniqueFd input, UniqueFd exit)
    : child_(child), input_(std::move(input)), exit_(std::move(exit)) {}

CommandProcess::CommandProcess(CommandProcess&& other) noexcept
    : child_(std::exchange(other.child_, -1)),
      input_(std::move(other.input_)),
      exit_(std::move(other.exit_)),
      status_(std::exchange(other.status_, std::nullopt)) {}

CommandProcess::~CommandProcess() {
  input_.reset();
  if (child_ > 0 && !status_) {
    endGroup();
  }
}

std::optional<std::size_t> CommandProcess::feed(std::string_view text) {
  if (!input_) {
    return std::nullopt;
  }
  const SigpipeGuard guard;
  for (;;) {
    const ssize_t written = ::write(input_.get(), text.data(), text.size());
    if (written >= 0) {
      return static_cast<std::size_t>(written);
    }
    if (errno == EAGAIN) {
      return std::size_t{0};
    }
    if (errno != EINTR) {
      return std::nullopt;
    }
  }
}

void CommandProcess::closeInput() {
  input_.reset();
}

std::optional<int> CommandProcess::ended() {
  if (status_ || child_ <= 0) {
    return status_;
  }
  int status = 0;
  const pid_t done = ::waitpid(child_, &status, WNOHANG);
  if (done == child_) {
    status_ = status;
  } else if (done < 0 && errno != EINTR) {
    status_ = kUnknownStatus;
  }
  return status_;
}

// The command is not reaped before its group has been killed: until then
// its process id, which is the group's id, cannot be given to another
// process, so the signals reach nothing but the command's own group.
void CommandProcess::endGroup() {
  if (child_ <= 0 || status_) {
    return;
  }
  ::kill(-child_, SIGTERM);
  if (exit_) {
    pollfd exited{exit_.get(), POLLIN, 0};
    ::poll(&exited, 1, static_cast<int>(kEndGrace_ms.count()));
  }
  ::kill(-child_, SIGKILL);
  reap();
}

void CommandProcess::reap() {
  int status = 0;
  pid_t done = 0;
  do {
    done = ::waitpid(child_, &status, 0);
  } while (done < 0 && errno == EINTR);
  status_ = done == child_ ? status : kUnknownStatus;
}

}  // namespace platform
