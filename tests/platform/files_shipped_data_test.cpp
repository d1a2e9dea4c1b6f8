// The data that comes with NUMOLOG, read through the Pc: share/numolog
// beside the programs' directory, and nothing outside it.
#include "tests/platform/file_writes_fixture.hpp"

namespace platform::file_tests {
namespace {

// A Pc whose programs are in INSTALL/bin, its shipped data in
// INSTALL/share/numolog.
struct ShippedRun {
  ShippedRun() {
    install.write("share/numolog/foods/FOOD01.FDT", "foods");
    install.write("share/numolog/foods/README.md", "about the foods");
    install.write("share/SECRET", "outside");
    install.makeDirectory("bin");
    pc.onError([this](int code) {
      errors.push_back(code);
      return ErrorAction::Next;
    });
  }
  test_support::TempDir current;
  test_support::TempDir install;
  headless::HeadlessBackend backend;
  Pc pc{backend, headless::settingsFor(current.path(), install.path() / "bin")};
  std::vector<int> errors;
};

TEST(ShippedData, ReadsTheFilesBesideThePrograms) {
  ShippedRun run;
  const std::optional<FileBytes> read = run.pc.readShippedFile("foods/FOOD01.FDT", 100);
  ASSERT_TRUE(read);
  EXPECT_EQ(textOf(read->bytes), "foods");
  EXPECT_EQ(run.pc.shippedFiles("foods"), (std::vector<std::string>{"FOOD01.FDT", "README.md"}));
  EXPECT_TRUE(run.pc.shippedFiles("none").empty());
}

TEST(ShippedData, NothingOutsideItAndNothingMissingIsRead) {
  ShippedRun run;
  EXPECT_FALSE(run.pc.readShippedFile("../SECRET", 100));
  EXPECT_FALSE(run.pc.readShippedFile((run.install.path() / "share" / "SECRET").string(), 100));
  EXPECT_FALSE(run.pc.readShippedFile("foods/FOOD02.FDT", 100));
  EXPECT_EQ(run.errors, (std::vector<int>{64, 64, 53}));
  EXPECT_TRUE(run.pc.shippedFiles("..").empty());
}

TEST(ShippedData, APcWithoutAProgramDirectoryHasNone) {
  test_support::TempDir current;
  headless::HeadlessBackend backend;
  Pc pc(backend, headless::settingsFor(current.path()));
  std::vector<int> errors;
  pc.onError([&errors](int code) {
    errors.push_back(code);
    return ErrorAction::Next;
  });
  EXPECT_FALSE(pc.readShippedFile("foods/FOOD01.FDT", 100));
  EXPECT_EQ(errors, std::vector<int>{53});
  EXPECT_TRUE(pc.shippedFiles("foods").empty());
}

}  // namespace
}  // namespace platform::file_tests
