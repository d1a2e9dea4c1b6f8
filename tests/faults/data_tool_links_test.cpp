// nm2-data never writes out of the installation through a symbolic link:
// with the people directory (or a drive's directory) leading elsewhere,
// every command that writes refuses, and the files out there stay as they
// were, byte for byte.
#include <sstream>

#include "tests/faults/fault_fixture.hpp"
#include "tools/data_tool.hpp"
#include "tools/tool_error.hpp"

namespace faults {
namespace {

// Passwords answered in turn: an empty one (protection is off).
class EmptyPasswords : public tools::PasswordReader {
 public:
  tools::SecretText read(std::string_view, bool) override { return {}; }
};

struct ToolRun {
  int status = 0;
  std::string err;
};

ToolRun runTool(const std::vector<std::string>& args, const fs::path& driveC = {}) {
  std::ostringstream out;
  std::ostringstream err;
  EmptyPasswords passwords;
  platform::Settings settings;
  settings.programDirectory = NUMOLOG_BIN_DIR;  // the shipped activity table
  if (!driveC.empty()) settings.drives['C' - 'A'] = driveC;
  tools::ToolEnvironment env{out, err, passwords, settings, tools::CivilDate{1990, 3, 15}};
  return {tools::runDataTool(args, env), err.str()};
}

class DataToolLinks : public testing::Test {
 protected:
  void SetUp() override {
    inst = root.path() / "inst";
    outside = root.path() / "outside";
    fs::create_directories(outside);
    ASSERT_EQ(runTool({"init", inst.string(), "--people-dir", "PEOPLE\\"}).status, 0);
    ASSERT_EQ(
        runTool({"person", "add", inst.string(), "--first", "JOHN", "--file", "JSMITH"}).status, 0);
    root.write("days.csv", "day,fat\n1,5\n");
    root.write("needs.csv", "kind,fat\nmanual,70\n");
    // The people directory moves out and a link takes its place.
    fs::rename(inst / "PEOPLE", outside / "PEOPLE");
    fs::create_directory_symlink(outside / "PEOPLE", inst / "PEOPLE");
  }

  void expectRefusedAndOutsideUnchanged(const std::vector<std::string>& args,
                                        const fs::path& driveC = {}) {
    const Snapshot before = snapshot(outside);
    const ToolRun run = runTool(args, driveC);
    EXPECT_EQ(run.status, tools::kExitDataError) << run.err;
    EXPECT_NE(run.err.find("through a symbolic link"), std::string::npos) << run.err;
    EXPECT_EQ(differences(before, snapshot(outside)), "");
  }

  test_support::TempDir root;
  fs::path inst;
  fs::path outside;
};

TEST_F(DataToolLinks, EveryWritingCommandRefusesAPeopleDirectoryLinkedOutside) {
  const std::string dir = inst.string();
  const std::string days = (root.path() / "days.csv").string();
  const std::string needs = (root.path() / "needs.csv").string();
  const std::vector<std::vector<std::string>> commands{
      {"init", dir, "--people-dir", "PEOPLE\\", "--force"},
      {"person", "add", dir, "--first", "MARY", "--file", "MARY"},
      {"import", dir, "JSMITH", days},
      {"import", dir, "JSMITH", days, "--force"},
      {"requirements", dir, "JSMITH", needs, "--force"},
      {"requirements", "compute", "--sex", "M", "--age", "30", "--height", "180cm", "--weight",
       "80kg", "--activity", "light", "--write", dir, "JSMITH"},
      {"demo", dir, "--force"},
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    expectRefusedAndOutsideUnchanged(command);
  }
}

TEST_F(DataToolLinks, ADriveDirectoryIsARootOfItsOwn) {
  // C: is a directory of the installation's parent; a link inside it that
  // leads out of it is refused like any other.
  const fs::path driveC = root.path() / "drivec";
  fs::create_directories(driveC);
  fs::create_directory_symlink(outside, driveC / "DIET");
  expectRefusedAndOutsideUnchanged(
      {"init", (root.path() / "other").string(), "--people-dir", "C:\\DIET\\"}, driveC);
}

}  // namespace
}  // namespace faults
