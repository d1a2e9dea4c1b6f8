// pty_probe: runs a program in a pseudo-terminal of its own and measures it
// from outside, the way a person at a terminal meets it. The probe is the
// terminal (see probe_terminal.hpp): it keeps the screen, answers the
// program's queries, types keys, and times everything on the monotonic
// clock from just before the fork.
//
//   pty_probe [--dir DIR] [--timeout-ms N] PROGRAM STEP...
//
// Steps, done in order; each prints one line of name=value figures:
//   until:TEXT   wait until a row of the screen holds TEXT
//                  -> until at_ms=<since the start> after_send_ms=<since the last send>
//                     bytes=<written so far>
//   send:KEYS    type KEYS (escapes \e \r \n \t \\ \xHH) and start timing a response
//   settle:MS    wait until the program has written nothing for MS ms
//                  -> settle response_ms=<send to the last byte> bytes=<since the send>
//                     cpu_ms=<the program's CPU time from the send to the last byte>
//   idle:S       let the program wait S seconds untouched
//                  -> idle seconds=S cpu_ms=<its CPU time> percent=<of one core> bytes=<written>
//                     wakes=<times it went to sleep and woke again (voluntary context
//                     switches)> preempted=<times the kernel took the CPU from it>
//   hwm          -> hwm vmhwm_kib=<peak resident set of the running program>
//   exit         wait for the program to end
//                  -> exit status=<exit status> maxrss_kib=<peak resident set>
//   mark:NAME    the lines of the steps after it carry mark=NAME (until the next mark)
// A wait that runs out prints the screen to stderr and ends the probe with 1.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "probe_terminal.hpp"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr std::size_t kReadChunk_bytes = 65536;
constexpr int kUsageStatus = 2;
constexpr int kFailureStatus = 1;

double msBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::milli>(to - from).count();
}

// "\e[B" and the like into the bytes they stand for.
std::string unescape(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    const char code = text[++i];
    switch (code) {
      case 'e':
        bytes += '\x1b';
        break;
      case 'r':
        bytes += '\r';
        break;
      case 'n':
        bytes += '\n';
        break;
      case 't':
        bytes += '\t';
        break;
      case 'x': {
        unsigned value = 0;
        const char* first = text.data() + i + 1;
        const auto parsed = std::from_chars(
            first, first + std::min<std::size_t>(2, text.size() - i - 1), value, 16);
        bytes += static_cast<char>(value);
        i += static_cast<std::size_t>(parsed.ptr - first);
        break;
      }
      default:
        bytes += code;
        break;
    }
  }
  return bytes;
}

// CPU time of a process (user and system) in nanoseconds: the scheduler's
// own figure where the kernel keeps it, else the clock ticks of stat.
std::optional<long long> cpuTime_ns(pid_t pid) {
  std::ifstream schedstat("/proc/" + std::to_string(pid) + "/schedstat");
  long long runtime_ns = 0;
  if (schedstat >> runtime_ns) return runtime_ns;
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  // The fields after the command name, which is in parentheses.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long utime = 0;
  long long stime = 0;
  for (int index = 3; fields >> field; ++index) {
    if (index == 14) utime = std::stoll(field);
    if (index == 15) {
      stime = std::stoll(field);
      break;
    }
  }
  constexpr long long kNanosecondsPerSecond = 1'000'000'000;
  return (utime + stime) * kNanosecondsPerSecond / ::sysconf(_SC_CLK_TCK);
}

// A number of /proc/PID/status ("VmHWM" in KiB, "voluntary_ctxt_switches").
std::optional<long> statusValue(pid_t pid, std::string_view name) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind(name, 0) == 0 && line.size() > name.size() && line[name.size()] == ':') {
      return std::stol(line.substr(name.size() + 1));
    }
  }
  return std::nullopt;
}

class Probe {
 public:
  Probe(std::string directory, milliseconds timeout)
      : directory_(std::move(directory)), timeout_(timeout), terminal_(kColumns, kRows) {}
  ~Probe() {
    if (master_ >= 0) ::close(master_);
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
  }
  Probe(const Probe&) = delete;
  Probe& operator=(const Probe&) = delete;

  bool start(const char* path) {
    // The program is named before the change of directory.
    std::error_code error;
    const std::string program = std::filesystem::canonical(path, error).string();
    if (error) {
      std::fprintf(stderr, "%s: %s\n", path, error.message().c_str());
      return false;
    }
    winsize size{};
    size.ws_col = kColumns;
    size.ws_row = kRows;
    start_ = Clock::now();
    child_ = ::forkpty(&master_, nullptr, nullptr, &size);
    if (child_ < 0) {
      std::perror("forkpty");
      return false;
    }
    if (child_ == 0) {
      if (!directory_.empty() && ::chdir(directory_.c_str()) != 0) _exit(127);
      char* const arguments[] = {const_cast<char*>(program.c_str()), nullptr};
      ::execv(program.c_str(), arguments);
      _exit(127);
    }
    return true;
  }

  bool step(std::string_view step) {
    const auto colon = step.find(':');
    const std::string_view name = step.substr(0, colon);
    const std::string_view argument = colon == std::string_view::npos ? "" : step.substr(colon + 1);
    if (name == "until") return until(argument);
    if (name == "send") return send(unescape(argument));
    if (name == "settle") return settle(milliseconds(std::stoi(std::string(argument))));
    if (name == "idle") return idle(std::stod(std::string(argument)));
    if (name == "hwm") return highWaterMark();
    if (name == "exit") return waitForExit();
    if (name == "mark") {
      mark_ = argument.empty() ? "-" : std::string(argument);
      return true;
    }
    std::fprintf(stderr, "pty_probe: unknown step %.*s\n", static_cast<int>(step.size()),
                 step.data());
    return false;
  }

 private:
  // Reads what the program wrote until `deadline`; false when nothing came.
  bool readUntil(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<milliseconds>(deadline - Clock::now()).count();
    pollfd fd{master_, POLLIN, 0};
    if (::poll(&fd, 1, left > 0 ? static_cast<int>(left) : 0) <= 0) return false;
    std::string buffer(kReadChunk_bytes, '\0');
    const ssize_t got = ::read(master_, buffer.data(), buffer.size());
    if (got <= 0) {
      closed_ = true;
      return false;
    }
    lastByte_ = Clock::now();
    if (timingResponse_) cpuAtLastByte_ = cpuTime_ns(child_);
    buffer.resize(static_cast<std::size_t>(got));
    written_ += buffer.size();
    const std::string replies = terminal_.take(buffer);
    if (!replies.empty()) writeAll(replies);
    return true;
  }

  void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t done = ::write(master_, bytes.data(), bytes.size());
      if (done < 0 && errno == EINTR) continue;
      if (done <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(done));
    }
  }

  bool until(std::string_view text) {
    const auto deadline = Clock::now() + timeout_;
    while (!terminal_.shows(text)) {
      if (closed_ || Clock::now() >= deadline) return fail("no \"" + std::string(text) + "\"");
      readUntil(deadline);
    }
    report("until", "at_ms=%.3f after_send_ms=%.3f bytes=%zu", msBetween(start_, lastByte_),
           msBetween(std::max(start_, sent_), lastByte_), written_);
    return true;
  }

  bool send(const std::string& keys) {
    timingResponse_ = true;
    cpuAtSend_ = cpuTime_ns(child_);
    cpuAtLastByte_ = cpuAtSend_;
    sent_ = Clock::now();
    writtenAtSend_ = written_;
    writeAll(keys);
    return true;
  }

  bool settle(milliseconds quiet) {
    const auto giveUp = Clock::now() + timeout_;
    while (readUntil(std::max(lastByte_, sent_) + quiet)) {
      if (Clock::now() >= giveUp) return fail("the output never settled");
    }
    const std::size_t bytes = written_ - writtenAtSend_;
    const double cpu_ms = cpuAtSend_ && cpuAtLastByte_
                              ? static_cast<double>(*cpuAtLastByte_ - *cpuAtSend_) / 1e6
                              : -1.0;
    report("settle", "response_ms=%.3f bytes=%zu cpu_ms=%.3f",
           bytes == 0 ? -1.0 : msBetween(sent_, lastByte_), bytes, cpu_ms);
    timingResponse_ = false;
    return true;
  }

  bool idle(double seconds) {
    const std::size_t before = written_;
    const auto wakesBefore = statusValue(child_, "voluntary_ctxt_switches");
    const auto preemptedBefore = statusValue(child_, "nonvoluntary_ctxt_switches");
    const auto cpuBefore = cpuTime_ns(child_);
    const auto from = Clock::now();
    const auto until =
        from + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (Clock::now() < until && !closed_) readUntil(until);
    const auto cpuAfter = cpuTime_ns(child_);
    const auto wakesAfter = statusValue(child_, "voluntary_ctxt_switches");
    const auto preemptedAfter = statusValue(child_, "nonvoluntary_ctxt_switches");
    if (!cpuBefore || !cpuAfter) return fail("no CPU figures for the program");
    if (!wakesBefore || !wakesAfter || !preemptedBefore || !preemptedAfter) {
      return fail("no context switch figures for the program");
    }
    const double elapsed_ms = msBetween(from, Clock::now());
    const double cpu_ms = static_cast<double>(*cpuAfter - *cpuBefore) / 1e6;
    report("idle", "seconds=%.1f cpu_ms=%.3f percent=%.4f bytes=%zu wakes=%ld preempted=%ld",
           elapsed_ms / 1000, cpu_ms, cpu_ms / elapsed_ms * 100, written_ - before,
           *wakesAfter - *wakesBefore, *preemptedAfter - *preemptedBefore);
    return true;
  }

  bool highWaterMark() {
    const auto peak = statusValue(child_, "VmHWM");
    if (!peak) return fail("no VmHWM for the program");
    report("hwm", "vmhwm_kib=%ld", *peak);
    return true;
  }

  bool waitForExit() {
    const auto deadline = Clock::now() + timeout_;
    int status = 0;
    rusage usage{};
    while (::wait4(child_, &status, WNOHANG, &usage) != child_) {
      if (Clock::now() >= deadline) return fail("the program did not end");
      // Keep reading: a program blocked on a full terminal never ends.
      if (closed_) {
        std::this_thread::sleep_for(milliseconds(1));
      } else {
        readUntil(Clock::now() + milliseconds(10));
      }
    }
    ended_ = true;
    report("exit", "status=%d maxrss_kib=%ld", WIFEXITED(status) ? WEXITSTATUS(status) : -1,
           usage.ru_maxrss);
    return true;
  }

  // One line of figures: the step's name, the mark, then name=value pairs.
  __attribute__((format(printf, 3, 4))) void report(const char* step, const char* format, ...) {
    std::printf("%s mark=%s ", step, mark_.c_str());
    std::va_list values;
    va_start(values, format);
    std::vprintf(format, values);
    va_end(values);
    std::printf("\n");
  }

  bool fail(const std::string& why) {
    std::fprintf(stderr, "pty_probe: %s; the screen:\n", why.c_str());
    for (const std::string& row : terminal_.rows()) std::fprintf(stderr, "|%s|\n", row.c_str());
    return false;
  }

  std::string directory_;
  milliseconds timeout_;
  bench::ProbeTerminal terminal_;
  int master_ = -1;
  pid_t child_ = -1;
  bool ended_ = false;
  bool closed_ = false;
  Clock::time_point start_{};
  Clock::time_point lastByte_{};
  Clock::time_point sent_{};
  std::size_t written_ = 0;
  std::size_t writtenAtSend_ = 0;
  std::string mark_ = "-";
  // Between a send and its settle, the CPU time of the program is taken
  // with each arrival.
  bool timingResponse_ = false;
  std::optional<long long> cpuAtSend_;
  std::optional<long long> cpuAtLastByte_;
};

}  // namespace

int main(int argc, char** argv) {
  std::string directory;
  milliseconds timeout{5000};
  int next = 1;
  for (; next + 1 < argc && std::strncmp(argv[next], "--", 2) == 0; next += 2) {
    if (std::strcmp(argv[next], "--dir") == 0) {
      directory = argv[next + 1];
    } else if (std::strcmp(argv[next], "--timeout-ms") == 0) {
      timeout = milliseconds(std::stoi(argv[next + 1]));
    } else {
      break;
    }
  }
  if (next >= argc) {
    std::fprintf(stderr, "usage: pty_probe [--dir DIR] [--timeout-ms N] PROGRAM STEP...\n");
    return kUsageStatus;
  }
  Probe probe(directory, timeout);
  if (!probe.start(argv[next])) return kFailureStatus;
  for (int i = next + 1; i < argc; ++i) {
    if (!probe.step(argv[i])) return kFailureStatus;
    std::fflush(stdout);
  }
  return 0;
}
