// End-to-end tests in a real terminal: a command runs in tmux (a private
// server per session on a socket of its own, 80 x 25, no status line), the test sends keys, waits
// for texts, reads the screen, and after the command has ended reads its
// exit status and the terminal state as `stty -a` saw it. Everything is
// killed and removed when the session goes out of scope.
//
//   if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
//   TmuxSession tmux({binDir / "numo"}, {.directory = fixture});
//   ASSERT_TRUE(tmux.waitForText("Central Menu"));
//   tmux.type("2");
//   tmux.sendKeys({"Up", "Enter"});
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Skips the running test when tmux is not installed (the end-to-end tests
// need it; .ci/run installs it).
#define SKIP_WITHOUT_TMUX() \
  if (!::test_support::TmuxSession::available()) GTEST_SKIP() << "tmux is not installed"

namespace test_support {

struct TmuxOptions {
  // The command's working directory (default: the test's).
  std::filesystem::path directory;
  // Set for the command, over the environment of the test.
  std::vector<std::pair<std::string, std::string>> environment;
  int columns = 80;
  int rows = 25;
};

class TmuxSession {
 public:
  static constexpr std::chrono::milliseconds kDefaultTimeout{15000};

  using Options = TmuxOptions;

  // Whether tmux is on PATH; end-to-end tests skip without it.
  static bool available();

  // Starts `command` (the program and its arguments, run without a shell).
  explicit TmuxSession(const std::vector<std::string>& command, const Options& options = {});
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Keys by their tmux names: "Enter", "Escape", "Up", "F2", "C-c", "BSpace".
  void sendKeys(std::initializer_list<std::string_view> keys);
  // Text typed as it is.
  void type(std::string_view text);

  // Waits until the screen shows `text` somewhere (true) or the timeout.
  // After a key, wait with typeAndWaitFor or sendKeysAndWaitFor instead: a
  // text that stood on the screen before the key proves nothing.
  bool waitForText(std::string_view text, std::chrono::milliseconds timeout = kDefaultTimeout);
  // Types `text` (or sends the keys), then waits until the screen differs
  // from what it showed before them (colours included) and shows
  // `expected`: the change that the keys caused.
  bool typeAndWaitFor(std::string_view text, std::string_view expected,
                      std::chrono::milliseconds timeout = kDefaultTimeout);
  bool sendKeysAndWaitFor(std::initializer_list<std::string_view> keys, std::string_view expected,
                          std::chrono::milliseconds timeout = kDefaultTimeout);
  // The same with a condition on the rows in place of a text.
  bool typeAndWaitUntil(std::string_view text,
                        const std::function<bool(const std::vector<std::string>&)>& done,
                        std::chrono::milliseconds timeout = kDefaultTimeout);
  bool sendKeysAndWaitUntil(std::initializer_list<std::string_view> keys,
                            const std::function<bool(const std::vector<std::string>&)>& done,
                            std::chrono::milliseconds timeout = kDefaultTimeout);
  // Waits until `done` holds for the screen's rows.
  bool waitUntil(const std::function<bool(const std::vector<std::string>&)>& done,
                 std::chrono::milliseconds timeout = kDefaultTimeout);

  // The visible rows (trailing blanks removed), top to bottom.
  std::vector<std::string> screen() const;
  // The rows joined with '\n'.
  std::string screenText() const;
  // The rows with the SGR sequences tmux reconstructs for colours.
  std::vector<std::string> screenWithAttributes() const;

  // Keeps every byte the command writes to the terminal from now on
  // (escape sequences included), so that a test can see a text that stands
  // on the screen only for a moment, such as a message before the next
  // program draws.
  void recordOutput();
  // What was written since recordOutput.
  std::string recordedOutput() const;
  // Waits until the recorded output holds `text` (true) or the timeout.
  bool waitForOutput(std::string_view text, std::chrono::milliseconds timeout = kDefaultTimeout);

  // What tmux knows of the pane's terminal state.
  bool alternateScreen() const;
  bool cursorVisible() const;
  int cursorRow() const;     // 1-based
  int cursorColumn() const;  // 1-based
  void resize(int columns, int rows);

  // The command's process, for signals.
  pid_t programPid() const;
  void signalProgram(int signal);

  // Waits until the command has ended and the terminal state was read.
  bool waitForExit(std::chrono::milliseconds timeout = kDefaultTimeout);
  // After waitForExit: the exit status, 128 + n after signal n.
  std::optional<int> exitStatus() const;
  // After waitForExit: `stty -a` run on the pane's terminal once the
  // command had ended (e.g. contains " icanon " and " echo " when cooked).
  std::string sttyAfterExit() const;

 private:
  std::string tmux(const std::vector<std::string>& arguments) const;
  // Waits until the screen differs from `before` and `done` holds.
  bool waitForChange(const std::vector<std::string>& before,
                     const std::function<bool(const std::vector<std::string>&)>& done,
                     std::chrono::milliseconds timeout);
  std::string displayFormat(const std::string& format) const;

  std::string socket_;
  std::filesystem::path scratch_;
};

// Whether `stty -a` output shows a terminal in its ordinary cooked state:
// canonical input, echo and signal keys on.
bool sttyShowsCookedMode(const std::string& sttyOutput);

}  // namespace test_support
