// A command of the host fed through a pipe: it runs in a process group of
// its own, so that it and everything it starts can be ended together, and
// its output is discarded (it must not write over the screen). Nothing
// here waits: the pipe takes what it has room for, and the end of the
// command is looked for when asked.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/unique_fd.hpp"

namespace platform {

using host::UniqueFd;

class CommandProcess {
 public:
  // Starts `arguments` (the program's path first) with the read end of a
  // new pipe as its standard input; nullopt when it cannot be started.
  static std::optional<CommandProcess> start(std::vector<std::string> arguments);

  CommandProcess(CommandProcess&& other) noexcept;
  CommandProcess& operator=(CommandProcess&&) = delete;
  CommandProcess(const CommandProcess&) = delete;
  CommandProcess& operator=(const CommandProcess&) = delete;
  // A command that has not ended yet is ended with its group.
  ~CommandProcess();

  // Writes as much of `text` as the pipe takes now: the number of bytes
  // taken, or no value when the command no longer reads (or the pipe
  // failed).
  std::optional<std::size_t> feed(std::string_view text);
  // The command's standard input reaches its end.
  void closeInput();
  bool inputOpen() const { return static_cast<bool>(input_); }

  // The wait status once the command has ended; no value while it runs.
  std::optional<int> ended();
  // Ends the whole process group (SIGTERM, a short grace for the command to
  // go, then SIGKILL) and takes the command's status.
  void endGroup();

  int inputFd() const { return input_.get(); }
  // Readable once the command has ended; -1 where the kernel has no
  // process descriptors.
  int exitFd() const { return exit_.get(); }
  pid_t group() const { return child_; }

 private:
  CommandProcess(pid_t child, UniqueFd input, UniqueFd exit);
  // Takes the status of the ended command (blocking).
  void reap();

  pid_t child_ = -1;
  UniqueFd input_;
  UniqueFd exit_;
  std::optional<int> status_;
};

}  // namespace platform
