// NAME, KILL, MKDIR, RMDIR, copying and moving files, the plain files of a
// pattern, and whether a file exists, through the Pc.
#include <sys/stat.h>

#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

using FileOperations = WriteTest;

TEST_F(FileOperations, RenameGivesANewNameAndNeverReplaces) {
  h.dir.write("DIET/JANE.PRS", "jane");
  h.dir.write("DIET/JOHN.PRS", "john");
  ASSERT_TRUE(h.pc.renameFile("DIET\\jane.prs", "DIET\\JANET.PRS"));
  EXPECT_EQ(h.dir.read("DIET/JANET.PRS"), "jane");
  EXPECT_FALSE(h.dir.exists("DIET/JANE.PRS"));

  EXPECT_FALSE(h.pc.renameFile("DIET\\JANET.PRS", "DIET\\john.prs"));
  EXPECT_EQ(takeErrors(), std::vector<int>{58});
  EXPECT_EQ(h.dir.read("DIET/JOHN.PRS"), "john");
  EXPECT_FALSE(h.pc.renameFile("DIET\\MISSING.PRS", "DIET\\OTHER.PRS"));
  EXPECT_EQ(takeErrors(), std::vector<int>{53});
  EXPECT_FALSE(h.pc.renameFile("DIET\\JANET.PRS", "NODIR\\JANET.PRS"));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
}

TEST_F(FileOperations, RenameOntoAnotherFileSystemIsRenameAcrossDisks) {
  const fs::path other = "/dev/shm";
  struct stat here {};
  struct stat there {};
  if (::stat(h.dir.path().c_str(), &here) != 0 || ::stat(other.c_str(), &there) != 0 ||
      here.st_dev == there.st_dev) {
    GTEST_SKIP() << "no second file system";
  }
  const fs::path drive = other / ("numolog-" + h.dir.path().filename().string());
  fs::create_directory(drive);
  h.dir.write("JANE.PRS", "jane");
  // A Pc whose drive D: lies on the other file system.
  Settings settings = headless::settingsFor(h.dir.path());
  settings.drives['D' - 'A'] = drive;
  headless::HeadlessBackend backend;
  Pc pc(backend, settings);
  std::vector<int> codes;
  pc.onError([&codes](int code) {
    codes.push_back(code);
    return ErrorAction::Next;
  });
  EXPECT_FALSE(pc.renameFile("JANE.PRS", "D:\\JANE.PRS"));
  EXPECT_EQ(codes, std::vector<int>{74});
  EXPECT_EQ(h.dir.read("JANE.PRS"), "jane");
  fs::remove_all(drive);
}

TEST_F(FileOperations, RemoveAndMakeDirectory) {
  h.dir.write("OLD.FOD", "old");
  h.dir.makeDirectory("FOOD");
  ASSERT_TRUE(h.pc.removeFile("old.fod"));
  EXPECT_FALSE(h.dir.exists("OLD.FOD"));
  EXPECT_FALSE(h.pc.removeFile("OLD.FOD"));
  EXPECT_EQ(takeErrors(), std::vector<int>{53});
  EXPECT_FALSE(h.pc.removeFile("FOOD"));
  EXPECT_EQ(takeErrors(), std::vector<int>{75});

  ASSERT_TRUE(h.pc.makeDirectory("FOOD\\ARCHIVE"));
  EXPECT_TRUE(h.pc.directoryExists("food\\archive\\"));
  EXPECT_FALSE(h.pc.makeDirectory("FOOD\\ARCHIVE"));
  EXPECT_EQ(takeErrors(), std::vector<int>{75});
  EXPECT_FALSE(h.pc.makeDirectory("NODIR\\ARCHIVE"));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
}

TEST_F(FileOperations, RemoveDirectoryTakesOnlyAnEmptyDirectory) {
  h.dir.write("FOOD/FOOD01.FDT", "foods");
  h.dir.makeDirectory("EMPTY");
  ASSERT_TRUE(h.pc.removeDirectory("empty"));
  EXPECT_FALSE(h.dir.exists("EMPTY"));
  EXPECT_FALSE(h.pc.removeDirectory("FOOD"));
  EXPECT_EQ(takeErrors(), std::vector<int>{75});
  EXPECT_EQ(h.dir.read("FOOD/FOOD01.FDT"), "foods");
  EXPECT_FALSE(h.pc.removeDirectory("FOOD\\FOOD01.FDT"));
  EXPECT_EQ(takeErrors(), std::vector<int>{75});
  EXPECT_FALSE(h.pc.removeDirectory("NODIR"));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
}

TEST_F(FileOperations, CopyToAPathOrIntoADirectoryOfAnotherDrive) {
  const test_support::TempDir driveA;
  Settings settings = headless::settingsFor(h.dir.path());
  settings.drives[0] = driveA.path();
  headless::HeadlessBackend backend;
  Pc pc(backend, settings);
  h.dir.write("NM2-FIG.CNF", "configuration");
  ASSERT_TRUE(pc.copyFile("NM2-FIG.CNF", "A:\\"));
  EXPECT_EQ(driveA.read("NM2-FIG.CNF"), "configuration");
  h.dir.write("NM2-FIG.CNF", "changed");
  ASSERT_TRUE(pc.copyFile("NM2-FIG.CNF", "A:\\"));
  EXPECT_EQ(driveA.read("NM2-FIG.CNF"), "changed");
  ASSERT_TRUE(pc.copyFile("NM2-FIG.CNF", "A:\\SAVED.CNF"));
  EXPECT_EQ(driveA.read("SAVED.CNF"), "changed");
  EXPECT_EQ(h.dir.read("NM2-FIG.CNF"), "changed");

  EXPECT_FALSE(h.pc.copyFile("MISSING.CNF", "COPY.CNF"));
  EXPECT_EQ(takeErrors(), std::vector<int>{53});
  EXPECT_TRUE(temporariesIn(driveA.path()).empty());
}

TEST_F(FileOperations, MoveIntoADirectoryUnderItsOwnName) {
  h.dir.write("PEOPLE/JANE.PRS", "jane");
  h.dir.write("PEOPLE/ARCHIVE/JOHN.PRS", "archived john");
  h.dir.write("PEOPLE/JOHN.PRS", "john");
  ASSERT_TRUE(h.pc.moveFile("PEOPLE\\JANE.PRS", "PEOPLE\\ARCHIVE\\"));
  EXPECT_EQ(h.dir.read("PEOPLE/ARCHIVE/JANE.PRS"), "jane");
  EXPECT_FALSE(h.dir.exists("PEOPLE/JANE.PRS"));

  EXPECT_FALSE(h.pc.moveFile("PEOPLE\\JOHN.PRS", "PEOPLE\\ARCHIVE"));
  EXPECT_EQ(takeErrors(), std::vector<int>{58});
  EXPECT_EQ(h.dir.read("PEOPLE/ARCHIVE/JOHN.PRS"), "archived john");
  EXPECT_FALSE(h.pc.moveFile("PEOPLE\\JOHN.PRS", "PEOPLE\\NOWHERE\\"));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
  EXPECT_EQ(h.dir.read("PEOPLE/JOHN.PRS"), "john");
}

TEST_F(FileOperations, ListFilesGivesThePlainFilesOfAPattern) {
  h.dir.write("FOOD/DAIRY.FOD", "d");
  h.dir.write("FOOD/baked.fod", "b");
  h.dir.write("FOOD/NOTES.TXT", "n");
  h.dir.write("FOOD/.nm2tmp.1.0123456789ab.MEAT.FOD", "t");
  h.dir.write("FOOD/long name.fod", "l");
  h.dir.makeDirectory("FOOD/OLD.FOD");
  const auto names = h.pc.listFiles("FOOD\\*.FOD");
  ASSERT_TRUE(names);
  EXPECT_EQ(*names, (std::vector<std::string>{"BAKED.FOD", "DAIRY.FOD"}));
  const auto all = h.pc.listFiles("food\\");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->size(), 3u);
  const auto none = h.pc.listFiles("FOOD\\*.XYZ");
  ASSERT_TRUE(none);
  EXPECT_TRUE(none->empty());
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_FALSE(h.pc.listFiles("NOFOOD\\*.FOD"));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
}

TEST_F(FileOperations, ExistsAsksWithoutAnError) {
  h.dir.write("DIET/MARY.PRS", "m");
  EXPECT_TRUE(h.pc.fileExists("diet\\mary.prs"));
  EXPECT_FALSE(h.pc.fileExists("DIET"));
  EXPECT_TRUE(h.pc.directoryExists("DIET"));
  EXPECT_FALSE(h.pc.directoryExists("DIET\\MARY.PRS"));
  EXPECT_FALSE(h.pc.fileExists("NODIR\\MARY.PRS"));
  EXPECT_FALSE(h.pc.fileExists("*.PRS"));
  EXPECT_TRUE(takeErrors().empty());
}

}  // namespace
}  // namespace platform::file_tests
