// The terminal back end in a real terminal (tmux): the screen, keys from
// the terminal to inkey, the hand-over to another program, the notice in a
// small window, stop and continue, and the terminal restored after a normal
// end, after SIGTERM and SIGHUP and when the next program cannot start.
#include <gtest/gtest.h>

#include <unistd.h>
#include <csignal>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/tmux_session.hpp"

namespace {

using test_support::TmuxSession;

const std::filesystem::path kKeyecho = std::filesystem::path(NUMOLOG_BIN_DIR) / "keyecho";
constexpr const char* kTitle = "KEYECHO ready";

class TerminalEndToEnd : public testing::Test {
 protected:
  void SetUp() override {
    if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
    test_support::TmuxOptions options;
    options.directory = kKeyecho.parent_path();
    tmux_.emplace(std::vector<std::string>{kKeyecho.string()}, options);
    ASSERT_TRUE(tmux_->waitForText(kTitle)) << tmux_->screenText();
  }

  // Sends the keys and waits until the program reports `echo` as the last key.
  void expectEcho(std::initializer_list<std::string_view> keys, const std::string& echo) {
    EXPECT_TRUE(tmux_->sendKeysAndWaitFor(keys, "last: " + echo)) << tmux_->screenText();
  }
  void expectEchoOfText(std::string_view text, const std::string& echo) {
    EXPECT_TRUE(tmux_->typeAndWaitFor(text, "last: " + echo)) << tmux_->screenText();
  }

  // After the end: cooked mode, cursor shown, the main screen.
  void expectTerminalRestored() {
    ASSERT_TRUE(tmux_->waitForExit());
    EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux_->sttyAfterExit()))
        << tmux_->sttyAfterExit();
    EXPECT_FALSE(tmux_->alternateScreen());
    EXPECT_TRUE(tmux_->cursorVisible());
  }

  std::optional<TmuxSession> tmux_;
};

TEST_F(TerminalEndToEnd, ShowsTheScreenInTheAlternateScreen) {
  EXPECT_TRUE(tmux_->alternateScreen());
  const std::vector<std::string> rows = tmux_->screen();
  ASSERT_EQ(rows.size(), 25u);
  EXPECT_EQ(rows[0].rfind(kTitle, 0), 0u) << "the title on row 1, column 1";
}

TEST_F(TerminalEndToEnd, KeysTravelFromTheTerminalToInkey) {
  expectEchoOfText("a", "character 97");
  expectEchoOfText("Z", "character 90");
  expectEchoOfText("\xc3\xa9", "character 130");  // e acute in code page 437
  expectEcho({"Up"}, "extended 72");
  expectEcho({"Left"}, "extended 75");
  expectEcho({"C-Right"}, "extended 116");
  expectEcho({"PPage"}, "extended 73");
  expectEcho({"NPage"}, "extended 81");
  expectEcho({"Home"}, "extended 71");
  expectEcho({"End"}, "extended 79");
  expectEcho({"IC"}, "extended 82");
  expectEcho({"DC"}, "extended 83");
  expectEcho({"F1"}, "extended 59");
  expectEcho({"F2"}, "extended 60");
  expectEcho({"F10"}, "extended 68");
  expectEcho({"F12"}, "extended 134");
  expectEcho({"S-F2"}, "extended 85");
  expectEcho({"Enter"}, "character 13");
  expectEcho({"BSpace"}, "character 8");
  expectEcho({"Tab"}, "character 9");
  expectEcho({"Escape"}, "character 27");
  expectEcho({"C-c"}, "character 3");  // no signal: the terminal runs without signal keys
}

TEST_F(TerminalEndToEnd, NormalEndRestoresTheTerminalAndLeavesTheLastScreen) {
  expectEchoOfText("x", "character 120");
  tmux_->type("q");
  expectTerminalRestored();
  EXPECT_EQ(tmux_->exitStatus(), 0);
  const std::string screen = tmux_->screenText();
  EXPECT_NE(screen.find(kTitle), std::string::npos) << screen;
  EXPECT_NE(screen.find("character 120"), std::string::npos) << screen;
  EXPECT_NE(screen.find("keyecho ends"), std::string::npos) << screen;
}

TEST_F(TerminalEndToEnd, SigtermRestoresTheTerminalAndEndsByTheSignal) {
  tmux_->signalProgram(SIGTERM);
  expectTerminalRestored();
  EXPECT_EQ(tmux_->exitStatus(), 128 + SIGTERM);
  EXPECT_NE(tmux_->screenText().find(kTitle), std::string::npos) << tmux_->screenText();
}

TEST_F(TerminalEndToEnd, SighupRestoresTheTerminalAndEndsByTheSignal) {
  tmux_->signalProgram(SIGHUP);
  expectTerminalRestored();
  EXPECT_EQ(tmux_->exitStatus(), 128 + SIGHUP);
}

TEST_F(TerminalEndToEnd, StopAndContinueLeaveTheProgramWorking) {
  // The pane's process group is orphaned, so the stop itself does not
  // happen here (the back-end tests stop a child for real); the terminal is
  // restored and set up again, and the screen is drawn anew.
  expectEchoOfText("s", "character 115");
  tmux_->signalProgram(SIGTSTP);
  tmux_->signalProgram(SIGCONT);
  expectEcho({"Right"}, "extended 77");
  EXPECT_TRUE(tmux_->alternateScreen());
  EXPECT_EQ(tmux_->screen().at(0).rfind(kTitle, 0), 0u) << tmux_->screenText();
  EXPECT_NE(tmux_->screenText().find("character 115"), std::string::npos);
}

TEST_F(TerminalEndToEnd, HandsOverToTheNextProgramAndKeepsTheTerminalRight) {
  expectEchoOfText("a", "character 97");
  // The new copy draws its own screen: the log of the first one is gone.
  ASSERT_TRUE(tmux_->typeAndWaitUntil("r", [](const std::vector<std::string>& rows) {
    return rows.size() > 3 && rows[0].rfind(kTitle, 0) == 0 && rows[3].empty() &&
           rows[1].find("handing over") == std::string::npos;
  })) << tmux_->screenText();
  EXPECT_TRUE(tmux_->alternateScreen());
  expectEcho({"Down"}, "extended 80");
  tmux_->type("q");
  expectTerminalRestored();
  EXPECT_EQ(tmux_->exitStatus(), 0);
}

TEST(TerminalEndToEndStart, AProgramThatCannotBeStartedIsNamedWithTheReason) {
  if (!TmuxSession::available()) GTEST_SKIP() << "tmux is not installed";
  // A program file that is there but cannot be run.
  const std::filesystem::path directory =
      std::filesystem::temp_directory_path() / ("numolog-e2e-broken-" + std::to_string(::getpid()));
  std::filesystem::create_directories(directory);
  { std::ofstream(directory / "BROKEN.EXE") << "not a program\n"; }
  std::filesystem::permissions(directory / "BROKEN.EXE", std::filesystem::perms::owner_read);
  {
    test_support::TmuxOptions options;
    options.directory = directory;
    TmuxSession tmux({kKeyecho.string()}, options);
    ASSERT_TRUE(tmux.waitForText(kTitle)) << tmux.screenText();
    tmux.type("b");
    ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
    EXPECT_EQ(tmux.exitStatus(), 1);
    EXPECT_TRUE(tmux.waitForText("keyecho: cannot start BROKEN")) << tmux.screenText();
    std::string joined;  // the message may wrap
    for (const std::string& row : tmux.screen()) joined += row;
    EXPECT_NE(joined.find("cannot start BROKEN (" + (directory / "BROKEN.EXE").string() +
                          "): Permission denied"),
              std::string::npos)
        << tmux.screenText();
    EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
    EXPECT_FALSE(tmux.alternateScreen());
    EXPECT_TRUE(tmux.cursorVisible());
  }
  std::filesystem::remove_all(directory);
}

TEST_F(TerminalEndToEnd, SmallWindowShowsANoticeDropsKeysAndTheScreenComesBack) {
  expectEchoOfText("k", "character 107");
  tmux_->recordOutput();
  tmux_->resize(60, 20);
  EXPECT_TRUE(tmux_->waitForText("Please make the window at least 80 x 25")) << tmux_->screenText();
  tmux_->type("m");  // dropped while the notice hides the screen: a beep
  ASSERT_TRUE(tmux_->waitForOutput("\a")) << tmux_->screenText();
  tmux_->resize(80, 25);
  ASSERT_TRUE(tmux_->waitForText(kTitle)) << tmux_->screenText();
  EXPECT_NE(tmux_->screenText().find("last: character 107"), std::string::npos)
      << tmux_->screenText();
  expectEchoOfText("n", "character 110");
}

}  // namespace
