// The conventions every built program keeps before it takes the terminal:
// --version and --help, a refused command line, a terminal that cannot
// position the cursor, and a NUMOLOG_GRAPHICS value it does not know.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/installation_fixture.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/tmux_session.hpp"

namespace {

namespace fs = std::filesystem;
using test_support::TmuxSession;

const fs::path kBinDir = NUMOLOG_BIN_DIR;
constexpr int kUsageStatus = 2;
constexpr std::array kPrograms{"numo", "nm2-anl", "nm2-din", "nm2-fod", "nm2-req", "nm2-cnf"};

struct ProcessRun {
  int status = -1;
  std::string out;
  std::string err;
};

std::string fileText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The program run with `arguments`, its input from /dev/null: the answers
// come before it looks for a terminal.
ProcessRun runProgram(const test_support::TempDir& dir, std::string_view program,
                      std::string_view arguments) {
  const fs::path out = dir.path() / "out", err = dir.path() / "err";
  const std::string command = "'" + (kBinDir / program).string() + "' " + std::string(arguments) +
                              " </dev/null >'" + out.string() + "' 2>'" + err.string() + "'";
  const int status = std::system(command.c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, fileText(out), fileText(err)};
}

TEST(StartConventions, EveryProgramAnswersVersionAndHelpAndRefusesTheRest) {
  test_support::TempDir dir;
  for (const std::string_view program : kPrograms) {
    SCOPED_TRACE(program);
    const ProcessRun version = runProgram(dir, program, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind(std::string(program) + " NUMOLOG VERSION 2.3A (numolog ", 0), 0u)
        << version.out;
    const ProcessRun help = runProgram(dir, program, "--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("usage: " + std::string(program)), std::string::npos) << help.out;
    const ProcessRun wrong = runProgram(dir, program, "--verbose");
    EXPECT_EQ(wrong.status, kUsageStatus);
    EXPECT_EQ(wrong.out, "");
    EXPECT_EQ(wrong.err.rfind("usage: " + std::string(program), 0), 0u) << wrong.err;
  }
  const ProcessRun data = runProgram(dir, "nm2-data", "--version");
  EXPECT_EQ(data.status, 0);
  EXPECT_EQ(data.out.rfind("nm2-data NUMOLOG VERSION 2.3A (numolog ", 0), 0u) << data.out;
}

TEST(StartConventions, ADumbTerminalIsRefusedInOneLineWithoutTouchingTheScreen) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  dir.write("NM2-FIG.CNF", test_support::configurationBytes());
  TmuxSession tmux({(kBinDir / "numo").string()},
                   {.directory = dir.path(), .environment = {{"TERM", "dumb"}}});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_EQ(tmux.exitStatus(), kUsageStatus);
  EXPECT_NE(tmux.screenText().find("numo: NUMOLOG needs a terminal that can position the cursor"),
            std::string::npos)
      << tmux.screenText();
  EXPECT_EQ(tmux.screenText().find("CENTRAL MENU"), std::string::npos);
  EXPECT_FALSE(tmux.alternateScreen());
  EXPECT_TRUE(test_support::sttyShowsCookedMode(tmux.sttyAfterExit()));
}

TEST(StartConventions, AnUnknownGraphicsSettingIsNamedAndTheProgramRuns) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  dir.write("NM2-FIG.CNF", test_support::configurationBytes());
  TmuxSession tmux({(kBinDir / "numo").string()},
                   {.directory = dir.path(), .environment = {{"NUMOLOG_GRAPHICS", "sixels"}}});
  ASSERT_TRUE(tmux.waitForText("CENTRAL MENU")) << tmux.screenText();
  tmux.sendKeys({"C-c"});
  ASSERT_TRUE(tmux.waitForExit()) << tmux.screenText();
  EXPECT_NE(tmux.screenText().find(
                "numo: NUMOLOG_GRAPHICS=sixels is not auto, sixel, kitty or text: using auto."),
            std::string::npos)
      << tmux.screenText();
}

}  // namespace
