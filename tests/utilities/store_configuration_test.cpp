// Item 5: the configuration copied to another drive or directory, one
// there replaced only when the person says so, and a drive that is not
// there refused where it is typed.
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

// Drive B: is a directory of its own, as a second floppy disk drive.
struct StoreRun : UtilitiesRun {
  StoreRun() {
    installStandard();
    settings([this](platform::Settings& s) { s.drives['B' - 'A'] = driveB.path(); });
  }
  test_support::TempDir driveB;
};

TEST(StoreConfiguration, CopiesTheFileToTheDriveNamed) {
  StoreRun run;
  ASSERT_EQ(run.run({"5", "b:\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.driveB.read("NM2-FIG.CNF"), run.read(kConfigFile));
  EXPECT_EQ(run.status(), "The configuration is stored on B:");
}

TEST(StoreConfiguration, IntoADirectoryOfTheDrive) {
  StoreRun run;
  run.driveB.makeDirectory("DIET");
  ASSERT_EQ(run.run({"5", "B:\\diet\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.driveB.read("DIET/NM2-FIG.CNF"), run.read(kConfigFile));
}

TEST(StoreConfiguration, ReplacesACopyThereOnlyWhenAsked) {
  StoreRun run;
  run.driveB.write("NM2-FIG.CNF", "old");
  ASSERT_EQ(run.run({"5", "B:\r", "n"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.driveB.read("NM2-FIG.CNF"), "old");
  run.keys().type("5B:\ry");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.driveB.read("NM2-FIG.CNF"), run.read(kConfigFile));
}

TEST(StoreConfiguration, ADirectoryThatIsNotThereIsAskedForAgain) {
  StoreRun run;
  ASSERT_EQ(run.run({"5", "B:\\NONE\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "There is no B:\\NONE\\: put the disk in, or name another");
  EXPECT_FALSE(run.driveB.exists("NONE"));
}

}  // namespace
}  // namespace cnf_test
