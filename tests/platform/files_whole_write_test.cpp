// Writing files whole through the Pc: a new file or a replaced one, never
// in place, never through a link, with the old permissions, and several
// files all or nothing.
#include <array>

#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

using WriteFileTest = WriteTest;

TEST_F(WriteFileTest, WritesANewFileAndReplacesAnOldOneWithANewFile) {
  h.dir.makeDirectory("DIET");
  ASSERT_TRUE(h.pc.writeFile("DIET\\MARY.PRS", bytesOf("first")));
  EXPECT_EQ(h.dir.read("DIET/MARY.PRS"), "first");

  // A hard link keeps the old file: a write in place would change it too.
  fs::create_hard_link(h.dir.path() / "DIET/MARY.PRS", h.dir.path() / "OLD");
  ASSERT_TRUE(h.pc.writeFile("diet\\mary.prs", bytesOf("second, longer")));
  EXPECT_EQ(h.dir.read("DIET/MARY.PRS"), "second, longer");
  EXPECT_EQ(h.dir.read("OLD"), "first");
  EXPECT_FALSE(h.dir.exists("DIET/mary.prs")) << "the existing name is written, in any case";
  EXPECT_TRUE(takeErrors().empty());
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

TEST_F(WriteFileTest, AReplacedFileKeepsItsPermissions) {
  const fs::path file = h.dir.write("MARY.PRS", "old");
  fs::permissions(file, fs::perms(0640));
  ASSERT_TRUE(h.pc.writeFile("MARY.PRS", bytesOf("new")));
  EXPECT_EQ(permissionsOf(file), fs::perms(0640));
}

TEST_F(WriteFileTest, ASymbolicLinkIsNeverWrittenThrough) {
  const test_support::TempDir outside;
  const fs::path precious = outside.write("PRECIOUS", "keep");
  fs::create_symlink(precious, h.dir.path() / "MARY.PRS");
  EXPECT_FALSE(h.pc.writeFile("MARY.PRS", bytesOf("new")));
  EXPECT_EQ(takeErrors(), std::vector<int>{75});
  EXPECT_EQ(outside.read("PRECIOUS"), "keep");
  EXPECT_TRUE(fs::is_symlink(h.dir.path() / "MARY.PRS"));
}

TEST_F(WriteFileTest, RefusedNames) {
  h.dir.write("TAKEN.PRS", "old");
  h.dir.makeDirectory("DIET");
  EXPECT_FALSE(h.pc.writeFile("taken.prs", bytesOf("new"), Existing::Refuse));
  EXPECT_EQ(takeErrors(), std::vector<int>{58});
  EXPECT_EQ(h.dir.read("TAKEN.PRS"), "old");
  struct Case {
    const char* path;
    int code;
  };
  for (const Case& c : {Case{"NODIR\\MARY.PRS", 76}, Case{"DIET", 75}, Case{"DIET\\*.PRS", 64}}) {
    SCOPED_TRACE(c.path);
    EXPECT_FALSE(h.pc.writeFile(c.path, bytesOf("new")));
    EXPECT_EQ(takeErrors(), std::vector<int>{c.code});
  }
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

TEST_F(WriteFileTest, RetryWritesAgainAfterTheTrapAnswered) {
  h.backend.failWrite(host::WriteStep::SyncFile, ENOSPC);
  h.pc.onError([this](int code) {
    errors.push_back(code);
    return ErrorAction::Retry;  // room was made on the disk
  });
  ASSERT_TRUE(h.pc.writeFile("MARY.PRS", bytesOf("new")));
  EXPECT_EQ(takeErrors(), std::vector<int>{61});
  EXPECT_EQ(h.dir.read("MARY.PRS"), "new");
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

TEST_F(WriteFileTest, SeveralFilesAllOrNothing) {
  h.dir.write("PEOPLE/DIETPRS.PRS", "old personnel");
  h.dir.write("PEOPLE/JANE.PRS", "jane's days");
  h.dir.makeDirectory("PEOPLE/ARCHIVE");
  const std::array<FileWrite, 2> writes{FileWrite{"PEOPLE\\DIETPRS.PRS", bytesOf("new personnel")},
                                        FileWrite{"NM2-FIG.CNF", bytesOf("new configuration")}};
  const std::array<FileMove, 1> moves{FileMove{"PEOPLE\\JANE.PRS", "PEOPLE\\ARCHIVE"}};
  ASSERT_TRUE(h.pc.writeFiles(writes, moves));
  EXPECT_EQ(h.dir.read("PEOPLE/DIETPRS.PRS"), "new personnel");
  EXPECT_EQ(h.dir.read("NM2-FIG.CNF"), "new configuration");
  EXPECT_EQ(h.dir.read("PEOPLE/ARCHIVE/JANE.PRS"), "jane's days");
  EXPECT_FALSE(h.dir.exists("PEOPLE/JANE.PRS"));

  // One name that cannot be written, and nothing is.
  h.dir.write("PEOPLE/JOHN.PRS", "john's days");
  const std::array<FileWrite, 2> refused{FileWrite{"PEOPLE\\DIETPRS.PRS", bytesOf("newer")},
                                         FileWrite{"NODIR\\X.PRS", bytesOf("x")}};
  const std::array<FileMove, 1> johnMove{FileMove{"PEOPLE\\JOHN.PRS", "PEOPLE\\ARCHIVE\\"}};
  EXPECT_FALSE(h.pc.writeFiles(refused, johnMove));
  EXPECT_EQ(takeErrors(), std::vector<int>{76});
  EXPECT_EQ(h.dir.read("PEOPLE/DIETPRS.PRS"), "new personnel");
  EXPECT_EQ(h.dir.read("PEOPLE/JOHN.PRS"), "john's days");
  EXPECT_TRUE(temporariesIn(h.dir.path()).empty());
}

}  // namespace
}  // namespace platform::file_tests
