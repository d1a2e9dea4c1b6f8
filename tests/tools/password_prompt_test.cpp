// The password prompt: the masked line editing, one line from a pipe, and
// a real terminal (a pseudo-terminal) with echo off and stars shown.
#include "platform/terminal/password_prompt.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <thread>

namespace {

using platform::terminal::MaskedLineEditor;
using platform::terminal::PasswordStatus;
using platform::terminal::readPassword;
using platform::terminal::SecretText;

TEST(MaskedLineEditor, EditsAndEndsTheLine) {
  struct Case {
    std::string keys;
    MaskedLineEditor::Step last;
    std::string text;
    std::string echo;
  };
  const std::vector<Case> cases = {
      {"abc\r", MaskedLineEditor::Step::Done, "abc", "***"},
      {"ab\x7F"
       "c\n",
       MaskedLineEditor::Step::Done, "ac", "**\b \b*"},
      {"\b\bx\r", MaskedLineEditor::Step::Done, "x", "*"},
      {"a\tb\x01\r", MaskedLineEditor::Step::Done, "ab", "**"},
      {"ab\x03", MaskedLineEditor::Step::Cancelled, "ab", "**"},
      {"\x04", MaskedLineEditor::Step::Cancelled, "", ""},
      {"\x1B", MaskedLineEditor::Step::Cancelled, "", ""},
  };
  for (const auto& c : cases) {
    SecretText text;
    MaskedLineEditor editor(text);
    std::string echo;
    auto step = MaskedLineEditor::Step::Continue;
    for (const char key : c.keys) {
      step = editor.feed(key, echo);
      if (step != MaskedLineEditor::Step::Continue) break;
    }
    EXPECT_EQ(step, c.last) << c.keys;
    EXPECT_EQ(text.view(), c.text) << c.keys;
    EXPECT_EQ(echo, c.echo) << c.keys;
  }
}

TEST(MaskedLineEditor, AFullTextIsTooLong) {
  SecretText text;
  MaskedLineEditor editor(text);
  std::string echo;
  for (std::size_t i = 0; i < SecretText::kCapacity; ++i) {
    ASSERT_EQ(editor.feed('x', echo), MaskedLineEditor::Step::Continue);
  }
  EXPECT_EQ(editor.feed('x', echo), MaskedLineEditor::Step::TooLong);
}

TEST(SecretText, ClearingWipesTheBuffer) {
  SecretText text;
  for (const char c : std::string("hunter2")) text.push(c);
  const char* bytes = text.view().data();
  text.clear();
  EXPECT_TRUE(text.empty());
  EXPECT_EQ(std::string(bytes, 7), std::string(7, '\0'));
}

class Pipe {
 public:
  Pipe() { EXPECT_EQ(::pipe(fds_), 0); }
  ~Pipe() {
    closeWrite();
    ::close(fds_[0]);
  }
  int readEnd() const { return fds_[0]; }
  void write(const std::string& text) {
    EXPECT_EQ(::write(fds_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void closeWrite() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

TEST(ReadPassword, ReadsOneLineFromAPipeAndNoMore) {
  Pipe pipe;
  pipe.write("s3cret\r\nnext line\n");
  pipe.closeWrite();
  SecretText text;
  EXPECT_EQ(readPassword("unused: ", text, pipe.readEnd(), -1), PasswordStatus::Ok);
  EXPECT_EQ(text.view(), "s3cret");
  char rest[32] = {};
  EXPECT_EQ(::read(pipe.readEnd(), rest, sizeof rest), 10);
  EXPECT_EQ(std::string(rest, 10), "next line\n");
}

TEST(ReadPassword, EmptyLinesLastLinesAndEmptyInput) {
  struct Case {
    std::string input;
    PasswordStatus status;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"\n", PasswordStatus::Ok, ""},
      {"last", PasswordStatus::Ok, "last"},
      {"", PasswordStatus::EndOfInput, ""},
      {std::string(300, 'x') + "\n", PasswordStatus::TooLong, ""},
  };
  for (const auto& c : cases) {
    Pipe pipe;
    pipe.write(c.input);
    pipe.closeWrite();
    SecretText text;
    EXPECT_EQ(readPassword("", text, pipe.readEnd(), -1), c.status) << c.input.size();
    EXPECT_EQ(text.view(), c.text);
  }
}

// A pseudo-terminal: the slave side is what the prompt reads, the master
// side plays the person at the keyboard.
class PseudoTerminal {
 public:
  PseudoTerminal() {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) return;
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY);
  }
  ~PseudoTerminal() {
    if (slave_ >= 0) ::close(slave_);
    if (master_ >= 0) ::close(master_);
  }
  bool ready() const { return slave_ >= 0; }
  int master() const { return master_; }
  int slave() const { return slave_; }
  // What the terminal has shown so far.
  std::string shown() const {
    std::string text;
    const int flags = ::fcntl(master_, F_GETFL);
    ::fcntl(master_, F_SETFL, flags | O_NONBLOCK);
    char buffer[256];
    for (;;) {
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) break;
      text.append(buffer, static_cast<std::size_t>(got));
    }
    ::fcntl(master_, F_SETFL, flags);
    return text;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
};

TEST(ReadPassword, AtATerminalShowsStarsAndRestoresEcho) {
  PseudoTerminal terminal;
  if (!terminal.ready()) GTEST_SKIP() << "no pseudo-terminal";
  termios before{};
  ASSERT_EQ(::tcgetattr(terminal.slave(), &before), 0);
  ASSERT_TRUE(before.c_lflag & ECHO);

  SecretText text;
  PasswordStatus status = PasswordStatus::Failed;
  std::thread reader(
      [&] { status = readPassword("Password: ", text, terminal.slave(), terminal.slave()); });
  // The keys are typed once echo is off, so the terminal never shows them.
  for (;;) {
    termios now{};
    ::tcgetattr(terminal.slave(), &now);
    if (!(now.c_lflag & ECHO)) break;
    std::this_thread::yield();
  }
  const std::string keys = "pa\x7Fss\r";
  ASSERT_EQ(::write(terminal.master(), keys.data(), keys.size()),
            static_cast<ssize_t>(keys.size()));
  reader.join();

  EXPECT_EQ(status, PasswordStatus::Ok);
  EXPECT_EQ(text.view(), "pss");
  const std::string shown = terminal.shown();
  EXPECT_NE(shown.find("Password: "), std::string::npos) << shown;
  EXPECT_NE(shown.find("**\b \b**"), std::string::npos) << shown;
  const std::string afterPrompt = shown.substr(shown.find("Password: ") + 10);
  EXPECT_EQ(afterPrompt.find_first_not_of("*\b \r\n"), std::string::npos)
      << "the typed text is never shown: " << afterPrompt;
  termios after{};
  ASSERT_EQ(::tcgetattr(terminal.slave(), &after), 0);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
}

// The prompt in a child process on the pseudo-terminal, so that a signal
// can end it; the parent plays the person and the shell.
class PromptChild {
 public:
  static constexpr int kOkStatus = 10;
  static constexpr int kOtherStatus = 11;

  explicit PromptChild(const PseudoTerminal& terminal) : terminal_(terminal) {
    pid_ = ::fork();
    if (pid_ != 0) return;
    // A process group of its own inside the test's session: in a group
    // whose parents are all outside the session (the test run in the
    // background) the system discards the stop signals.
    ::setpgid(0, 0);
    SecretText text;
    const PasswordStatus status =
        readPassword("Password: ", text, terminal.slave(), terminal.slave());
    ::_exit(status == PasswordStatus::Ok && text.view() == "pw" ? kOkStatus : kOtherStatus);
  }
  ~PromptChild() {
    if (pid_ > 0 && !ended_) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  PromptChild(const PromptChild&) = delete;
  PromptChild& operator=(const PromptChild&) = delete;

  pid_t pid() const { return pid_; }
  bool started() const { return pid_ > 0; }
  // Waits until the terminal's local flags satisfy `holds` (true), or
  // gives up after a while (a prompt that never quiets the terminal).
  bool waitForFlags(const std::function<bool(tcflag_t)>& holds) const {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      termios now{};
      ::tcgetattr(terminal_.slave(), &now);
      if (holds(now.c_lflag)) return true;
      std::this_thread::yield();
    }
    return false;
  }
  // Waits for the child to stop or to end (true), or gives up after a
  // while; `status` as waitpid gives it.
  bool waitForChange(int& status) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
      if (::waitpid(pid_, &status, WUNTRACED | WNOHANG) == pid_) {
        ended_ = !WIFSTOPPED(status);
        return true;
      }
      std::this_thread::yield();
    }
    return false;
  }

 private:
  const PseudoTerminal& terminal_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

bool quiet(tcflag_t flags) {
  return (flags & (ECHO | ICANON | ISIG)) == 0;
}

// A prompt child on a pseudo-terminal of its own, and the terminal's modes
// from before the prompt started.
struct QuietPrompt {
  PseudoTerminal terminal;
  termios before{};
  std::optional<PromptChild> child;
};

// Starts the prompt and waits until it has turned echo, line editing and
// the signal keys off; a failing step fails the test.
void startQuietPrompt(QuietPrompt& prompt) {
  ASSERT_EQ(::tcgetattr(prompt.terminal.slave(), &prompt.before), 0);
  prompt.child.emplace(prompt.terminal);
  ASSERT_TRUE(prompt.child->started());
  ASSERT_TRUE(prompt.child->waitForFlags(quiet));
}

termios modesOf(const PseudoTerminal& terminal) {
  termios modes{};
  EXPECT_EQ(::tcgetattr(terminal.slave(), &modes), 0);
  return modes;
}

TEST(ReadPassword, ATerminationSignalRestoresTheTerminalAndEndsByTheSignal) {
  for (const int signal : {SIGTERM, SIGHUP, SIGQUIT, SIGINT}) {
    SCOPED_TRACE(signal);
    QuietPrompt prompt;
    if (!prompt.terminal.ready()) GTEST_SKIP() << "no pseudo-terminal";
    ASSERT_NO_FATAL_FAILURE(startQuietPrompt(prompt));

    ::kill(prompt.child->pid(), signal);
    int status = 0;
    ASSERT_TRUE(prompt.child->waitForChange(status));
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    const termios after = modesOf(prompt.terminal);
    EXPECT_EQ(after.c_lflag, prompt.before.c_lflag) << "echo, line editing and signal keys back on";
    EXPECT_EQ(after.c_iflag, prompt.before.c_iflag);
  }
}

TEST(ReadPassword, AStopRestoresTheTerminalUntilThePromptContinues) {
  QuietPrompt prompt;
  if (!prompt.terminal.ready()) GTEST_SKIP() << "no pseudo-terminal";
  ASSERT_NO_FATAL_FAILURE(startQuietPrompt(prompt));
  PromptChild& child = *prompt.child;

  ::kill(child.pid(), SIGTSTP);
  int status = 0;
  ASSERT_TRUE(child.waitForChange(status));
  ASSERT_TRUE(WIFSTOPPED(status)) << status;
  EXPECT_EQ(modesOf(prompt.terminal).c_lflag, prompt.before.c_lflag)
      << "the shell gets a cooked terminal";

  ::kill(child.pid(), SIGCONT);
  ASSERT_TRUE(child.waitForFlags(quiet)) << "quiet again";
  const std::string keys = "pw\r";
  ASSERT_EQ(::write(prompt.terminal.master(), keys.data(), keys.size()),
            static_cast<ssize_t>(keys.size()));
  ASSERT_TRUE(child.waitForChange(status));
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), PromptChild::kOkStatus);
}

}  // namespace
