// The built programs in a real terminal under faults: termination and
// fatal signals at the menus and on a graph page, Ctrl-C in every kind of
// wait, a printer command that fails or is missing, a window made too
// small and large again, and a section program that cannot be started.
// Whatever happens, the terminal comes back in cooked mode with the cursor
// shown and the main screen.
#include <unistd.h>

#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "tests/faults/terminal_fixture.hpp"
#include "tests/support/process_group.hpp"

namespace faults {
namespace {

constexpr std::string_view kGraphPageShown = "Press any key for next (A to Abort)";
constexpr std::string_view kSmallWindowNotice = "Please make the window at least 80 x 25";

struct SignalCase {
  const char* what;
  const char* program;
  const char* keys;        // typed once the program shows `ready`
  std::string_view ready;  // the text to wait for before the keys
  std::string_view shown;  // the text to wait for before the signal
  int signal;
};

class SignalFaults : public testing::TestWithParam<SignalCase> {};

TEST_P(SignalFaults, RestoreTheTerminalAndEndByTheSignal) {
  SKIP_WITHOUT_TMUX();
  const SignalCase& c = GetParam();
  test_support::TempDir dir;
  writeInstallation(dir, {.programFiles = false});
  TmuxSession tmux = startInTerminal(c.program, dir.path());
  ASSERT_TRUE(tmux.waitForText(c.ready)) << tmux.screenText();
  if (!std::string_view(c.keys).empty()) {
    ASSERT_TRUE(tmux.typeAndWaitFor(c.keys, c.shown)) << tmux.screenText();
  }
  tmux.signalProgram(c.signal);
  expectTerminalRestored(tmux);
  EXPECT_EQ(tmux.exitStatus(), 128 + c.signal);
}

INSTANTIATE_TEST_SUITE_P(
    AtTheMenusAndOnAGraphPage, SignalFaults,
    testing::Values(
        SignalCase{"NumoMenuTerm", "numo", "", kNumoMenu, kNumoMenu, SIGTERM},
        SignalCase{"NumoMenuHup", "numo", "", kNumoMenu, kNumoMenu, SIGHUP},
        SignalCase{"NumoMenuSegv", "numo", "", kNumoMenu, kNumoMenu, SIGSEGV},
        SignalCase{"GraphPageTerm", "nm2-anl", "4", kAnalysisMenu, kGraphPageShown, SIGTERM},
        SignalCase{"GraphPageHup", "nm2-anl", "4", kAnalysisMenu, kGraphPageShown, SIGHUP},
        SignalCase{"AnalysisMenuSegv", "nm2-anl", "", kAnalysisMenu, kAnalysisMenu, SIGSEGV}),
    [](const testing::TestParamInfo<SignalCase>& param) { return std::string(param.param.what); });

struct CtrlCCase {
  const char* what;
  const char* program;
  InstallationOptions installation;
  std::string_view missing;       // a file of the installation taken away
  std::string_view directoryFor;  // a file of the installation made a directory
  const char* keys;               // typed once the program shows `ready`
  std::string_view ready;
  std::string_view wait;  // the wait that Ctrl-C ends
};

class CtrlCFaults : public testing::TestWithParam<CtrlCCase> {};

TEST_P(CtrlCFaults, EndTheProgramAtOnceWithTheTerminalRestored) {
  SKIP_WITHOUT_TMUX();
  const CtrlCCase& c = GetParam();
  test_support::TempDir dir;
  writeInstallation(dir, c.installation);
  if (!c.missing.empty()) fs::remove(dir.path() / c.missing);
  if (!c.directoryFor.empty()) makeDirectoryInPlaceOf(dir, c.directoryFor);
  TmuxSession tmux = startInTerminal(c.program, dir.path());
  ASSERT_TRUE(tmux.waitForText(c.ready)) << tmux.screenText();
  if (!std::string_view(c.keys).empty()) {
    ASSERT_TRUE(tmux.typeAndWaitFor(c.keys, c.wait)) << tmux.screenText();
  }
  tmux.sendKeys({"C-c"});
  expectTerminalRestored(tmux);
  EXPECT_EQ(tmux.exitStatus(), 0);
}

constexpr InstallationOptions kPlain{.programFiles = false};
constexpr InstallationOptions kProtected{.protection = true, .programFiles = false};

INSTANTIATE_TEST_SUITE_P(
    InEachWait, CtrlCFaults,
    testing::Values(
        CtrlCCase{"NumoMenu", "numo", kPlain, {}, {}, "", kNumoMenu, kNumoMenu},
        CtrlCCase{"NumoHelpPause", "numo", kPlain, {}, {}, "72", kNumoMenu, "Press any key"},
        CtrlCCase{"NumoDiskPrompt",
                  "numo",
                  kPlain,
                  kConfigurationFile,
                  {},
                  "",
                  "NM2-FIG.CNF is not on this disk",
                  "any other key to exit this segment"},
        CtrlCCase{"NumoNoConfigurationPause",
                  "numo",
                  kPlain,
                  kConfigurationFile,
                  {},
                  "x",
                  "NM2-FIG.CNF is not on this disk",
                  "Please find the configuration file"},
        CtrlCCase{"NumoErrorScreenLine", "numo", kPlain, {}, kConfigurationFile, "", " 75", " 75"},
        CtrlCCase{"AnalysisMenu", "nm2-anl", kPlain, {}, {}, "", kAnalysisMenu, kAnalysisMenu},
        CtrlCCase{"PasswordField",
                  "nm2-anl",
                  kProtected,
                  {},
                  {},
                  "SEC",
                  "Password protection implemented",
                  "***"},
        CtrlCCase{"DateEditor",
                  "nm2-anl",
                  kPlain,
                  {},
                  {},
                  "2",
                  kAnalysisMenu,
                  "Date to start the analysis"},
        CtrlCCase{"ListPicker",
                  "nm2-anl",
                  kPlain,
                  {},
                  {},
                  "1",
                  kAnalysisMenu,
                  "Select new person to work"},
        CtrlCCase{"HardcopyQuestion",
                  "nm2-anl",
                  kPlain,
                  {},
                  {},
                  "6",
                  kAnalysisMenu,
                  "Hardcopy of multi day output? <Y/N>"},
        CtrlCCase{"ReportPause", "nm2-anl", kPlain, {}, {}, "6n", kAnalysisMenu, "PRESS ANY KEY"},
        CtrlCCase{
            "GraphItemSelection", "nm2-anl", kPlain, {}, {}, "3", kAnalysisMenu, "F10 = complete"},
        CtrlCCase{"GraphPage", "nm2-anl", kPlain, {}, {}, "4", kAnalysisMenu, kGraphPageShown},
        CtrlCCase{"PersonnelAbortPause",
                  "nm2-anl",
                  kPlain,
                  kPersonnelFile,
                  {},
                  "x",
                  "DIETPRS.PRS is not on this disk",
                  "Unable to open personnel file. Aborting"},
        CtrlCCase{"AnalysisErrorScreenLine", "nm2-anl", kPlain, {}, kDataFile, "", " 75", " 75"}),
    [](const testing::TestParamInfo<CtrlCCase>& param) { return std::string(param.param.what); });

class PrinterFaults : public testing::TestWithParam<const char*> {};

TEST_P(PrinterFaults, APrinterCommandThatFailsGivesTheErrorScreenAndAnOrderlyEnd) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  TmuxSession tmux = startInTerminal("nm2-anl", dir.path(), {{"NUMOLOG_PRINTER", GetParam()}});
  ASSERT_TRUE(tmux.waitForText(kAnalysisMenu)) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>")) << tmux.screenText();
  // The error screen: the number alone, waiting for a line.
  ASSERT_TRUE(tmux.typeAndWaitUntil("y", [](const std::vector<std::string>& rows) {
    return !rows.empty() && rows[0] == " 57";
  })) << tmux.screenText();
  tmux.sendKeys({"Enter"});
  expectTerminalRestored(tmux);
  EXPECT_EQ(tmux.exitStatus(), 1);
  EXPECT_NE(tmux.screenText().find("Error 57: Device I/O error"), std::string::npos)
      << tmux.screenText();
}

INSTANTIATE_TEST_SUITE_P(FailingOrMissing, PrinterFaults,
                         testing::Values("|false", "|/nonexistent/printer"));

// A printer command that never ends: the program says that it waits for
// it, Ctrl-C gives the wait up (the error screen follows, as for any
// printer failure) and SIGTERM ends the program; either way the command
// and everything it started are ended.
class HangingPrinter : public testing::Test {
 protected:
  void SetUp() override {
    SKIP_WITHOUT_TMUX();
    writeInstallation(dir_, kPlain);
    const std::string pidFile = (printerDir_.path() / "group").string();
    TmuxSession::Options options;
    options.directory = dir_.path();
    options.environment = {{"NUMOLOG_GRAPHICS", "text"},
                           {"NUMOLOG_PRINTER", "|echo $$ > '" + pidFile + "'; sleep 1000"}};
    tmux_.emplace(std::vector<std::string>{(kBinDir / "nm2-anl").string()}, options);
    ASSERT_TRUE(tmux_->waitForText(kAnalysisMenu)) << tmux_->screenText();
    ASSERT_TRUE(tmux_->typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>"))
        << tmux_->screenText();
    ASSERT_TRUE(tmux_->typeAndWaitFor("y", "Waiting for the printer command ..."))
        << tmux_->screenText();
    group_ = static_cast<pid_t>(std::stol(printerDir_.read("group")));
    ASSERT_FALSE(test_support::liveMembersOf(group_).empty());
  }

  test_support::TempDir dir_;
  test_support::TempDir printerDir_;
  std::optional<TmuxSession> tmux_;
  pid_t group_ = 0;
};

TEST_F(HangingPrinter, CtrlCGivesTheWaitUpAndEndsTheCommand) {
  ASSERT_TRUE(tmux_->sendKeysAndWaitUntil({"C-c"}, [](const std::vector<std::string>& rows) {
    return !rows.empty() && rows[0] == " 57";
  })) << tmux_->screenText();
  EXPECT_TRUE(test_support::waitUntilGroupEnds(group_));
  tmux_->sendKeys({"Enter"});
  expectTerminalRestored(*tmux_);
  EXPECT_EQ(tmux_->exitStatus(), 1);
  EXPECT_NE(tmux_->screenText().find("Error 57: Device I/O error"), std::string::npos)
      << tmux_->screenText();
}

TEST_F(HangingPrinter, SigtermEndsTheProgramAndTheCommand) {
  tmux_->signalProgram(SIGTERM);
  expectTerminalRestored(*tmux_);
  EXPECT_EQ(tmux_->exitStatus(), 128 + SIGTERM);
  EXPECT_TRUE(test_support::waitUntilGroupEnds(group_));
}

// One key, then the wait until the screen shows what it did.
void pressAndWaitForChange(TmuxSession& tmux, std::string_view key) {
  ASSERT_TRUE(tmux.sendKeysAndWaitUntil({key}, [](const std::vector<std::string>&) {
    return true;
  })) << tmux.screenText();
}

// Shrinks the window below 80 x 25 and enlarges it again: the notice, then
// the same screen as before, with the program's state intact.
void expectSurvivesSmallWindow(TmuxSession& tmux) {
  const std::vector<std::string> before = tmux.screenWithAttributes();
  tmux.resize(60, 20);
  ASSERT_TRUE(tmux.waitForText(kSmallWindowNotice)) << tmux.screenText();
  tmux.resize(80, 25);
  EXPECT_TRUE(tmux.waitUntil([&](const std::vector<std::string>&) {
    return tmux.screenWithAttributes() == before;
  })) << tmux.screenText();
}

TEST(WindowFaults, TheAnalysisMenuComesBackWithItsRangeAfterASmallWindow) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  TmuxSession tmux = startInTerminal("nm2-anl", dir.path());
  ASSERT_TRUE(tmux.waitForText(kAnalysisMenu)) << tmux.screenText();
  // A start date three days back: the menu's range line shows the state.
  ASSERT_TRUE(tmux.typeAndWaitFor("2", "Date to start the analysis")) << tmux.screenText();
  for (int step = 0; step < 3; ++step) pressAndWaitForChange(tmux, "Down");
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Last date to include in the analysis"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, kAnalysisMenu)) << tmux.screenText();
  const std::string range = tmux.screen()[8];
  expectSurvivesSmallWindow(tmux);
  EXPECT_EQ(tmux.screen()[8], range);
  // The program goes on from there.
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>")) << tmux.screenText();
  tmux.sendKeys({"C-c"});
  expectTerminalRestored(tmux);
}

TEST(WindowFaults, TheNumoMenuAndAGraphPageComeBackAfterASmallWindow) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  {
    TmuxSession numo = startInTerminal("numo", dir.path());
    ASSERT_TRUE(numo.waitForText(kNumoMenu)) << numo.screenText();
    pressAndWaitForChange(numo, "Down");  // the highlight moved is part of the state
    expectSurvivesSmallWindow(numo);
    numo.sendKeys({"C-c"});
    expectTerminalRestored(numo);
  }
  TmuxSession anl = startInTerminal("nm2-anl", dir.path());
  ASSERT_TRUE(anl.waitForText(kAnalysisMenu)) << anl.screenText();
  ASSERT_TRUE(anl.typeAndWaitFor("4", kGraphPageShown)) << anl.screenText();
  expectSurvivesSmallWindow(anl);
  anl.sendKeys({"C-c"});
  expectTerminalRestored(anl);
}

TEST(WindowFaults, KeysTypedIntoASmallWindowAreDroppedWithABeepButCtrlCEnds) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  TmuxSession tmux = startInTerminal("numo", dir.path());
  ASSERT_TRUE(tmux.waitForText(kNumoMenu)) << tmux.screenText();
  const std::vector<std::string> menu = tmux.screenWithAttributes();
  tmux.recordOutput();
  tmux.resize(20, 5);
  ASSERT_TRUE(tmux.waitForText("Please make")) << tmux.screenText();
  // A 2 would start the analysis unseen; it is dropped, and the beep shows
  // that the program has seen it while the window was small.
  tmux.type("2");
  ASSERT_TRUE(tmux.waitForOutput("\a")) << tmux.screenText();
  tmux.resize(80, 25);
  EXPECT_TRUE(tmux.waitUntil([&](const std::vector<std::string>&) {
    return tmux.screenWithAttributes() == menu;
  })) << tmux.screenText();

  tmux.resize(20, 5);
  ASSERT_TRUE(tmux.waitForText("Please make")) << tmux.screenText();
  tmux.sendKeys({"C-c"});
  expectTerminalRestored(tmux);
  EXPECT_EQ(tmux.exitStatus(), 0);
}

TEST(HandOffFaults, ASectionProgramThatCannotBeStartedIsNamedWithoutAHang) {
  SKIP_WITHOUT_TMUX();
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  // Found in the current directory before the installed one, and no
  // program: the start fails after the file check found it.
  const fs::path program = dir.write("NM2-DIN.EXE", std::string_view{});
  fs::permissions(program, fs::perms(0755));
  TmuxSession tmux = startInTerminal("numo", dir.path());
  ASSERT_TRUE(tmux.waitForText(kNumoMenu)) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("1", "cannot start NM2-DIN")) << tmux.screenText();
  expectTerminalRestored(tmux);
  EXPECT_NE(tmux.exitStatus(), 0);
  EXPECT_NE(tmux.screenText().find("Exec format"), std::string::npos) << tmux.screenText();
}

TEST(ReadOnlyTerminalSession, TheProgramsInATerminalLeaveTheInstallationAsItWas) {
  SKIP_WITHOUT_TMUX();
  // As root the programs run as the unprivileged user, so that the
  // read-only installation is read-only for them.
  const bool root = ::geteuid() == 0;
  if (root && !fs::exists("/usr/bin/setpriv")) GTEST_SKIP() << "setpriv is needed to drop root";
  test_support::TempDir dir;
  writeInstallation(dir, kPlain);
  test_support::TempDir printerDir;
  const fs::path printout = printerDir.write("printout.txt", std::string_view{});
  fs::permissions(printerDir.path(), fs::perms(0755));
  fs::permissions(printout, fs::perms(0666));
  const ReadOnlyTree readOnly(dir.path());
  const Snapshot before = snapshot(dir.path());

  std::vector<std::string> command;
  if (root) {
    command = {"/usr/bin/setpriv", "--reuid=" + std::to_string(kUnprivilegedId),
               "--regid=" + std::to_string(kUnprivilegedId), "--clear-groups", "--"};
  }
  command.push_back((kBinDir / "numo").string());
  TmuxSession::Options options;
  options.directory = dir.path();
  options.environment = {{"NUMOLOG_GRAPHICS", "text"}, {"NUMOLOG_PRINTER", printout.string()}};
  TmuxSession tmux(command, options);

  ASSERT_TRUE(tmux.waitForText(kNumoMenu)) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("2", kAnalysisMenu)) << tmux.screenText();
  // The range report on the printer.
  ASSERT_TRUE(tmux.typeAndWaitFor("6", "Hardcopy of multi day output? <Y/N>")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("y", kAnalysisMenu)) << tmux.screenText();
  // The one-day report on the screen, with its two pauses.
  ASSERT_TRUE(tmux.typeAndWaitFor("5", "Press <CR> to indicate the date is correct"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.sendKeysAndWaitFor({"Enter"}, "Hardcopy of one day output?"))
      << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("n", "PRESS ANY KEY")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor(" ", "PRESS ANY KEY")) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor(" ", kAnalysisMenu)) << tmux.screenText();
  // The first graph pages, then abort.
  ASSERT_TRUE(tmux.typeAndWaitFor("4", kGraphPageShown)) << tmux.screenText();
  ASSERT_TRUE(tmux.typeAndWaitFor("a", kAnalysisMenu)) << tmux.screenText();
  // Back to NUMO, which ends.
  ASSERT_TRUE(tmux.typeAndWaitFor("8", kNumoMenu)) << tmux.screenText();
  tmux.type("6");
  expectTerminalRestored(tmux);
  EXPECT_EQ(tmux.exitStatus(), 0);

  EXPECT_EQ(differences(before, snapshot(dir.path())), "");
  EXPECT_NE(printerDir.read("printout.txt").find("JOHN SMITH"), std::string::npos);
}

}  // namespace
}  // namespace faults
