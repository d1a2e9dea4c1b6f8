// NUMO in a real terminal: the title, the menu, a section started and the
// way back, and the terminal as the program leaves it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

using test_support::TmuxSession;

const std::filesystem::path kBinDir = NUMOLOG_BIN_DIR;
const std::string kTitle = "NUMOLOG  VERSION 2.3A";
const std::string kMenuTitle = "NUMOLOG VERSION 2.3A";

TmuxSession startNumo(const std::filesystem::path& directory) {
  TmuxSession::Options options;
  options.directory = directory;
  return TmuxSession({(kBinDir / "numo").string()}, options);
}

TEST(NumoEndToEnd, SectionAndBackThenTerminateLeavesARestoredTerminal) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir directory;
  directory.write("NM2-FIG.CNF", test_support::configurationBytes());
  TmuxSession tmux = startNumo(directory.path());

  ASSERT_TRUE(tmux.waitForText(kTitle)) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();
  EXPECT_EQ(tmux.screen()[0], std::string(14, ' ') + kMenuTitle);
  EXPECT_EQ(tmux.screen()[7], "  1 - Put In Your Activities and Meals");

  // Item 3 starts the food section.
  ASSERT_TRUE(tmux.typeAndWaitFor("3", "FOOD SECTION")) << tmux.screenText();

  // Its last item starts NUMO again, from its title.
  ASSERT_TRUE(tmux.typeAndWaitFor("8", kTitle)) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  tmux.type("6");
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit())) << tmux.sttyAfterExit();
  EXPECT_FALSE(tmux.alternateScreen());
  EXPECT_EQ(tmux.screenText().find("CENTRAL MENU"), std::string::npos)
      << "the cleared screen leaves nothing behind";
}

TEST(NumoEndToEnd, ArrowKeysAndEnterChooseAnItem) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir directory;
  directory.write("NM2-FIG.CNF", test_support::configurationBytes());
  TmuxSession tmux = startNumo(directory.path());
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();

  // Up from item 1 wraps to item 8, the utilities section.
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Up", "Enter"}, "UTILITIES SECTION")) << tmux.screenText();

  // Ctrl-C at the section's menu ends it.
  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

TEST(NumoEndToEnd, CtrlCAtTheMenuEnds) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir directory;
  directory.write("NM2-FIG.CNF", test_support::configurationBytes());
  TmuxSession tmux = startNumo(directory.path());
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();
  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), 0);
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

}  // namespace
