#include "tests/support/program_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {
namespace {

[[noreturn]] void execInChild(const std::vector<std::string>& arguments, int inputFd,
                              int unusedFd) {
  ::dup2(inputFd, STDIN_FILENO);
  ::close(inputFd);
  ::close(unusedFd);
  const int null = ::open("/dev/null", O_WRONLY);
  ::dup2(null, STDOUT_FILENO);
  std::vector<char*> argv;
  argv.reserve(arguments.size() + 1);
  for (const std::string& argument : arguments) {
    argv.push_back(const_cast<char*>(argument.c_str()));
  }
  argv.push_back(nullptr);
  ::execv(argv[0], argv.data());
  ::_exit(127);
}

// Puts all of `input` into the pipe before the child starts, so that a
// child which ends without reading cannot stop the test with SIGPIPE; the
// input must fit in the pipe.
bool fillPipe(int fd, std::string_view input) {
  const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
  if (capacity < 0 || input.size() > static_cast<std::size_t>(capacity)) return false;
  while (!input.empty()) {
    const ssize_t written = ::write(fd, input.data(), input.size());
    if (written <= 0) return false;
    input.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

int runProgram(const std::vector<std::string>& arguments, std::string_view input) {
  if (arguments.empty()) return -1;
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return -1;
  const bool filled = fillPipe(pipeFds[1], input);
  const pid_t child = filled ? ::fork() : -1;
  if (child == 0) execInChild(arguments, pipeFds[0], pipeFds[1]);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
  int status = 0;
  if (child < 0 || ::waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace test_support
