// nm2-data against files that are not what they should be: a FIFO where a
// file belongs (refused at once, never waited on), an oversized sparse
// configuration (only its records read), a configuration cut short (no NUL
// in a message), temporaries left by killed writes (listed, and removed by
// check --repair), and a standard output that cannot be written.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <streambuf>

#include "platform/host/temporary_names.hpp"
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

constexpr std::uintmax_t kEightGibibytes = std::uintmax_t{8} << 30;

class FileFaults : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    writeFile(root / "days.csv", "day,fat\n1,5\n");
  }
  void makeFifoInPlaceOf(const fs::path& file) {
    fs::remove(file);
    ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
  }
};

TEST_F(FileFaults, AFifoInPlaceOfAFileIsRefusedAtOnce) {
  for (const fs::path& file :
       {dir / "NM2-FIG.CNF", dir / "PEOPLE" / "DIETPRS.PRS", dir / "PEOPLE" / "JSMITH.PRS"}) {
    SCOPED_TRACE(file.filename().string());
    const std::string saved = fileText(file);
    makeFifoInPlaceOf(file);
    for (const std::vector<std::string>& command :
         {std::vector<std::string>{"check", dir.string()},
          {"export", dir.string(), "JSMITH"},
          {"import", dir.string(), "JSMITH", (root / "days.csv").string()}}) {
      const auto result = run(command);
      EXPECT_EQ(result.status, tools::kExitDataError) << command[0];
      EXPECT_NE((result.out + result.err).find("is not a plain file"), std::string::npos)
          << result.out << result.err;
    }
    fs::remove(file);
    writeFile(file, saved);
  }
}

TEST_F(FileFaults, AnOversizedSparseConfigurationIsReadByItsRecords) {
  fs::resize_file(dir / "NM2-FIG.CNF", kEightGibibytes);
  const auto check = run({"check", dir.string()});
  EXPECT_EQ(check.status, tools::kExitDataError);
  EXPECT_NE(check.out.find("NM2-FIG.CNF: 8589934592 bytes are not a whole number of 68-byte"),
            std::string::npos)
      << check.out;
  EXPECT_EQ(check.out.find("DIETPRS.PRS"), std::string::npos) << "the records themselves are good";
  EXPECT_EQ(ok({"export", dir.string(), "JSMITH"}).status, tools::kExitOk);
}

TEST_F(FileFaults, AConfigurationCutInsideRecordThreeGivesWholeMessages) {
  // Record 4, the people directory, is missing: the programs read blanks,
  // so the personnel file is looked for in the installation's directory.
  const std::string configuration = fileText(dir / "NM2-FIG.CNF");
  writeFile(dir / "NM2-FIG.CNF", configuration.substr(0, 2 * 68 + 10));
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{"check", dir.string()}, {"export", dir.string(), "JSMITH"}}) {
    const auto result = run(command);
    EXPECT_EQ(result.status, tools::kExitDataError);
    const std::string said = result.out + result.err;
    EXPECT_EQ(said.find('\0'), std::string::npos) << command[0];
    EXPECT_NE(said.find("DIETPRS.PRS is missing"), std::string::npos) << said;
  }
}

TEST_F(FileFaults, ANulInAFileIsShownAndNeverEndsAMessage) {
  writeFile(dir / "NM2-FIG.CNF",
            record68({{58, "JSMITH"}}) + record68({{0, "CONFIGURED"}, {25, "VERSION 2.3A"}}) +
                record68({}) + record68({{0, std::string_view("PEO\0PLE\\", 8)}}));
  const auto result = run({"export", dir.string(), "JSMITH"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("PEO\\x00PLE\\DIETPRS.PRS is missing"), std::string::npos)
      << result.err;
}

// A process that has ended, for the process id of a killed writer.
long endedProcess() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  return child;
}

TEST_F(FileFaults, CheckListsTemporariesOfKilledWritesAndRepairRemovesThem) {
  const fs::path killed =
      dir / "PEOPLE" / (".nm2tmp." + std::to_string(endedProcess()) + ".0123456789ab.DIETPRS.PRS");
  const fs::path older = dir / ".NM2-FIG.CNF.tmp-abcdef012345";
  const fs::path underWay =
      dir / (".nm2tmp." + std::to_string(::getpid()) + ".0123456789ab.NM2-FIG.CNF");
  for (const fs::path& file : {killed, older, underWay}) writeFile(file, "part");

  const auto check = ok({"check", dir.string()});
  EXPECT_NE(check.out.find("note: " + killed.string() +
                           ": a temporary file left by an interrupted write of \"DIETPRS.PRS\""),
            std::string::npos)
      << check.out;
  EXPECT_NE(check.out.find(older.string() + ": a temporary file left"), std::string::npos);
  EXPECT_NE(check.out.find("is under way"), std::string::npos);
  EXPECT_TRUE(fs::exists(killed)) << "check alone removes nothing";

  // An interrupted write blocks nobody.
  passwords.answers = {""};
  ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN"});

  const auto repair = ok({"check", dir.string(), "--repair"});
  EXPECT_NE(repair.out.find("removed " + killed.string()), std::string::npos) << repair.out;
  EXPECT_FALSE(fs::exists(killed));
  EXPECT_FALSE(fs::exists(older));
  EXPECT_TRUE(fs::exists(underWay)) << "a write under way is left alone";
}

// A stream whose every write fails, as on a full disk.
class FullDisk : public std::streambuf {
 protected:
  int_type overflow(int_type) override { return traits_type::eof(); }
  std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

TEST_F(FileFaults, AStandardOutputThatCannotBeWrittenIsAnError) {
  FullDisk full;
  std::ostream out(&full);
  std::ostringstream err;
  tools::ToolEnvironment env{out, err, passwords, settings, today};
  EXPECT_EQ(tools::runDataTool({"export", dir.string(), "JSMITH"}, env), tools::kExitDataError);
  EXPECT_NE(err.str().find("nm2-data export: cannot write the standard output"), std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace tools_test
