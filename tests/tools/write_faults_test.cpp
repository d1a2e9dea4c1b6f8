// nm2-data when a write fails (faults injected at each step of the host
// writer) or a file on the way must not be written: nothing changes, no
// temporary stays, and directories the command made are gone again.
#include <map>

#include "tool_fixture.hpp"

namespace tools_test {
namespace {

using platform::host::WriteStep;

// Every entry of a tree: its kind and, for files, its bytes.
std::map<std::string, std::string> treeOf(const fs::path& root) {
  std::map<std::string, std::string> tree;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const auto status = fs::symlink_status(entry.path());
    const std::string name = entry.path().lexically_relative(root).string();
    if (fs::is_symlink(status)) {
      tree[name] = "link " + fs::read_symlink(entry.path()).string();
    } else if (fs::is_regular_file(status)) {
      tree[name] = "file " + fileText(entry.path());
    } else {
      tree[name] = "dir";
    }
  }
  return tree;
}

constexpr WriteStep kStepsBeforeTheRenames[] = {WriteStep::CreateTemporary, WriteStep::Write,
                                                WriteStep::SyncFile};

class WriteFaultsTest : public ToolTest {};

TEST_F(WriteFaultsTest, ADemoOnAFullDiskLeavesNothingBehind) {
  const auto before = treeOf(root);
  // The demo writes four files: each one's failure, at each step.
  for (const WriteStep step :
       {WriteStep::CreateTemporary, WriteStep::Write, WriteStep::SyncFile, WriteStep::Rename}) {
    for (int file = 1; file <= 4; ++file) {
      SCOPED_TRACE(std::to_string(static_cast<int>(step)) + " of file " + std::to_string(file));
      writeFaults.fail(step, ENOSPC, file);
      const auto result = run({"demo", dir.string()});
      EXPECT_EQ(result.status, tools::kExitDataError);
      EXPECT_NE(result.err.find("No space left on device"), std::string::npos) << result.err;
      EXPECT_EQ(treeOf(root), before);
      writeFaults.clear();
    }
  }
}

TEST_F(WriteFaultsTest, InitThatFailsRemovesTheDirectoriesItMade) {
  const auto before = treeOf(root);
  writeFaults.fail(WriteStep::Rename, EIO, 2);
  const auto result = run({"init", (root / "new" / "inst").string(), "--people-dir", "PEOPLE\\",
                           "--food-dir", "FOOD\\"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_EQ(treeOf(root), before);
}

TEST_F(WriteFaultsTest, AFailedImportLeavesTheDataFileAsItWas) {
  makeSimpleInstallation();
  writeFile(root / "days.csv", "day,fat\n1,5\n");
  const auto before = treeOf(dir);
  for (const int errnoValue : {ENOSPC, EIO, EROFS}) {
    for (const WriteStep step : kStepsBeforeTheRenames) {
      writeFaults.fail(step, errnoValue);
      EXPECT_EQ(run({"import", dir.string(), "JSMITH", (root / "days.csv").string()}).status,
                tools::kExitDataError);
      EXPECT_EQ(treeOf(dir), before);
    }
  }
  writeFaults.fail(WriteStep::SyncDirectory, EIO);
  const auto late = run({"import", dir.string(), "JSMITH", (root / "days.csv").string()});
  EXPECT_EQ(late.status, tools::kExitDataError);
  EXPECT_NE(late.err.find("the files are written, but"), std::string::npos) << late.err;
}

TEST_F(WriteFaultsTest, PersonAddWritesAllOrNothing) {
  makeSimpleInstallation();
  const auto before = treeOf(dir);
  // The data file, the personnel file and (with --default) the configuration.
  for (int file = 1; file <= 3; ++file) {
    writeFaults.fail(WriteStep::Rename, EIO, file);
    passwords.answers = {""};
    EXPECT_EQ(
        run({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN", "--default"}).status,
        tools::kExitDataError);
    EXPECT_EQ(treeOf(dir), before) << file;
  }
}

// A file on the way that may not be written is found before anything is.
class LinkedFileTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    outside = root / "outside";
    fs::create_directories(outside);
    writeFile(outside / "elsewhere.cnf", "someone else's file");
  }
  // NM2-FIG.CNF becomes a link to a copy of itself out of the installation.
  void linkConfigurationOut() {
    fs::copy_file(dir / "NM2-FIG.CNF", outside / "NM2-FIG.CNF");
    fs::remove(dir / "NM2-FIG.CNF");
    fs::create_symlink(outside / "NM2-FIG.CNF", dir / "NM2-FIG.CNF");
  }
  fs::path outside;
};

TEST_F(LinkedFileTest, PersonAddWritesNoDataFile) {
  makeSimpleInstallation();
  linkConfigurationOut();
  const auto before = treeOf(root);
  passwords.prompts.clear();
  passwords.answers = {""};
  const auto result =
      run({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN", "--default"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("symbolic link"), std::string::npos) << result.err;
  EXPECT_EQ(treeOf(root), before);
  EXPECT_TRUE(passwords.prompts.empty()) << "refused before the password is asked for";
}

TEST_F(LinkedFileTest, DemoForceReplacesNothing) {
  ok({"demo", dir.string(), "--year", "2023"});
  linkConfigurationOut();
  const auto before = treeOf(root);
  const auto result = run({"demo", dir.string(), "--force"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_EQ(treeOf(root), before);
}

}  // namespace
}  // namespace tools_test
