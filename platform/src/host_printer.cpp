// The printer device of the host: a command that each job is piped to, or a
// file that each job is appended to.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/dos_error.hpp"
#include "platform/host/unique_fd.hpp"
#include "platform/printer.hpp"

extern char** environ;

namespace platform {
namespace {

namespace fs = std::filesystem;
using host::UniqueFd;

constexpr char kPipePrefix = '|';
constexpr const char* kShell = "/bin/sh";
constexpr const char* kDefaultSpooler = "lp";
constexpr const char* kDefaultPrinterFile = "LPT1.PRN";
constexpr mode_t kNewFileMode = 0666;  // less the umask

// Blocks SIGPIPE while a write to a pipe may raise it, and takes back a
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

// The report as the host's text: the PC characters above 127 (box lines,
// accented letters) in UTF-8; ASCII, line ends and printer controls stay as
// they are.
std::string hostText(std::string_view report) {
  constexpr unsigned char kFirstNonAscii = 0x80;
  std::string text;
  text.reserve(report.size());
  for (const char c : report) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < kFirstNonAscii) {
      text.push_back(c);
    } else {
      text += encodeUtf8(cp437ToUnicode(byte));
    }
  }
  return text;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    text.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

class FileJob final : public PrinterJob {
 public:
  explicit FileJob(UniqueFd fd) : fd_(std::move(fd)) {}
  int write(std::string_view text) override {
    return fd_ && writeAll(fd_.get(), hostText(text)) ? 0 : dos_error::kDeviceIoError;
  }
  int finish() override {
    if (!fd_) return dos_error::kDeviceIoError;
    return fd_.reset() == 0 ? 0 : dos_error::kDeviceIoError;
  }

 private:
  UniqueFd fd_;
};

// A child process fed through a pipe on its standard input; the child is
// always waited for, on finish or when the job is dropped.
class PipeJob final : public PrinterJob {
 public:
  PipeJob(UniqueFd input, pid_t child) : input_(std::move(input)), child_(child) {}
  ~PipeJob() override {
    input_.reset();
    reap();
  }
  PipeJob(const PipeJob&) = delete;
  PipeJob& operator=(const PipeJob&) = delete;

  int write(std::string_view text) override {
    if (!input_) return dos_error::kDeviceIoError;
    const SigpipeGuard guard;
    return writeAll(input_.get(), hostText(text)) ? 0 : dos_error::kDeviceIoError;
  }
  int finish() override {
    input_.reset();
    const std::optional<int> status = reap();
    const bool succeeded = status && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    return succeeded ? 0 : dos_error::kDeviceIoError;
  }

 private:
  std::optional<int> reap() {
    if (child_ <= 0) return std::nullopt;
    int status = 0;
    pid_t done = 0;
    do {
      done = ::waitpid(child_, &status, 0);
    } while (done < 0 && errno == EINTR);
    child_ = -1;
    if (done < 0) return std::nullopt;
    return status;
  }

  UniqueFd input_;
  pid_t child_ = -1;
};

// The file actions of posix_spawn, released however the start ends.
class SpawnActions {
 public:
  SpawnActions() { ok_ = posix_spawn_file_actions_init(&actions_) == 0; }
  ~SpawnActions() {
    if (ok_) posix_spawn_file_actions_destroy(&actions_);
  }
  SpawnActions(const SpawnActions&) = delete;
  SpawnActions& operator=(const SpawnActions&) = delete;
  bool ok() const { return ok_; }
  posix_spawn_file_actions_t* get() { return &actions_; }

 private:
  posix_spawn_file_actions_t actions_{};
  bool ok_ = false;
};

// Starts `argv` with the read end of a new pipe as its standard input and
// its output discarded (it must not write over the screen).
PrinterOpen startPipeJob(std::vector<std::string> arguments) {
  int ends[2];
  if (::pipe2(ends, O_CLOEXEC) != 0) return {nullptr, dos_error::kDeviceFault};
  UniqueFd readEnd(ends[0]);
  UniqueFd writeEnd(ends[1]);
  SpawnActions actions;
  if (!actions.ok() ||
      posix_spawn_file_actions_adddup2(actions.get(), readEnd.get(), STDIN_FILENO) != 0 ||
      posix_spawn_file_actions_addopen(actions.get(), STDOUT_FILENO, "/dev/null", O_WRONLY, 0) !=
          0 ||
      posix_spawn_file_actions_adddup2(actions.get(), STDOUT_FILENO, STDERR_FILENO) != 0) {
    return {nullptr, dos_error::kDeviceFault};
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t child = -1;
  if (posix_spawn(&child, argv[0], actions.get(), nullptr, argv.data(), environ) != 0) {
    return {nullptr, dos_error::kDeviceFault};
  }
  readEnd.reset();
  return {std::make_unique<PipeJob>(std::move(writeEnd), child), 0};
}

PrinterOpen openFileJob(const fs::path& path) {
  UniqueFd fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, kNewFileMode));
  if (!fd) return {nullptr, dos_error::kDeviceFault};
  return {std::make_unique<FileJob>(std::move(fd)), 0};
}

std::optional<fs::path> findOnPath(std::string_view program) {
  const char* searchPath = std::getenv("PATH");
  if (searchPath == nullptr) return std::nullopt;
  std::string_view rest(searchPath);
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view directory = rest.substr(0, colon);
    rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    if (directory.empty()) continue;
    const fs::path candidate = fs::path(directory) / program;
    std::error_code error;
    if (fs::is_regular_file(candidate, error) && ::access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
  }
  return std::nullopt;
}

}  // namespace

PrinterOpen openHostPrinter(const Settings& settings) {
  if (settings.printer) {
    const std::string& setting = *settings.printer;
    if (!setting.empty() && setting.front() == kPipePrefix) {
      const std::string command = setting.substr(1);
      if (command.find_first_not_of(" \t") == std::string::npos) {
        return {nullptr, dos_error::kDeviceFault};
      }
      // The command is the user's own printer setting: running it is the job.
      return startPipeJob({kShell, "-c", command});
    }
    return openFileJob(settings.startDirectory / setting);
  }
  if (const std::optional<fs::path> spooler = findOnPath(kDefaultSpooler)) {
    return startPipeJob({spooler->string()});
  }
  return openFileJob(settings.startDirectory / kDefaultPrinterFile);
}

}  // namespace platform
