// The built nm2-data run as a process: a password as one line of the
// standard input, and the exit statuses a script sees.
#include <sys/wait.h>

#include <cstdlib>

#include "tool_fixture.hpp"

namespace tools_test {
namespace {

class ProcessTest : public ToolTest {
 public:
  // Runs nm2-data with `input` on its standard input; returns the exit status.
  int runProcess(const std::string& arguments, const std::string& input) {
    writeFile(root / "stdin", input);
    const std::string command = std::string("'") + NUMOLOG_BIN_DIR + "/nm2-data' " + arguments +
                                " < '" + (root / "stdin").string() + "' > '" +
                                (root / "stdout").string() + "' 2> '" + (root / "stderr").string() +
                                "'";
    const int status = std::system(command.c_str());
    out = fileText(root / "stdout");
    err = fileText(root / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  void SetUp() override {
    ToolTest::SetUp();
    if (!fs::exists(fs::path(NUMOLOG_BIN_DIR) / "nm2-data")) GTEST_SKIP() << "nm2-data not built";
  }

  std::string out, err;
};

TEST_F(ProcessTest, APasswordOnStandardInputIsStoredAndOpensThePerson) {
  const std::string d = "'" + dir.string() + "'";
  ASSERT_EQ(runProcess("init " + d + " --protection on", "Master9\n"), 0) << err;
  EXPECT_EQ(fileText(dir / "NM2-FIG.CNF").substr(68 + 50, 8), storedPasswordOf("MASTER9"));
  EXPECT_EQ(err.find("Master9"), std::string::npos);
  ASSERT_EQ(runProcess("person add " + d + " --first ANN --file ann", "own\r\n"), 0) << err;
  EXPECT_EQ(fileText(dir / "DIETPRS.PRS").substr(68 + 50, 8), storedPasswordOf("OWN"));

  EXPECT_EQ(runProcess("export " + d + " ann", "own\n"), 0) << err;
  EXPECT_EQ(out.rfind("day,cal_need,", 0), 0u) << out;
  EXPECT_EQ(runProcess("export " + d + " ann", "wrong\n"), 1);
  EXPECT_EQ(out, "");
  EXPECT_EQ(runProcess("export " + d + " ann", ""), 1);
  EXPECT_NE(err.find("standard input ended"), std::string::npos) << err;
}

TEST_F(ProcessTest, ExitStatusesForScripts) {
  const std::string d = "'" + dir.string() + "'";
  EXPECT_EQ(runProcess("", ""), 2);
  EXPECT_EQ(runProcess("init " + d + " --password SECRET", ""), 2);
  EXPECT_EQ(err.find("SECRET"), std::string::npos);
  EXPECT_EQ(runProcess("check " + d, ""), 1);
  EXPECT_EQ(runProcess("demo " + d, ""), 0) << err;
  EXPECT_EQ(runProcess("check " + d, ""), 0) << out;
  EXPECT_EQ(runProcess("import --help", ""), 0);
}

TEST_F(ProcessTest, AFullStandardOutputExitsOneWithTheReason) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  const std::string d = "'" + dir.string() + "'";
  ASSERT_EQ(runProcess("demo " + d, ""), 0) << err;
  writeFile(root / "stdin", "\n");  // KIM has no password
  const std::string command = std::string("'") + NUMOLOG_BIN_DIR + "/nm2-data' export " + d +
                              " KIM < '" + (root / "stdin").string() + "' > /dev/full 2> '" +
                              (root / "stderr").string() + "'";
  const int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 1);
  EXPECT_NE(fileText(root / "stderr").find("cannot write the standard output: No space left"),
            std::string::npos)
      << fileText(root / "stderr");
}

}  // namespace
}  // namespace tools_test
