// The first session from an empty directory, in a real terminal: NUMO warns
// that there is no configuration, its item 8 starts the utilities, item 4
// writes a configuration, item 6 adds a person with a password, item 2
// turns protection on; back in NUMO nothing is missing any more, and the
// analysis asks that person's password and works on that person.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;

TEST(UtilitiesEndToEnd, AFirstSessionFromAnEmptyDirectory) {
  SKIP_WITHOUT_TMUX();
  for (const char* program : {"numo", "nm2-cnf", "nm2-anl"}) {
    if (!fs::exists(kBinDir / program)) GTEST_SKIP() << program << " is not built";
  }
  const test_support::TempDir directory;
  TmuxSession::Options options;
  options.directory = directory.path();
  TmuxSession tmux({(kBinDir / "numo").string()}, options);

  // NUMO: no configuration file; given up, the warning, then the menu.
  ASSERT_TRUE(tmux.waitForText("NM2-FIG.CNF is not on this disk")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("x", "Without a configuration file, nothing will work"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor(" ", "PLEASE RUN  8, Utilities.")) << tmux.screenText();

  // Item 8: the utilities, which say what is missing.
  ASSERT_TRUE(tmux.typeAndWaitFor("8", "There is no configuration file yet: item 4 writes one"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("4", "INITIALIZE THE CONFIGURATION")) << tmux.screenText();
  tmux.type("people\r");
  tmux.type("food\\\r");
  ASSERT_TRUE(tmux.typeAndWaitFor("\r\r\r\r", "Write this configuration?")) << tmux.screenText();
  ASSERT_TRUE(
      tmux.typeAndWaitFor("y", "The configuration is written, with an empty personnel file"))
      << tmux.screenText();
  EXPECT_NE(tmux.screenText().find("PEOPLE PEOPLE\\"), std::string::npos) << tmux.screenText();

  // Item 6: a person with a password, the default person.
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "0 persons, no default person")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("1", "ADD A PERSON")) << tmux.screenText();
  tmux.type("Jane\r");
  tmux.type("Doe\r");
  ASSERT_TRUE(tmux.typeAndWaitFor("jane\r", "The new password for Jane Doe")) << tmux.screenText();
  tmux.type("apple\r");
  ASSERT_TRUE(tmux.typeAndWaitFor("apple\r", "Add Jane Doe with the data file PEOPLE\\JANE.PRS?"))
      << tmux.screenText();
  EXPECT_EQ(tmux.screenText().find("apple"), std::string::npos);
  // Protection is still off: the password waits for item 2.
  EXPECT_NE(tmux.screenText().find("Passwords are asked once password protection is on (item 2)"),
            std::string::npos)
      << tmux.screenText();
  ASSERT_TRUE(
      tmux.typeAndWaitFor("y", "Added Jane Doe as the first person; the default person now"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("7", "UTILITIES SECTION")) << tmux.screenText();

  // Item 2: protection on, with a master password first.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Turn password protection on?")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("y", "There is no master password yet")) << tmux.screenText();
  tmux.type("master\r");
  ASSERT_TRUE(tmux.typeAndWaitFor("master\r", "Password protection is on")) << tmux.screenText();

  // Back to NUMO, which finds everything.
  ASSERT_TRUE(tmux.typeAndWaitFor("8", "CENTRAL MENU")) << tmux.screenText();
  ASSERT_TRUE(tmux.waitForText("PEOPLE PEOPLE\\")) << tmux.screenText();
  EXPECT_EQ(tmux.screenText().find("not been configured"), std::string::npos) << tmux.screenText();

  // The analysis takes the default person, with her password.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Please put in your password")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("apple\r", "You are now working file on Jane Doe"))
      << tmux.screenText();

  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_TRUE(fs::exists(directory.path() / "PEOPLE" / "JANE.PRS"));
}

}  // namespace
