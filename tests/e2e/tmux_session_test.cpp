// The end-to-end harness itself, with plain shell commands: what the other
// end-to-end tests rely on (screen, keys, exit status, terminal state,
// signals, directory and environment).
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>

#include "tests/support/tmux_session.hpp"

namespace {

using test_support::TmuxSession;

TEST(TmuxSession, ShowsOutputTakesTypedTextAndReportsTheExitStatus) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux({"sh", "-c", "echo hello; read answer; echo \"got $answer\"; exit 3"});
  ASSERT_TRUE(tmux.waitForText("hello")) << tmux.screenText();
  tmux.type("abc");
  tmux.sendKeys({"Enter"});
  ASSERT_TRUE(tmux.waitForText("got abc")) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 3);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
  EXPECT_EQ(tmux.screen().size(), 25u);
}

TEST(TmuxSession, AWaitAfterAKeyWaitsForTheChangeItCaused) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux(
      {"sh", "-c", "stty -echo; echo ready; read answer; echo ready again; sleep 100"});
  ASSERT_TRUE(tmux.waitForText("ready")) << tmux.screenText();
  // Not echoed: the key changes nothing, and "ready" that stood there
  // already does not count.
  EXPECT_FALSE(tmux.typeAndWaitFor("x", "ready", std::chrono::milliseconds(200)));
  EXPECT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "ready")) << tmux.screenText();
  EXPECT_NE(tmux.screenText().find("ready again"), std::string::npos);
}

TEST(TmuxSession, ReadsTheTerminalStateTheCommandLeftBehind) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux({"sh", "-c", "stty raw -echo; printf '\\033[?25l'"});
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_FALSE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
  EXPECT_FALSE(tmux.cursorVisible());
}

TEST(TmuxSession, SignalsReachTheCommand) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux({"sleep", "100"});
  ASSERT_GT(tmux.programPid(), 0);
  tmux.signalProgram(SIGTERM);
  ASSERT_TRUE(tmux.waitForExit());
  EXPECT_EQ(tmux.exitStatus(), 128 + SIGTERM);
}

TEST(TmuxSession, RunsInTheGivenDirectoryWithTheGivenEnvironment) {
  SKIP_WITHOUT_TMUX();
  const std::filesystem::path directory = std::filesystem::temp_directory_path();
  test_support::TmuxOptions options;
  options.directory = directory;
  options.environment = {{"GREETING", "it's me"}};
  TmuxSession tmux({"sh", "-c", "echo \"in $(pwd) with $GREETING\"; sleep 100"}, options);
  EXPECT_TRUE(
      tmux.waitForText("in " + std::filesystem::canonical(directory).string() + " with it's me"))
      << tmux.screenText();
}

TEST(TmuxSession, AlternateScreenAndCursorAreVisibleToTests) {
  SKIP_WITHOUT_TMUX();
  TmuxSession tmux({"sh", "-c", "printf '\\033[?1049h\\033[5;7Hx'; sleep 100"});
  ASSERT_TRUE(tmux.waitForText("x"));
  EXPECT_TRUE(tmux.alternateScreen());
  EXPECT_EQ(tmux.cursorRow(), 5);
  EXPECT_EQ(tmux.cursorColumn(), 8);
}

}  // namespace
