// The terminal back end on a pseudo-terminal, with a small fake terminal
// on the other side that answers the queries: set-up and restore (in the
// right order), the kitty keyboard protocol, keys typed during the start,
// the hand-over, an inherited screen, resize, termination requests, and
// the crash path of each fatal signal and of SIGTSTP in a child process.
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/graphics_screen.hpp"
#include "platform/terminal/terminal_backend.hpp"
#include "platform/text_screen.hpp"
#include "tests/support/process_group.hpp"
#include "tests/support/temp_dir.hpp"

namespace platform::terminal {
namespace {

using namespace std::chrono_literals;

constexpr const char* kEnterAlternate = "\x1b[?1049h";
constexpr const char* kLeaveAlternate = "\x1b[?1049l";
constexpr const char* kShow = "\x1b[?25h";
constexpr const char* kHide = "\x1b[?25l";
constexpr const char* kPushKitty = "\x1b[>25u";
constexpr const char* kPopKitty = "\x1b[<u";

struct Answers {
  std::string primaryAttributes = "\x1b[?62;22c";
  std::string kittyKeyboard;   // the reply to CSI ? u, none by default
  std::string typedBeforeDa1;  // keys the user types while the query runs
};

// A pseudo-terminal whose master side acts as a terminal: it collects what
// the back end writes and answers DA1, the cursor position and (when told
// to) the kitty keyboard query.
class FakeTerminal {
 public:
  explicit FakeTerminal(Answers answers = {}) : answers_(std::move(answers)) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(master_, 0);
    ::grantpt(master_);
    ::unlockpt(master_);
    slave_ = ::open(::ptsname(master_), O_RDWR | O_NOCTTY | O_CLOEXEC);
    EXPECT_GE(slave_, 0);
    resize(80, 25);
    thread_ = std::thread([this] { run(); });
  }
  ~FakeTerminal() {
    stop_ = true;
    thread_.join();
    ::close(slave_);
    ::close(master_);
  }

  int slave() const { return slave_; }
  void type(std::string_view bytes) {
    EXPECT_EQ(::write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  void resize(int columns, int rows) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ::ioctl(master_, TIOCSWINSZ, &size);
  }
  std::string output() {
    std::lock_guard lock(mutex_);
    return output_;
  }
  // Waits (briefly: the other side is this process or its child) for text.
  bool waitForOutput(std::string_view text, std::size_t from = 0) {
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (std::chrono::steady_clock::now() < deadline) {
      {
        std::lock_guard lock(mutex_);
        if (output_.find(text, from) != std::string::npos) return true;
      }
      std::this_thread::sleep_for(1ms);
    }
    return false;
  }
  termios attributes() const {
    termios now{};
    ::tcgetattr(slave_, &now);
    return now;
  }

 private:
  void run() {
    std::size_t scanned = 0;
    while (!stop_) {
      pollfd in{master_, POLLIN, 0};
      if (::poll(&in, 1, 5) <= 0) continue;
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got <= 0) continue;
      std::string answers;
      {
        std::lock_guard lock(mutex_);
        output_.append(buffer, static_cast<std::size_t>(got));
        const std::size_t keep = scanned > 8 ? scanned - 8 : 0;  // a query may span reads
        for (std::size_t at = keep; at < output_.size(); ++at) {
          if (output_.compare(at, 3, "\x1b[c") == 0 && at + 3 > scanned) {
            answers += answers_.typedBeforeDa1 + answers_.primaryAttributes;
          } else if (output_.compare(at, 4, "\x1b[6n") == 0 && at + 4 > scanned) {
            answers += "\x1b[12;34R";
          } else if (output_.compare(at, 4, "\x1b[?u") == 0 && at + 4 > scanned) {
            answers += answers_.kittyKeyboard;
          }
        }
        scanned = output_.size();
      }
      if (!answers.empty()) type(answers);
    }
  }

  Answers answers_;
  int master_ = -1;
  int slave_ = -1;
  std::mutex mutex_;
  std::string output_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

Answers withKittyKeyboard() {
  Answers answers;
  answers.kittyKeyboard = "\x1b[?0u";
  return answers;
}
Answers withTypedKeys(std::string keys) {
  Answers answers;
  answers.typedBeforeDa1 = std::move(keys);
  return answers;
}
Answers withPrimaryAttributes(std::string reply) {
  Answers answers;
  answers.primaryAttributes = std::move(reply);
  return answers;
}

TerminalOptions optionsFor(const FakeTerminal& terminal, bool inherited = false) {
  TerminalOptions options;
  options.inFd = terminal.slave();
  options.outFd = terminal.slave();
  options.environment = TerminalEnvironment{"xterm-256color", "truecolor", GraphicsMethod::Auto};
  options.screenInherited = inherited;
  return options;
}

bool isRaw(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == 0 && (t.c_iflag & (ICRNL | IXON)) == 0;
}
bool isCooked(const termios& t) {
  return (t.c_lflag & (ICANON | ECHO | ISIG)) == (ICANON | ECHO | ISIG);
}

// Positions of the texts in order; fails when one is missing or out of order.
testing::AssertionResult inOrder(const std::string& text, std::initializer_list<std::string> parts,
                                 std::size_t from = 0) {
  for (const std::string& part : parts) {
    const std::size_t at = text.find(part, from);
    if (at == std::string::npos) {
      return testing::AssertionFailure() << testing::PrintToString(part) << " missing after "
                                         << from << " in " << testing::PrintToString(text);
    }
    from = at + part.size();
  }
  return testing::AssertionSuccess();
}

TEST(TerminalBackend, SetsUpAndRestoresEverythingNewestFirst) {
  FakeTerminal terminal;
  const termios before = terminal.attributes();
  ASSERT_TRUE(isCooked(before));
  {
    TerminalBackend backend(optionsFor(terminal));
    EXPECT_TRUE(isRaw(terminal.attributes()));
    EXPECT_TRUE(inOrder(terminal.output(), {kEnterAlternate, kHide, "\x1b[?u", "\x1b[c"}));
    EXPECT_TRUE(backend.capabilities().trueColor);

    TextScreen text;
    GraphicsScreen graphics;
    text.locate(3, 1);
    text.print("Bye");
    backend.present(Frame{text, graphics, false});
    ASSERT_TRUE(terminal.waitForOutput("Bye"));
    const std::size_t mark = terminal.output().size();
    backend.finish(text);
    EXPECT_TRUE(terminal.waitForOutput("Bye\r\n", mark));
    EXPECT_TRUE(inOrder(terminal.output(),
                        {"\x1b[6n", "\x1b[0m", kShow, kLeaveAlternate, "\r\n\r\nBye\r\n"}, mark));
    EXPECT_TRUE(isCooked(terminal.attributes()));
  }
  EXPECT_EQ(terminal.output().find(kLeaveAlternate), terminal.output().rfind(kLeaveAlternate))
      << "restored once, not again by the destructor";
}

TEST(TerminalBackend, KittyKeyboardProtocolIsSwitchedOnAndOff) {
  FakeTerminal terminal(withKittyKeyboard());
  TerminalBackend backend(optionsFor(terminal));
  EXPECT_TRUE(backend.capabilities().kittyKeyboard);
  EXPECT_TRUE(terminal.waitForOutput(kPushKitty));

  terminal.type("\x1b[57419;129u");  // keypad Up with NUM Lock on
  std::vector<KeyEvent> keys;
  backend.readKeys(backend.now() + 5s, true, keys);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].scanCode, scan::kUp);
  EXPECT_EQ(keys[0].dedicatedPad, false);
  EXPECT_EQ(backend.lockState().numLock, true);
  EXPECT_EQ(backend.lockState().capsLock, false);

  const std::size_t mark = terminal.output().size();
  backend.restoreAll();
  ASSERT_TRUE(terminal.waitForOutput(kLeaveAlternate, mark));
  EXPECT_TRUE(inOrder(terminal.output(), {kPopKitty, kShow, kLeaveAlternate}, mark));
}

TEST(TerminalBackend, KeysTypedDuringTheStartAreKeptInOrder) {
  FakeTerminal terminal(withTypedKeys("ab\x1b[A"));
  TerminalBackend backend(optionsFor(terminal));
  std::vector<KeyEvent> keys;
  backend.readKeys(backend.now() + 5s, true, keys);
  terminal.type("c");
  backend.readKeys(backend.now() + 5s, true, keys);
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0].character, 'a');
  EXPECT_EQ(keys[1].character, 'b');
  EXPECT_EQ(keys[2].scanCode, scan::kUp);
  EXPECT_EQ(keys[3].character, 'c');
}

TEST(TerminalBackend, Da1WithSixelChoosesSixel) {
  FakeTerminal terminal(withPrimaryAttributes("\x1b[?63;1;4c"));
  TerminalBackend backend(optionsFor(terminal));
  EXPECT_EQ(backend.capabilities().graphics, GraphicsMethod::Sixel);
}

TEST(TerminalBackend, HandOverKeepsTheAlternateScreenOnly) {
  FakeTerminal terminal(withKittyKeyboard());
  TerminalBackend backend(optionsFor(terminal));
  ASSERT_TRUE(terminal.waitForOutput(kPushKitty));
  const std::size_t mark = terminal.output().size();
  backend.handOver();
  ASSERT_TRUE(terminal.waitForOutput("\x1b[0m", mark));
  EXPECT_TRUE(isCooked(terminal.attributes()));
  EXPECT_TRUE(inOrder(terminal.output(), {"\x1b[6n", kPopKitty, "\x1b[0m"}, mark));
  EXPECT_EQ(terminal.output().find(kLeaveAlternate, mark), std::string::npos);
  EXPECT_EQ(terminal.output().find(kShow, mark), std::string::npos);
  // The next program could not be started: the rest is undone.
  backend.restoreAll();
  ASSERT_TRUE(terminal.waitForOutput(kLeaveAlternate, mark));
  EXPECT_TRUE(inOrder(terminal.output(), {kShow, kLeaveAlternate}, mark));
}

TEST(TerminalBackend, InheritedScreenStaysUntilTheProgramDraws) {
  FakeTerminal terminal;
  TerminalBackend backend(optionsFor(terminal, true));
  EXPECT_EQ(terminal.output().find(kEnterAlternate), std::string::npos);
  TextScreen text;
  GraphicsScreen graphics;
  const std::size_t mark = terminal.output().size();
  backend.present(Frame{text, graphics, false});  // still blank: nothing drawn
  text.locate(1, 1);
  text.print("Title");
  backend.present(Frame{text, graphics, false});
  ASSERT_TRUE(terminal.waitForOutput("Title", mark));
  EXPECT_EQ(terminal.output().find("\x1b[2J", mark), terminal.output().rfind("\x1b[2J"))
      << "one full draw, when the program drew";
  backend.restoreAll();
  EXPECT_TRUE(terminal.waitForOutput(kLeaveAlternate)) << "the adopted screen is left at the end";
}

TEST(TerminalBackend, ResizeToASmallWindowShowsTheNoticeAndBackRepaints) {
  FakeTerminal terminal;
  TerminalBackend backend(optionsFor(terminal));
  TextScreen text;
  GraphicsScreen graphics;
  text.print("Menu");
  backend.present(Frame{text, graphics, false});
  std::vector<KeyEvent> keys;

  terminal.resize(60, 20);
  ::raise(SIGWINCH);
  backend.readKeys(backend.now(), false, keys);
  EXPECT_TRUE(terminal.waitForOutput("Please make the window at least 80 x 25 (it is 60 x 20)."));

  const std::size_t mark = terminal.output().size();
  terminal.resize(80, 25);
  ::raise(SIGWINCH);
  backend.readKeys(backend.now(), false, keys);
  EXPECT_TRUE(terminal.waitForOutput("Menu", mark)) << "repainted without a new frame";
  EXPECT_TRUE(keys.empty());
}

TEST(TerminalBackend, WhileTheWindowIsTooSmallOnlyCtrlCGetsThrough) {
  FakeTerminal terminal;
  TerminalBackend backend(optionsFor(terminal));
  TextScreen text;
  GraphicsScreen graphics;
  text.print("Menu");
  backend.present(Frame{text, graphics, false});

  terminal.resize(20, 5);
  ::raise(SIGWINCH);
  const std::size_t mark = terminal.output().size();
  terminal.type("2\x1b[A\x03x");
  std::vector<KeyEvent> keys;
  backend.readKeys(backend.now() + 5s, true, keys);
  ASSERT_EQ(keys.size(), 1u) << "the 2, the Up and the x are dropped";
  EXPECT_EQ(keys[0].character, 3);
  EXPECT_TRUE(terminal.waitForOutput("\a", mark)) << "with a beep";

  terminal.resize(80, 25);
  ::raise(SIGWINCH);
  terminal.type("2");
  keys.clear();
  backend.readKeys(backend.now() + 5s, true, keys);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].character, '2');
}

TEST(TerminalBackend, KeysTypedDuringTheStartIntoASmallWindowAreDropped) {
  FakeTerminal terminal(withTypedKeys("2"));
  terminal.resize(40, 10);
  TerminalBackend backend(optionsFor(terminal));
  terminal.type("\x03");
  std::vector<KeyEvent> keys;
  backend.readKeys(backend.now() + 5s, true, keys);
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].character, 3);
}

TEST(TerminalBackend, TerminationSignalUnwindsAtTheNextCall) {
  FakeTerminal terminal;
  TerminalBackend backend(optionsFor(terminal));
  TextScreen text;
  GraphicsScreen graphics;
  ::raise(SIGTERM);
  try {
    backend.present(Frame{text, graphics, false});
    ADD_FAILURE() << "no TerminationRequest";
  } catch (const TerminationRequest& request) {
    EXPECT_EQ(request.signal, SIGTERM);
  }
  backend.finish(text);
  EXPECT_TRUE(isCooked(terminal.attributes()));
}

// waitpid with a time limit, so that a child that does not do what the
// test expects fails the test instead of hanging it.
bool waitForChild(pid_t child, int& status, int options) {
  const auto deadline = std::chrono::steady_clock::now() + 10s;
  while (std::chrono::steady_clock::now() < deadline) {
    const pid_t done = ::waitpid(child, &status, options | WNOHANG);
    if (done == child) return true;
    std::this_thread::sleep_for(1ms);
  }
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
  return false;
}

// Runs `crash` in a child process that has set up a back end on the fake
// terminal; returns the wait status.
template <typename Crash>
int statusOfChild(FakeTerminal& terminal, Crash crash) {
  const pid_t child = ::fork();
  if (child == 0) {
    rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    TerminalBackend backend(optionsFor(terminal));
    crash(backend);
    ::_exit(0);
  }
  int status = 0;
  EXPECT_TRUE(waitForChild(child, status, 0));
  return status;
}

TEST(TerminalBackend, FatalSignalsRestoreTheTerminalAndKeepTheirDefaultAction) {
  for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) {
    SCOPED_TRACE(strsignal(signal));
    FakeTerminal terminal;
    const int status = statusOfChild(terminal, [signal](TerminalBackend&) { ::raise(signal); });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(isCooked(terminal.attributes()));
    EXPECT_TRUE(terminal.waitForOutput(std::string("\x1b[0m") + kShow + kLeaveAlternate));
  }
}

TEST(TerminalBackend, TheCrashPathEndsARunningPrinterCommand) {
  for (const int signal : {SIGSEGV, SIGTERM}) {
    SCOPED_TRACE(strsignal(signal));
    FakeTerminal terminal;
    test_support::TempDir dir;
    const std::filesystem::path groupFile = dir.path() / "group";
    const int status = statusOfChild(terminal, [&](TerminalBackend& backend) {
      Settings settings;
      settings.startDirectory = dir.path();
      settings.printer = "|sleep 1000";
      const PrinterOpen opened = backend.openPrinter(settings);
      std::ofstream(groupFile) << opened.job->processGroup();
      ::raise(signal);
      ::raise(signal);  // a termination signal the second time is forced at once
    });
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), signal);
    const pid_t group = static_cast<pid_t>(std::stol(dir.read("group")));
    ASSERT_GT(group, 0);
    EXPECT_TRUE(test_support::waitUntilGroupEnds(group));
  }
}

TEST(TerminalBackend, ASecondTerminationSignalEndsAProgramThatDoesNotListen) {
  FakeTerminal terminal;
  const int status = statusOfChild(terminal, [](TerminalBackend&) {
    ::raise(SIGTERM);  // noted; the program does not call into the platform
    ::raise(SIGTERM);  // forced
  });
  ASSERT_TRUE(WIFSIGNALED(status));
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
  EXPECT_TRUE(isCooked(terminal.attributes()));
  EXPECT_TRUE(terminal.waitForOutput(kLeaveAlternate));
}

TEST(TerminalBackend, StopRestoresTheTerminalAndContinueSetsItUpAgain) {
  FakeTerminal terminal;
  const pid_t child = ::fork();
  if (child == 0) {
    // A process group of its own, with its parent in another group of the
    // session: stop signals stop it however the tests were started (in an
    // orphaned group the kernel would not stop it).
    ::setpgid(0, 0);
    TerminalBackend backend(optionsFor(terminal));
    [[maybe_unused]] const ssize_t ready = ::write(terminal.slave(), "READY", 5);
    std::vector<KeyEvent> keys;
    try {
      while (true) backend.readKeys(backend.now() + 1s, false, keys);
    } catch (const TerminationRequest&) {
      TextScreen text;
      backend.finish(text);
      ::_exit(42);
    }
  }
  ASSERT_TRUE(terminal.waitForOutput("READY"));  // past its start-up
  ::kill(child, SIGTSTP);
  int status = 0;
  ASSERT_TRUE(waitForChild(child, status, WUNTRACED));
  ASSERT_TRUE(WIFSTOPPED(status));
  EXPECT_TRUE(isCooked(terminal.attributes()));
  EXPECT_TRUE(terminal.waitForOutput(kLeaveAlternate));

  const std::size_t mark = terminal.output().size();
  ::kill(child, SIGCONT);
  EXPECT_TRUE(terminal.waitForOutput(kEnterAlternate, mark)) << "set up again";
  EXPECT_TRUE(isRaw(terminal.attributes()));

  ::kill(child, SIGTERM);
  ASSERT_TRUE(waitForChild(child, status, 0));
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
  EXPECT_TRUE(isCooked(terminal.attributes()));
}

}  // namespace
}  // namespace platform::terminal
