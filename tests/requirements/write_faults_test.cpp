// The section's two writes when the disk fails them: disk full, a read-only
// disk, the directory gone, the installation locked by another program, the
// data file removed or replaced meanwhile. Each shows the family's error
// line until a key, changes nothing, and goes back to the menu. And a
// change another program made while this one waited is never undone.
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>

#include "tests/requirements/req_harness.hpp"

namespace req_test {
namespace {

using platform::host::WriteStep;

// The keys of each write up to and with its confirmation, on John's file
// with both requirement records set.
struct WriteCase {
  const char* name;
  std::function<void(SteppingBackend&)> type;
};
const WriteCase kRdaWrite{"RdaAndInputs", [](SteppingBackend& keys) {
                            keys.type("2" + formKeys("180", "80", "30", "M", "", "3") + "Y");
                          }};
const WriteCase kManualWrite{
    "Manual", [](SteppingBackend& keys) { keys.type("32500\r").press(NamedKey::F10).type("Y"); }};
const std::vector<WriteCase> kWrites{kRdaWrite, kManualWrite};

DataFile johnsRequirements() {
  DataFile data;
  data.field(5, 4, 2100);
  for (int k = 1; k <= 24; ++k) {
    data.field(367, k, 100 + k).field(371, k, 200 + k);
  }
  return data;
}

struct FaultCase {
  WriteStep step;
  int errnoValue;
  const char* line;
};

TEST(RequirementWriteFaults, AFailedWriteShowsItsErrorLineAndChangesNothing) {
  const std::vector<FaultCase> faults{
      {WriteStep::Write, ENOSPC, "Error 61: Disk full"},
      {WriteStep::CreateTemporary, EROFS, "Error 70: Permission denied"},
      {WriteStep::CreateTemporary, EACCES, "Error 75: Path/File access error"},
      {WriteStep::CreateTemporary, ENOENT, "Error 76: Path not found"},
      {WriteStep::SyncFile, EIO, "Error 57: Device I/O error"},
      {WriteStep::Rename, ENOSPC, "Error 61: Disk full"},
  };
  for (const WriteCase& write : kWrites) {
    for (const FaultCase& fault : faults) {
      SCOPED_TRACE(std::string(write.name) + ": " + fault.line);
      RequirementsRun run;
      run.install({.units = kMetricUnits}, johnsRequirements());
      const std::string before = run.johnsFile();
      run.keys().failWrite(fault.step, fault.errnoValue);
      write.type(run.keys());
      run.run();
      EXPECT_EQ(run.row(kStatusRow), fault.line) << run.dump();
      EXPECT_EQ(run.johnsFile(), before);

      // A key, and the menu again, with the records as they were.
      RequirementsRun again;
      again.install({.units = kMetricUnits}, johnsRequirements());
      again.keys().failWrite(fault.step, fault.errnoValue);
      write.type(again.keys());
      again.keys().type(" ");
      again.run();
      EXPECT_TRUE(again.showsMenu()) << again.dump();
      EXPECT_EQ(again.johnsFile(), before);
      EXPECT_EQ(again.req().requirements.manual.field[1], 101);
      EXPECT_EQ(again.req().requirements.rda.field[1], 201);
    }
  }
}

TEST(RequirementWriteFaults, AnotherProgramHoldingTheInstallationTooLongIsPermissionDenied) {
  for (const WriteCase& write : kWrites) {
    SCOPED_TRACE(write.name);
    RequirementsRun run;
    run.install({.units = kMetricUnits}, johnsRequirements());
    const std::string before = run.johnsFile();
    platform::headless::HeadlessBackend otherBackend;
    platform::Pc other(otherBackend, platform::headless::settingsFor(run.directory()));
    const auto held = other.lockInstallation();
    ASSERT_TRUE(held);
    write.type(run.keys());
    run.run();
    EXPECT_EQ(run.row(kStatusRow), "Error 70: Permission denied") << run.dump();
    EXPECT_EQ(run.johnsFile(), before);
  }
}

// Runs `change` once, when the question of the write is on the screen: as
// another program would change the file while this one waits.
void changeAtTheQuestion(RequirementsRun& run, int questionRow, std::string_view question,
                         const std::function<void()>& change) {
  auto done = std::make_shared<bool>(false);
  run.keys().betweenSteps = [&run, questionRow, question = std::string(question), change, done] {
    if (*done || !run.row(questionRow).starts_with(question)) {
      return;
    }
    *done = true;
    change();
  };
}

TEST(RequirementWriteFaults, AChangeAnotherProgramMadeMeanwhileIsKept) {
  RequirementsRun run;
  run.install({.units = kMetricUnits}, johnsRequirements());
  DataFile changed = johnsRequirements();
  changed.field(6, 4, 1900).field(367, 1, 3000);  // a new day, a new manual value
  changeAtTheQuestion(run, 22, "Write these as your RDA", [&] { run.writeData("JOHN", changed); });
  kRdaWrite.type(run.keys());
  run.keys().type("N");
  run.run();
  const std::string file = run.johnsFile();
  EXPECT_EQ(fieldAt(file, 371, 2), 1780) << run.dump();
  EXPECT_EQ(fieldAt(file, 6, 4), 1900);
  EXPECT_EQ(fieldAt(file, 5, 4), 2100);
  EXPECT_EQ(fieldAt(file, 367, 1), 3000);
}

TEST(RequirementWriteFaults, ADataFileRemovedMeanwhileIsNotWrittenAgain) {
  RequirementsRun run;
  run.install({.units = kMetricUnits}, johnsRequirements());
  changeAtTheQuestion(run, 21, "Write these as your Manual",
                      [&] { fs::remove(run.directory() / kJohnsFile); });
  kManualWrite.type(run.keys());
  run.run();
  EXPECT_EQ(run.row(kStatusRow), "Error 53: File not found") << run.dump();
  EXPECT_FALSE(fs::exists(run.directory() / kJohnsFile));
}

TEST(RequirementWriteFaults, ADataFileReplacedByAnotherVersionIsNotWritten) {
  RequirementsRun run;
  run.install({.units = kMetricUnits}, johnsRequirements());
  DataFile old = johnsRequirements();
  old.version("VERSION 1.0");
  changeAtTheQuestion(run, 21, "Write these as your Manual", [&] { run.writeData("JOHN", old); });
  kManualWrite.type(run.keys());
  run.run();
  EXPECT_EQ(run.row(kStatusRow),
            "JOHN.PRS is no longer a data file of VERSION 2.3A: nothing written")
      << run.dump();
  EXPECT_EQ(run.johnsFile(), old.bytes());
}

TEST(RequirementWriteFaults, ADataFileLargerThanAnyDataFileIsNotCutShort) {
  RequirementsRun run;
  run.install({.units = kMetricUnits}, johnsRequirements());
  std::string large = johnsRequirements().bytes();
  large.resize(requirements::kDataFileLimit_bytes + 1, '\0');
  run.write(kJohnsFile, large);
  kManualWrite.type(run.keys());
  run.run();
  EXPECT_EQ(run.row(kStatusRow), "JOHN.PRS is larger than a data file can be: nothing written")
      << run.dump();
  EXPECT_EQ(run.johnsFile().size(), large.size());
}

}  // namespace
}  // namespace req_test
