// The printer device of the host: a command that each job is piped to, or a
// file that each job is appended to.
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "command_process.hpp"
#include "platform/cp437.hpp"
#include "platform/dos_error.hpp"
#include "platform/host/unique_fd.hpp"
#include "platform/printer.hpp"

namespace platform {
namespace {

namespace fs = std::filesystem;
using host::UniqueFd;

constexpr char kPipePrefix = '|';
constexpr const char* kShell = "/bin/sh";
constexpr const char* kDefaultSpooler = "lp";
constexpr const char* kDefaultPrinterFile = "LPT1.PRN";
constexpr mode_t kNewFileMode = 0666;  // less the umask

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

// The file is written at once; the job ends with its closing.
class FileJob final : public PrinterJob {
 public:
  explicit FileJob(UniqueFd fd) : fd_(std::move(fd)) {}
  int write(std::string_view text) override {
    return fd_ && writeAll(fd_.get(), hostText(text)) ? 0 : dos_error::kDeviceIoError;
  }
  std::optional<int> advance() override {
    if (!fd_) {
      return dos_error::kDeviceIoError;
    }
    return fd_.reset() == 0 ? 0 : dos_error::kDeviceIoError;
  }
  JobWait waitingFor(TimePoint) const override { return {}; }
  bool textTaken() const override { return true; }
  void cancel() override { fd_.reset(); }

 private:
  UniqueFd fd_;
};

// A command fed through a pipe: the text goes in as the pipe takes it,
// then the pipe is closed and the command's end is its success or failure.
// A job dropped before its command ended ends the command's process group.
class PipeJob final : public PrinterJob {
 public:
  explicit PipeJob(CommandProcess command) : command_(std::move(command)) {}

  int write(std::string_view text) override {
    pending_ += hostText(text);
    return 0;
  }
  std::optional<int> advance() override {
    feed();
    const std::optional<int> status = command_.ended();
    if (!status) {
      return std::nullopt;
    }
    const bool succeeded = !writeFailed_ && WIFEXITED(*status) && WEXITSTATUS(*status) == 0;
    return succeeded ? 0 : dos_error::kDeviceIoError;
  }
  JobWait waitingFor(TimePoint now) const override {
    JobWait wait;
    if (command_.exitFd() >= 0) {
      wait.ready.push_back({command_.exitFd(), false});
    } else {
      wait.lookAgainBy = now + kLookInterval_ms;
    }
    if (command_.inputOpen()) {
      wait.ready.push_back({command_.inputFd(), true});
    }
    return wait;
  }
  bool textTaken() const override { return !command_.inputOpen(); }
  void cancel() override { command_.endGroup(); }
  int processGroup() const override { return command_.group(); }

 private:
  // Without a process descriptor the end of the command is looked for this
  // often.
  static constexpr std::chrono::milliseconds kLookInterval_ms{50};

  // Hands the command what its pipe takes now; once all is in (or it
  // stopped reading), its input ends.
  void feed() {
    if (!command_.inputOpen()) {
      return;
    }
    const std::optional<std::size_t> taken =
        command_.feed(std::string_view(pending_).substr(offset_));
    if (!taken) {
      writeFailed_ = true;
    } else {
      offset_ += *taken;
    }
    if (writeFailed_ || offset_ == pending_.size()) {
      command_.closeInput();
    }
  }

  CommandProcess command_;
  std::string pending_;
  std::size_t offset_ = 0;
  bool writeFailed_ = false;
};

// Starts `argv` with the job's text as its standard input.
PrinterOpen startPipeJob(std::vector<std::string> arguments) {
  std::optional<CommandProcess> command = CommandProcess::start(std::move(arguments));
  if (!command) {
    return {nullptr, dos_error::kDeviceFault};
  }
  return {std::make_unique<PipeJob>(std::move(*command)), 0};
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
