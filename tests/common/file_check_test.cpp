// The file check, the disk prompts of its error trap and the error screen.
#include <gtest/gtest.h>

#include <algorithm>

#include "module_fixture.hpp"

namespace common {
namespace {

using platform::ErrorAction;
using platform::NamedKey;
using platform::headless::Outcome;
using module_test::ModuleRun;
using module_test::ModuleSetup;

const std::vector<std::string> kMissingFilePrompt = {
    "",
    "DIETPRS.PRS is not on this disk",
    "",
    "Please put in the disk with DIETPRS.PRS and press RETURN",
    "                OR",
    "Press   F   to see the files on the disk",
    "Press       any other key to exit this segment",
};

const std::vector<std::string> kAfterListing = {
    "",
    "You are looking for DIETPRS.PRS.  If it is here press RETURN",
    "                OR",
    "Press   F   to see the files on the disk",
    "Press       any other key to exit this segment",
};

std::vector<std::string> directoryPrompt(const std::string& name) {
  return {
      "",
      "According to the configuration data, you are looking for",
      "a file on subdirectory " + name + "  <DIR>, which I can't find.",
      "Please press  F  to see the files and the subdirectories.",
      "  If it is here press RETURN.  Else swap disks and press F.",
      "  Press anything else to end this segment.",
  };
}

// The last lines of the screen.
std::vector<std::string> lastLines(const ModuleRun& r, std::size_t n) {
  std::vector<std::string> lines = r.screenLines();
  if (lines.size() > n) lines.erase(lines.begin(), lines.end() - static_cast<long>(n));
  return lines;
}

bool screenShows(const ModuleRun& r, std::string_view text) {
  const auto lines = r.screenLines();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// Drive A: is the directory "floppy" of the test's directory.
ModuleSetup withFloppy(ProgramKind program = ProgramKind::Analysis) {
  ModuleSetup setup;
  setup.program = program;
  setup.settings = [](platform::Settings& s, const std::filesystem::path& directory) {
    std::filesystem::create_directories(directory / "floppy");
    s.drives[0] = directory / "floppy";
  };
  return setup;
}

void check(CommonModule& m, std::string dir, std::string name) {
  m.searchDir = std::move(dir);
  m.searchName = std::move(name);
  m.checkFileExists();
}

TEST(CheckFileExists, FileThereShowsNothing) {
  ModuleRun r;
  r.directory.write("DIET/DIETPRS.PRS", "x");
  r.run([&] {
    r.pc.print("menu");
    check(r.module, "DIET\\", "DIETPRS.PRS");
  });
  EXPECT_EQ(r.module.locateResult, LocateResult::Opened);
  EXPECT_EQ(r.screenLines(), (std::vector<std::string>{"menu"}));
  EXPECT_TRUE(r.pc.errorTrapSet()) << "the trap stays selected";
}

TEST(CheckFileExists, ClosesTheFileHandle) {
  ModuleRun r;
  r.directory.write("DIETPRS.PRS", "x");
  r.directory.write("OTHER.DAT", "y");
  r.run([&] {
    // The caller had another file open on handle 1; after the check the
    // handle can be opened again.
    r.pc.open(1, "OTHER.DAT");
    check(r.module, "", "DIETPRS.PRS");
    EXPECT_TRUE(r.pc.open(1, "DIETPRS.PRS"));
  });
  EXPECT_EQ(r.module.locateResult, LocateResult::Opened);
  EXPECT_EQ(r.screenLines(), std::vector<std::string>{});
}

TEST(CheckFileExists, MissingFileGivenUp) {
  ModuleRun r;
  r.backend.type("x");
  r.run([&] {
    r.pc.print("menu");
    check(r.module, "", "DIETPRS.PRS");
  });
  EXPECT_EQ(r.module.locateResult, LocateResult::FileMissing);
  EXPECT_EQ(r.screenLines(), kMissingFilePrompt);
}

TEST(CheckFileExists, MissingFileListingThenGivenUp) {
  ModuleRun r;
  r.directory.write("OTHER.DAT", "y");
  r.backend.type("f").type("x");
  r.run([&] { check(r.module, "", "DIETPRS.PRS"); });
  EXPECT_EQ(r.module.locateResult, LocateResult::FileMissing);
  EXPECT_FALSE(screenShows(r, "is not on this disk")) << "the screen was cleared for the listing";
  EXPECT_TRUE(screenShows(r, "OTHER.DAT")) << ::testing::PrintToString(r.screenLines());
  EXPECT_EQ(lastLines(r, kAfterListing.size()), kAfterListing);
}

TEST(CheckFileExists, ReturnRetriesUntilTheFileIsThere) {
  ModuleRun r;
  // Enter with the file still missing, then F9 stands for the user putting
  // in the right disk, then Enter again.
  r.backend.type("\r").press(NamedKey::F9).type("\r");
  r.run([&] {
    r.pc.onKey(9, [&] { r.directory.write("DIETPRS.PRS", "x"); });
    r.pc.keyOn(9);
    check(r.module, "", "DIETPRS.PRS");
  });
  EXPECT_EQ(r.module.locateResult, LocateResult::Opened);
  EXPECT_EQ(r.backend.keysLeft(), 0u);
  EXPECT_EQ(r.screenLines(), kMissingFilePrompt) << "each failed attempt starts on a clear screen";
}

TEST(CheckFileExists, CtrlCAtThePromptEndsTheProgram) {
  ModuleRun r;
  r.backend.press(NamedKey::CtrlC);
  bool returned = false;
  const Outcome outcome = r.run([&] {
    check(r.module, "", "DIETPRS.PRS");
    returned = true;
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_FALSE(returned);
}

TEST(CheckFileExists, MissingDirectoryNamedAndItsParentListed) {
  ModuleRun r(withFloppy());
  r.directory.write("floppy/README.TXT", "x");
  r.backend.type("x");
  r.run([&] { check(r.module, "A:\\DIET\\", "DIETPRS.PRS"); });
  EXPECT_EQ(r.module.locateResult, LocateResult::PathMissing);
  EXPECT_EQ(r.module.parentDir, "A:\\");
  EXPECT_EQ(r.module.lastDirName, "DIET");
  EXPECT_EQ(r.screenLines(), directoryPrompt("DIET"));

  ModuleRun listed(withFloppy());
  listed.directory.write("floppy/README.TXT", "x");
  listed.backend.type("F").type("q");
  listed.run([&] { check(listed.module, "A:\\DIET\\", "DIETPRS.PRS"); });
  EXPECT_EQ(listed.module.locateResult, LocateResult::PathMissing);
  EXPECT_TRUE(screenShows(listed, "README.TXT")) << ::testing::PrintToString(listed.screenLines());
  EXPECT_EQ(lastLines(listed, 6), directoryPrompt("DIET"));
}

TEST(CheckFileExists, MissingDirectoryFoundAfterReturn) {
  ModuleRun r(withFloppy());
  r.backend.press(NamedKey::F9).type("\r");
  r.run([&] {
    r.pc.onKey(9, [&] { r.directory.write("floppy/DIET/DIETPRS.PRS", "x"); });
    r.pc.keyOn(9);
    check(r.module, "A:\\DIET\\", "DIETPRS.PRS");
  });
  EXPECT_EQ(r.module.locateResult, LocateResult::Opened);
}

TEST(CheckFileExists, AFailedListingKeepsThePromptUsable) {
  ModuleRun r(withFloppy());
  r.backend.type("f").type("f").type("x");
  const Outcome outcome = r.run([&] { check(r.module, "A:\\NOPE\\DIET\\", "DIETPRS.PRS"); });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(r.backend.keysLeft(), 0u);
  EXPECT_EQ(r.module.locateResult, LocateResult::PathMissing);
  EXPECT_EQ(r.module.lastDirName, "DIET");
  const auto lines = r.screenLines();
  ASSERT_EQ(lines.size(), 7u) << ::testing::PrintToString(lines);
  EXPECT_TRUE(lines[0] == "Path not found" || lines[0] == "File not found")
      << "the listing's failure instead of the listing: " << lines[0];
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()), directoryPrompt("DIET"));
  EXPECT_TRUE(r.pc.errorTrapSet());
}

TEST(FileTrap, EachErrorItsPromptAndResult) {
  struct Case {
    int errorCode;
    const char* key;
    ErrorAction action;
    LocateResult locateResult;
    std::string secondLine;
  };
  const Case cases[] = {
      {53, "x", ErrorAction::Next, LocateResult::FileMissing, "NAME.DAT is not on this disk"},
      {53, "\r", ErrorAction::Retry, LocateResult::Opened, "NAME.DAT is not on this disk"},
      {67, "x", ErrorAction::Next, LocateResult::TooManyFiles,
       "According to the configuration data, you are looking for"},
      {76, "x", ErrorAction::Next, LocateResult::PathMissing,
       "According to the configuration data, you are looking for"},
      {76, "\r", ErrorAction::Retry, LocateResult::Opened,
       "According to the configuration data, you are looking for"},
  };
  for (const Case& c : cases) {
    ModuleRun r;
    r.module.searchName = "NAME.DAT";
    r.backend.type(c.key);
    ErrorAction action{};
    r.run([&] {
      r.pc.print("before");
      action = r.module.fileTrap(c.errorCode);
    });
    SCOPED_TRACE(c.errorCode);
    EXPECT_EQ(action, c.action);
    EXPECT_EQ(r.module.locateResult, c.locateResult);
    EXPECT_EQ(r.row(1), "");
    EXPECT_EQ(r.row(2), c.secondLine);
  }
}

TEST(FileTrap, CatchesUnrelatedFailuresWhileSelected) {
  ModuleRun r;
  r.directory.write("NM2-FIG.CNF", "x");
  r.backend.type("x");
  bool opened = true;
  r.run([&] {
    check(r.module, "", "NM2-FIG.CNF");
    opened = r.pc.open(2, "MISSING.DAT");
  });
  EXPECT_FALSE(opened);
  EXPECT_EQ(r.module.locateResult, LocateResult::FileMissing);
  EXPECT_EQ(r.row(2), "NM2-FIG.CNF is not on this disk") << "named after the last check";
}

TEST(ErrorScreen, AnalysisStopsWithTheSystemReport) {
  ModuleRun r;
  r.directory.write("NM2-FIG.CNF", "x");
  r.backend.failPrinterOpen(25);
  r.backend.type("ok\r");
  const Outcome outcome = r.run([&] {
    check(r.module, "", "NM2-FIG.CNF");
    r.pc.openOutput("LPT1:");
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(r.module.locateResult, LocateResult::OtherError);
  EXPECT_FALSE(r.pc.errorTrapSet());
  const auto lines = r.screenLines();
  ASSERT_GE(lines.size(), 3u) << ::testing::PrintToString(lines);
  EXPECT_EQ(lines[0], " 25");
  EXPECT_EQ(lines[1], "ok");
  EXPECT_TRUE(screenShows(r, "Device fault")) << ::testing::PrintToString(lines);
}

TEST(ErrorScreen, CentralMenuEndsNormally) {
  ModuleRun r(withFloppy(ProgramKind::CentralMenu));
  r.directory.write("NM2-FIG.CNF", "x");
  r.backend.failPrinterOpen(25);
  r.backend.type("\r");
  const Outcome outcome = r.run([&] {
    check(r.module, "", "NM2-FIG.CNF");
    r.pc.openOutput("LPT1:");
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_EQ(r.module.locateResult, LocateResult::OtherError);
  // The number 4 in the next print zone, from column 15.
  EXPECT_EQ(r.screenLines(), (std::vector<std::string>{" 25" + std::string(12, ' ') + "4"}));
}

}  // namespace
}  // namespace common
