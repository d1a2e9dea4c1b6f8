// Every write of the diary under the faults of the disk: full, read-only,
// an I/O error, a directory gone, at each step of the write and for each
// file of it. The family's error line stands on row 24 until a key, the
// files are as they were, and the item goes on.
#include <cerrno>

#include "tests/diary/diary_harness.hpp"

namespace din_test {
namespace {

using platform::host::WriteStep;

struct Fault {
  std::string name;
  WriteStep step;
  int errnoValue;
  int occurrence;  // 2: the second file of the write
  std::string line;
};

std::vector<Fault> faults() {
  return {
      {"DiskFullAtTheJournal", WriteStep::Write, ENOSPC, 1, "Error 61: Disk full"},
      {"DiskFullAtTheDataFile", WriteStep::Write, ENOSPC, 2, "Error 61: Disk full"},
      {"ReadOnly", WriteStep::CreateTemporary, EROFS, 1, "Error 70: Permission denied"},
      {"DirectoryGone", WriteStep::CreateTemporary, ENOENT, 1, "Error 76: Path not found"},
      {"SyncFails", WriteStep::SyncFile, EIO, 2, "Error 57: Device I/O error"},
      {"FirstRenameFails", WriteStep::Rename, EIO, 1, "Error 57: Device I/O error"},
      {"SecondRenameFails", WriteStep::Rename, EIO, 2, "Error 57: Device I/O error"},
  };
}

// No temporary of a failed write stays in the people directory.
bool noTemporariesIn(const fs::path& directory) {
  for (const auto& entry : fs::directory_iterator(directory)) {
    if (entry.path().filename().string().starts_with(".nm2tmp")) return false;
  }
  return true;
}

class WriteFault : public ::testing::TestWithParam<Fault> {
 protected:
  void SetUp() override {
    run.installStandard();
    // A day the diary kept already, so that both files are replaced.
    script(run.keys(), foodInServings("milk", "1"));
    run.run();
    journalBefore = run.fileBytes("DIET/JOHN.JRN");
    dataBefore = run.fileBytes("DIET/JOHN.PRS");
    tableBefore = run.fileBytes("DIET/ACTIVITY.TBL");
    const Fault& fault = GetParam();
    run.backend().failWrite(fault.step, fault.errnoValue, fault.occurrence);
  }

  void expectNothingChanged() {
    EXPECT_EQ(run.fileBytes("DIET/JOHN.JRN"), journalBefore);
    EXPECT_EQ(run.fileBytes("DIET/JOHN.PRS"), dataBefore);
    EXPECT_EQ(run.fileBytes("DIET/ACTIVITY.TBL"), tableBefore);
    EXPECT_TRUE(noTemporariesIn(run.directory() / "DIET"));
  }

  DiaryRun run;
  std::string journalBefore;
  std::string dataBefore;
  std::string tableBefore;
};

TEST_P(WriteFault, AFoodShowsTheErrorLineAndChangesNothing) {
  script(run.keys(), {"3", "oat\r", "\r", "\r", "1\r"});
  run.run();
  EXPECT_EQ(run.row(24), GetParam().line);
  expectNothingChanged();
}

TEST_P(WriteFault, AfterAKeyTheItemGoesOn) {
  // The key after the error line, then the same food again.
  script(run.keys(), {"3", "oat\r", "\r", "\r", "1\r", "k", "oat\r", "\r", "\r", "1\r"});
  run.run();
  EXPECT_TRUE(run.message().starts_with("Added 1 serving of Oatmeal")) << run.message();
  EXPECT_EQ(run.journalOf().days.at(0).entries.size(), 2u);
  EXPECT_EQ(run.dayRecord(kToday).field[4], 315);  // 149 + 166
}

TEST_P(WriteFault, TheWeightAndARemovalChangeNothing) {
  script(run.keys(), {"5", "180\r"});
  run.run();
  EXPECT_EQ(run.row(24), GetParam().line);
  expectNothingChanged();

  const Fault& fault = GetParam();
  run.backend().failWrite(fault.step, fault.errnoValue, fault.occurrence);
  script(run.keys(), {"6", "1\r", "r", "y"});
  run.run();
  EXPECT_EQ(run.row(24), GetParam().line);
  expectNothingChanged();
}

INSTANTIATE_TEST_SUITE_P(Diary, WriteFault, ::testing::ValuesIn(faults()),
                         [](const auto& p) { return p.param.name; });

TEST(WriteFaults, AnOwnActivityChangesNothing) {
  for (const Fault& fault : faults()) {
    if (fault.occurrence > 1) continue;  // the activity table is one file
    SCOPED_TRACE(fault.name);
    DiaryRun run;
    run.installStandard();
    const std::string before = run.fileBytes("DIET/ACTIVITY.TBL");
    run.backend().failWrite(fault.step, fault.errnoValue, fault.occurrence);
    script(run.keys(), {"4", "yoga\r", "\r", "2.5\r"});
    run.run();
    EXPECT_EQ(run.row(24), fault.line);
    EXPECT_EQ(run.fileBytes("DIET/ACTIVITY.TBL"), before);
    EXPECT_TRUE(noTemporariesIn(run.directory() / "DIET"));
  }
}

TEST(WriteFaults, AFailedDirectorySyncIsReportedThoughTheFilesAreWritten) {
  DiaryRun run;
  run.installStandard();
  run.backend().failWrite(WriteStep::SyncDirectory, EIO);
  script(run.keys(), {"5", "180\r"});
  run.run();
  EXPECT_EQ(run.row(24), "Error 57: Device I/O error");
  EXPECT_EQ(run.dayRecord(kToday).field[3], 180);
}

TEST(WriteFaults, APeopleDirectoryGoneIsNamedBeforeAnythingIsTyped) {
  DiaryRun run;
  run.installStandard();
  run.run();
  fs::remove_all(run.directory() / "DIET");
  script(run.keys(), {"3"});
  run.call([&] { run.din().runMenuItem(3); });
  EXPECT_EQ(run.message(), "The files of John cannot be read (Error 76: Path not found)");
}

}  // namespace
}  // namespace din_test
