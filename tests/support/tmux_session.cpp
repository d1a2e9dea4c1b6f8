#include "tests/support/tmux_session.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace test_support {
namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// Runs a program without a shell and returns what it wrote on stdout.
std::string runCapturing(const std::vector<std::string>& arguments, int* status = nullptr) {
  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("fork failed");
  if (child == 0) {
    ::dup2(out[1], STDOUT_FILENO);
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, STDIN_FILENO);
    ::dup2(null, STDERR_FILENO);
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (const std::string& argument : arguments) {
      argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(out[1]);
  std::string output;
  std::array<char, 4096> buffer{};
  ssize_t got = 0;
  while ((got = ::read(out[0], buffer.data(), buffer.size())) > 0 || (got < 0 && errno == EINTR)) {
    if (got > 0) output.append(buffer.data(), static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int waitStatus = 0;
  while (::waitpid(child, &waitStatus, 0) < 0 && errno == EINTR) {
  }
  if (status != nullptr) *status = waitStatus;
  return output;
}

// A word for /bin/sh, quoted so that nothing in it is special.
std::string shellQuote(std::string_view word) {
  std::string quoted = "'";
  for (const char c : word) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

// Appends a blank and the word, quoted for the shell.
void appendQuoted(std::string& line, std::string_view word) {
  line += ' ';
  line += shellQuote(word);
}

std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::filesystem::path makeScratchDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "numolog-tmux-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  return pattern;
}

std::vector<std::string> splitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::stringstream in(text);
  std::string line;
  while (std::getline(in, line)) lines.push_back(line);
  return lines;
}

// The condition that some row holds `text`.
std::function<bool(const std::vector<std::string>&)> showing(std::string_view text) {
  return [text](const std::vector<std::string>& rows) {
    return std::any_of(rows.begin(), rows.end(), [text](const std::string& row) {
      return row.find(text) != std::string::npos;
    });
  };
}

}  // namespace

bool TmuxSession::available() {
  int status = 0;
  runCapturing({"tmux", "-V"}, &status);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TmuxSession::TmuxSession(const std::vector<std::string>& command, const Options& options)
    : scratch_(makeScratchDirectory()) {
  // The server's socket lies in the scratch directory: private to this
  // session, and gone with it.
  socket_ = (scratch_ / "tmux.socket").string();
  if (command.empty()) throw std::invalid_argument("TmuxSession: no command");
  const std::filesystem::path directory =
      options.directory.empty() ? std::filesystem::current_path() : options.directory;
  const std::string s = scratch_.string();

  // The pane runs this script: the command (its pid noted, so that tests
  // can signal it), then, once it has ended, the terminal state and the
  // exit status, and then it idles so that the last screen stays.
  std::string commandLine = "exec env";
  for (const auto& [name, value] : options.environment) {
    std::string assignment = name;
    assignment += '=';
    assignment += value;
    appendQuoted(commandLine, assignment);
  }
  for (const std::string& word : command) appendQuoted(commandLine, word);
  {
    std::ofstream script(scratch_ / "run.sh");
    script << "cd " << shellQuote(directory.string()) << " || exit 99\n"
           << "sh -c " << shellQuote("echo $$ > " + shellQuote(s + "/pid") + "; " + commandLine)
           << "\n"
           << "status=$?\n"
           << "stty -a > " << shellQuote(s + "/stty") << " 2>&1\n"
           << "echo $status > " << shellQuote(s + "/status.tmp") << "\n"
           << "mv " << shellQuote(s + "/status.tmp") << " " << shellQuote(s + "/status") << "\n"
           << "exec sleep 100000\n";
  }
  {
    std::ofstream config(scratch_ / "tmux.conf");
    config << "set -g status off\n"
           << "set -g escape-time 0\n"
           << "set -g history-limit 0\n";
  }
  tmux({"-f", (scratch_ / "tmux.conf").string(), "new-session", "-d", "-s", "main", "-x",
        std::to_string(options.columns), "-y", std::to_string(options.rows),
        "sh " + shellQuote((scratch_ / "run.sh").string())});
}

TmuxSession::~TmuxSession() {
  try {
    tmux({"kill-server"});
  } catch (...) {
  }
  std::error_code ignored;
  std::filesystem::remove_all(scratch_, ignored);
}

std::string TmuxSession::tmux(const std::vector<std::string>& arguments) const {
  std::vector<std::string> all{"tmux", "-S", socket_};
  all.insert(all.end(), arguments.begin(), arguments.end());
  return runCapturing(all);
}

void TmuxSession::sendKeys(std::initializer_list<std::string_view> keys) {
  std::vector<std::string> arguments{"send-keys", "-t", "main"};
  for (const std::string_view key : keys) arguments.emplace_back(key);
  tmux(arguments);
}

void TmuxSession::type(std::string_view text) {
  tmux({"send-keys", "-t", "main", "-l", std::string(text)});
}

bool TmuxSession::waitUntil(const std::function<bool(const std::vector<std::string>&)>& done,
                            std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (true) {
    if (done(screen())) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
}

bool TmuxSession::waitForText(std::string_view text, std::chrono::milliseconds timeout) {
  return waitUntil(showing(text), timeout);
}

bool TmuxSession::waitForChange(const std::vector<std::string>& before,
                                const std::function<bool(const std::vector<std::string>&)>& done,
                                std::chrono::milliseconds timeout) {
  bool changed = false;
  return waitUntil(
      [&](const std::vector<std::string>& rows) {
        // Once the screen has changed, the change counts even when a later
        // one brings the old screen back.
        changed = changed || screenWithAttributes() != before;
        return changed && done(rows);
      },
      timeout);
}

bool TmuxSession::typeAndWaitFor(std::string_view text, std::string_view expected,
                                 std::chrono::milliseconds timeout) {
  return typeAndWaitUntil(text, showing(expected), timeout);
}

bool TmuxSession::sendKeysAndWaitFor(std::initializer_list<std::string_view> keys,
                                     std::string_view expected, std::chrono::milliseconds timeout) {
  return sendKeysAndWaitUntil(keys, showing(expected), timeout);
}

bool TmuxSession::typeAndWaitUntil(std::string_view text,
                                   const std::function<bool(const std::vector<std::string>&)>& done,
                                   std::chrono::milliseconds timeout) {
  const std::vector<std::string> before = screenWithAttributes();
  type(text);
  return waitForChange(before, done, timeout);
}

bool TmuxSession::sendKeysAndWaitUntil(
    std::initializer_list<std::string_view> keys,
    const std::function<bool(const std::vector<std::string>&)>& done,
    std::chrono::milliseconds timeout) {
  const std::vector<std::string> before = screenWithAttributes();
  sendKeys(keys);
  return waitForChange(before, done, timeout);
}

std::vector<std::string> TmuxSession::screen() const {
  return splitLines(tmux({"capture-pane", "-p", "-t", "main"}));
}

std::string TmuxSession::screenText() const {
  std::string text;
  for (const std::string& row : screen()) text += row + "\n";
  return text;
}

std::vector<std::string> TmuxSession::screenWithAttributes() const {
  return splitLines(tmux({"capture-pane", "-p", "-e", "-t", "main"}));
}

void TmuxSession::recordOutput() {
  tmux({"pipe-pane", "-t", "main", "cat >> " + shellQuote((scratch_ / "output").string())});
}

std::string TmuxSession::recordedOutput() const {
  return readFile(scratch_ / "output");
}

bool TmuxSession::waitForOutput(std::string_view text, std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (recordedOutput().find(text) == std::string::npos) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::string TmuxSession::displayFormat(const std::string& format) const {
  std::string value = tmux({"display-message", "-p", "-t", "main", format});
  while (!value.empty() && (value.back() == '\n' || value.back() == '\r')) value.pop_back();
  return value;
}

bool TmuxSession::alternateScreen() const {
  return displayFormat("#{alternate_on}") == "1";
}
bool TmuxSession::cursorVisible() const {
  return displayFormat("#{cursor_flag}") == "1";
}
int TmuxSession::cursorRow() const {
  return std::stoi(displayFormat("#{cursor_y}")) + 1;
}
int TmuxSession::cursorColumn() const {
  return std::stoi(displayFormat("#{cursor_x}")) + 1;
}

void TmuxSession::resize(int columns, int rows) {
  tmux({"resize-window", "-t", "main", "-x", std::to_string(columns), "-y", std::to_string(rows)});
}

pid_t TmuxSession::programPid() const {
  const auto deadline = std::chrono::steady_clock::now() + kDefaultTimeout;
  while (true) {
    const std::string text = readFile(scratch_ / "pid");
    if (!text.empty() && text.back() == '\n') return static_cast<pid_t>(std::stol(text));
    if (std::chrono::steady_clock::now() >= deadline) return -1;
    std::this_thread::sleep_for(kPollInterval);
  }
}

void TmuxSession::signalProgram(int signal) {
  const pid_t pid = programPid();
  if (pid > 0) ::kill(pid, signal);
}

bool TmuxSession::waitForExit(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!std::filesystem::exists(scratch_ / "status")) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(kPollInterval);
  }
  return true;
}

std::optional<int> TmuxSession::exitStatus() const {
  const std::string text = readFile(scratch_ / "status");
  if (text.empty()) return std::nullopt;
  return std::stoi(text);
}

std::string TmuxSession::sttyAfterExit() const {
  return readFile(scratch_ / "stty");
}

bool sttyShowsCookedMode(const std::string& sttyOutput) {
  // The flags stand between blanks or at line ends; "-icanon" means off.
  std::stringstream in(sttyOutput);
  std::string word;
  bool icanon = false;
  bool echo = false;
  bool isig = false;
  while (in >> word) {
    if (!word.empty() && word.back() == ';') word.pop_back();
    if (word == "icanon") icanon = true;
    if (word == "echo") echo = true;
    if (word == "isig") isig = true;
  }
  return icanon && echo && isig;
}

}  // namespace test_support
