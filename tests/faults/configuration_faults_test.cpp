// NM2-FIG.CNF spoiled in every way a disk can spoil it: both programs answer
// with their dialogues and messages and never crash.
#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using test_support::Harness;

constexpr std::string_view kNotConfigured =
    "The program has not been configured.  It will be unable to find";
constexpr std::string_view kLoading = "Loading the program to";

// A configuration the programs can read but not use: of no version.
void expectUnusableConfiguration(const std::function<void(const test_support::TempDir&)>& spoil) {
  {
    // NUMO: the menu warns and refuses item 1 (it draws the menu again).
    Harness h;
    writeInstallation(h.dir);
    spoil(h.dir);
    const RunResult numo = runProgram(h, menu::numoMain, "1");
    EXPECT_EQ(numo.kind, Kind::OutOfKeys) << numo.dump();
    EXPECT_TRUE(numo.shows(kNotConfigured)) << numo.dump();
    EXPECT_FALSE(numo.shows(kLoading)) << numo.dump();
  }
  {
    // NM2-ANL: without a people directory the personnel file is looked for
    // in the current directory; giving up there ends the program.
    Harness h;
    writeInstallation(h.dir);
    spoil(h.dir);
    const RunResult anl = runProgram(h, analysis::nm2AnlMain, "x ");
    EXPECT_EQ(anl.kind, Kind::Ended) << anl.dump();
    EXPECT_EQ(anl.exitCode, 0);
    EXPECT_EQ(anl.rows[0], "Unable to open personnel file. Aborting") << anl.dump();
  }
}

TEST(ConfigurationFaults, AnEmptyFileIsAConfigurationOfNoVersion) {
  expectUnusableConfiguration(
      [](const test_support::TempDir& dir) { dir.write(kConfigurationFile, std::string_view{}); });
}

TEST(ConfigurationFaults, AFileCutInsideItsVersionTextIsOfNoVersion) {
  // Record 2 ends after "VERSION": the rest of the version reads as zeros.
  expectUnusableConfiguration([](const test_support::TempDir& dir) {
    dir.write(kConfigurationFile, configurationFile().substr(0, 68 + 25 + 7));
  });
}

TEST(ConfigurationFaults, AZeroByteInsideTheVersionTextIsNoBlank) {
  // Only the zero bytes past the end of a short file count as blanks.
  expectUnusableConfiguration([](const test_support::TempDir& dir) {
    std::string bytes = configurationFile();
    bytes[68 + 25 + 7] = '\0';  // VERSION\0002.3A
    dir.write(kConfigurationFile, bytes);
  });
}

TEST(ConfigurationFaults, AFileCutInsideItsPeopleDirectoryGivesAShortDirectory) {
  // The file ends five bytes into record 4 ("PEOPL"): the people directory
  // is those five characters (the zeros past the end are no part of it),
  // and the personnel file is then missing: its dialogue, not an error 64.
  Harness h;
  writeInstallation(h.dir);
  h.dir.write(kConfigurationFile, configurationFile().substr(0, 68 * 3 + 5));
  const RunResult anl = runProgram(h, analysis::nm2AnlMain, "x");
  EXPECT_EQ(anl.kind, Kind::OutOfKeys) << anl.dump();
  EXPECT_EQ(anl.rows[0], "Unable to open personnel file. Aborting") << anl.dump();
  EXPECT_FALSE(anl.shows("64"));

  Harness numoRun;
  writeInstallation(numoRun.dir);
  numoRun.dir.write(kConfigurationFile, configurationFile().substr(0, 68 * 3 + 5));
  const RunResult numo = runProgram(numoRun, menu::numoMain, "1");
  EXPECT_EQ(numo.kind, Kind::Started) << numo.dump();
  EXPECT_EQ(numo.startedProgram, "NM2-DIN");
}

TEST(ConfigurationFaults, AnOversizedFileIsReadByItsFourRecords) {
  // A gigabyte, sparse: only the four records are read.
  Harness numoRun;
  writeInstallation(numoRun.dir);
  growTo(numoRun.dir, kConfigurationFile, std::uintmax_t{1} << 30);
  const RunResult numo = runProgram(numoRun, menu::numoMain, "2");
  EXPECT_EQ(numo.kind, Kind::Started) << numo.dump();
  EXPECT_EQ(numo.startedProgram, "NM2-ANL");

  Harness h;
  writeInstallation(h.dir);
  growTo(h.dir, kConfigurationFile, std::uintmax_t{1} << 30);
  const RunResult anl = runProgram(h, analysis::nm2AnlMain, "8");
  EXPECT_EQ(anl.kind, Kind::Started) << anl.dump();
  EXPECT_EQ(anl.startedProgram, "NUMO");
}

// An error other than a missing file: the error screen, then the end.
void expectAccessError(const RunResult& numo, const RunResult& anl) {
  // NUMO: the number and, in the next print zone, 4; a line is read and
  // the program ends normally.
  EXPECT_EQ(numo.kind, Kind::Ended) << numo.dump();
  EXPECT_EQ(numo.exitCode, 0);
  EXPECT_EQ(numo.rows[0], " 75            4") << numo.dump();
  // NM2-ANL: the number; after the line the error is reported once more.
  expectAnalysisAccessError(anl);
}

TEST(ConfigurationFaults, ADirectoryInPlaceOfTheFileIsAnAccessError) {
  Harness numoRun;
  writeInstallation(numoRun.dir);
  makeDirectoryInPlaceOf(numoRun.dir, kConfigurationFile);
  Harness anlRun;
  writeInstallation(anlRun.dir);
  makeDirectoryInPlaceOf(anlRun.dir, kConfigurationFile);
  expectAccessError(runProgram(numoRun, menu::numoMain, "\r"),
                    runProgram(anlRun, analysis::nm2AnlMain, "\r"));
}

TEST(ConfigurationFaults, AFileWithoutReadPermissionIsAnAccessError) {
  const auto unreadable = [](ProgramEntry program) {
    Harness h;
    writeInstallation(h.dir);
    openTreeToOthers(h.dir.path());
    fs::permissions(h.dir.path() / kConfigurationFile, fs::perms::none);
    return runWithoutRoot([&] { return runProgram(h, program, "\r"); });
  };
  const std::optional<RunResult> numo = unreadable(menu::numoMain);
  const std::optional<RunResult> anl = unreadable(analysis::nm2AnlMain);
  if (!numo || !anl) GTEST_SKIP() << "cannot run as an unprivileged user here";
  expectAccessError(*numo, *anl);
}

}  // namespace
}  // namespace faults
