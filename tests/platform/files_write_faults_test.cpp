// Failures at each step of a write, injected through the headless back end:
// the DOS number the trap gets, the old file as it was, no temporary left;
// and in a write of several files, the renames already done undone.
#include <array>

#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

using host::WriteStep;

struct StepFault {
  const char* name;
  WriteStep step;
  int errnoValue;
  int code;
};

const StepFault kStepFaults[] = {
    {"CreateDiskFull", WriteStep::CreateTemporary, ENOSPC, 61},
    {"CreateReadOnly", WriteStep::CreateTemporary, EROFS, 70},
    {"CreateDirectoryVanished", WriteStep::CreateTemporary, ENOENT, 76},
    {"WriteDiskFull", WriteStep::Write, ENOSPC, 61},
    {"WriteQuota", WriteStep::Write, EDQUOT, 61},
    {"WriteIoError", WriteStep::Write, EIO, 57},
    {"SyncIoError", WriteStep::SyncFile, EIO, 57},
    {"SyncDiskFull", WriteStep::SyncFile, ENOSPC, 61},
    {"RenameReadOnly", WriteStep::Rename, EROFS, 70},
    {"RenameDirectoryVanished", WriteStep::Rename, ENOENT, 76},
    {"RenameIoError", WriteStep::Rename, EIO, 57},
};

class StepFaults : public WriteTest, public ::testing::WithParamInterface<StepFault> {};

TEST_P(StepFaults, LeaveTheOldFileAndNoTemporary) {
  const StepFault& fault = GetParam();
  h.dir.write("DIET/MARY.PRS", "old");
  h.backend.failWrite(fault.step, fault.errnoValue);
  EXPECT_FALSE(h.pc.writeFile("DIET\\MARY.PRS", bytesOf("new")));
  EXPECT_EQ(takeErrors(), std::vector<int>{fault.code});
  EXPECT_EQ(h.dir.read("DIET/MARY.PRS"), "old");
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());

  // The same for a file that is new, and for a copy.
  h.backend.failWrite(fault.step, fault.errnoValue);
  EXPECT_FALSE(h.pc.writeFile("DIET\\NEW.PRS", bytesOf("new")));
  EXPECT_EQ(takeErrors(), std::vector<int>{fault.code});
  EXPECT_FALSE(h.dir.exists("DIET/NEW.PRS"));
  h.backend.failWrite(fault.step, fault.errnoValue);
  EXPECT_FALSE(h.pc.copyFile("DIET\\MARY.PRS", "COPY.PRS"));
  EXPECT_EQ(takeErrors(), std::vector<int>{fault.code});
  EXPECT_FALSE(h.dir.exists("COPY.PRS"));
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

INSTANTIATE_TEST_SUITE_P(EachStep, StepFaults, ::testing::ValuesIn(kStepFaults),
                         [](const ::testing::TestParamInfo<StepFault>& step) {
                           return std::string(step.param.name);
                         });

TEST_F(WriteTest, AFailedDirectorySyncIsReportedWithTheFileInPlace) {
  h.dir.write("MARY.PRS", "old");
  h.backend.failWrite(WriteStep::SyncDirectory, EIO);
  EXPECT_FALSE(h.pc.writeFile("MARY.PRS", bytesOf("new")));
  EXPECT_EQ(takeErrors(), std::vector<int>{57});
  EXPECT_EQ(h.dir.read("MARY.PRS"), "new");
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

class SeveralFiles : public WriteTest {
 protected:
  SeveralFiles() {
    h.dir.write("A.PRS", "old a");
    h.dir.write("B.PRS", "old b");
    h.dir.write("MOVED.PRS", "moved");
    h.dir.makeDirectory("ARCHIVE");
  }
  bool write() { return h.pc.writeFiles(writes_, moves_); }
  void expectNothingChanged() {
    EXPECT_EQ(h.dir.read("A.PRS"), "old a");
    EXPECT_EQ(h.dir.read("B.PRS"), "old b");
    EXPECT_FALSE(h.dir.exists("C.PRS"));
    EXPECT_EQ(h.dir.read("MOVED.PRS"), "moved");
    EXPECT_FALSE(h.dir.exists("ARCHIVE/MOVED.PRS"));
    EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
  }

 private:
  std::array<FileWrite, 3> writes_{FileWrite{"A.PRS", bytesOf("new a")},
                                   FileWrite{"B.PRS", bytesOf("new b")},
                                   FileWrite{"C.PRS", bytesOf("new c")}};
  std::array<FileMove, 1> moves_{FileMove{"MOVED.PRS", "ARCHIVE"}};
};

TEST_F(SeveralFiles, AFailureBeforeTheRenamesChangesNothing) {
  for (const WriteStep step : {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile}) {
    h.backend.failWrite(step, ENOSPC, 3);
    EXPECT_FALSE(write());
    EXPECT_EQ(takeErrors(), std::vector<int>{61});
    expectNothingChanged();
  }
}

TEST_F(SeveralFiles, ARenameThatFailsUndoesTheRenamesBeforeIt) {
  // The move is the first rename, A, B and C follow: each later one fails
  // in turn.
  for (const int failing : {2, 3, 4}) {
    SCOPED_TRACE(failing);
    h.backend.failWrite(WriteStep::Rename, EIO, failing);
    EXPECT_FALSE(write());
    EXPECT_EQ(takeErrors(), std::vector<int>{57});
    expectNothingChanged();
  }
  ASSERT_TRUE(write());
  EXPECT_EQ(h.dir.read("C.PRS"), "new c");
  EXPECT_EQ(h.dir.read("ARCHIVE/MOVED.PRS"), "moved");
}

}  // namespace
}  // namespace platform::file_tests
