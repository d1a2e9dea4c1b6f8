// How files are written: whole under a temporary name and renamed, never
// through a symbolic link out of the installation; and the command line.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

class SafetyTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    outside = root / "outside";
    fs::create_directories(outside);
    fs::create_directories(dir);
  }

  bool outsideIsEmpty() const {
    return fs::directory_iterator(outside) == fs::directory_iterator();
  }

  fs::path outside;
};

TEST_F(SafetyTest, AReplacedFileIsANewFileNotAnOverwrite) {
  makeSimpleInstallation();
  // A hard link keeps the old file: a write in place would change it too.
  fs::create_hard_link(dir / "PEOPLE" / "DIETPRS.PRS", root / "old-personnel");
  const auto before = fileBytes(root / "old-personnel");
  passwords.answers = {""};
  ok({"person", "add", dir.string(), "--first", "ANN", "--file", "ANN"});
  EXPECT_EQ(fileBytes(root / "old-personnel"), before);
  EXPECT_NE(fileBytes(dir / "PEOPLE" / "DIETPRS.PRS"), before);
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos) << entry.path();
  }
}

TEST_F(SafetyTest, AReplacedFileKeepsItsPermissions) {
  makeSimpleInstallation();
  const auto data = dir / "PEOPLE" / "JSMITH.PRS";
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_write);
  writeFile(root / "in.csv", "day,fat\n1,1\n");
  ok({"import", dir.string(), "JSMITH", (root / "in.csv").string()});
  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(SafetyTest, ADataFileWithMoreRecordsThanItsFormatIsNotCutShort) {
  makeSimpleInstallation();
  const auto data = dir / "PEOPLE" / "JSMITH.PRS";
  fs::resize_file(data, std::uintmax_t{373} * 60);
  const auto before = fileBytes(data);
  writeFile(root / "in.csv", "day,fat\n1,1\n");
  const auto result = run({"import", dir.string(), "JSMITH", (root / "in.csv").string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("PEOPLE\\JSMITH.PRS: it has more than 372 records"), std::string::npos)
      << result.err;
  EXPECT_EQ(fileBytes(data), before);
  // Reading it stays possible, as the reports read it.
  ok({"export", dir.string(), "JSMITH"});
}

TEST_F(SafetyTest, ADirectoryLinkOutOfTheInstallationIsRefused) {
  fs::create_directory_symlink(outside, dir / "PEOPLE");
  const auto result = run({"init", dir.string(), "--people-dir", "PEOPLE\\"});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_NE(result.err.find("symbolic link"), std::string::npos) << result.err;
  EXPECT_TRUE(outsideIsEmpty());
  EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));

  const auto demo = run({"demo", dir.string()});
  EXPECT_EQ(demo.status, tools::kExitDataError);
  EXPECT_TRUE(outsideIsEmpty());
}

TEST_F(SafetyTest, AFileLinkIsNeverWrittenThroughEvenWithForce) {
  writeFile(outside / "target", "precious");
  fs::create_symlink(outside / "target", dir / "NM2-FIG.CNF");
  for (const bool force : {false, true}) {
    std::vector<std::string> args{"init", dir.string()};
    if (force) args.push_back("--force");
    const auto result = run(args);
    EXPECT_EQ(result.status, tools::kExitDataError);
    EXPECT_NE(result.err.find("symbolic link"), std::string::npos) << result.err;
  }
  EXPECT_EQ(fileText(outside / "target"), "precious");
  EXPECT_TRUE(fs::is_symlink(dir / "NM2-FIG.CNF"));
}

TEST_F(SafetyTest, ADataFileLinkedOutsideIsNotImportedInto) {
  makeSimpleInstallation();
  const auto data = dir / "PEOPLE" / "JSMITH.PRS";
  fs::rename(data, outside / "JSMITH.PRS");
  fs::create_symlink(outside / "JSMITH.PRS", data);
  const auto before = fileBytes(outside / "JSMITH.PRS");
  writeFile(root / "in.csv", "day,fat\n1,1\n");
  const auto result = run({"import", dir.string(), "JSMITH", (root / "in.csv").string()});
  EXPECT_EQ(result.status, tools::kExitDataError);
  EXPECT_EQ(fileBytes(outside / "JSMITH.PRS"), before);

  passwords.answers = {""};
  EXPECT_EQ(run({"person", "add", dir.string(), "--first", "X", "--file", "JSMITH2"}).status,
            tools::kExitOk);
  fs::create_symlink(outside / "elsewhere", dir / "PEOPLE" / "LINKED.PRS");
  passwords.answers = {""};
  EXPECT_EQ(
      run({"person", "add", dir.string(), "--first", "Y", "--file", "LINKED", "--force"}).status,
      tools::kExitDataError);
  EXPECT_FALSE(fs::exists(outside / "elsewhere"));
}

TEST_F(SafetyTest, ALinkInsideTheInstallationIsFollowed) {
  fs::create_directories(dir / "REAL");
  fs::create_directory_symlink(dir / "REAL", dir / "PEOPLE");
  ok({"init", dir.string(), "--people-dir", "PEOPLE\\"});
  EXPECT_TRUE(fs::exists(dir / "REAL" / "DIETPRS.PRS"));
}

TEST_F(SafetyTest, PasswordsAreNeverTakenFromTheCommandLine) {
  for (const std::string option : {"--password", "--master-password", "--password=SECRET"}) {
    const auto result = run({"init", dir.string(), "--protection", "on", option, "SECRET"});
    EXPECT_EQ(result.status, tools::kExitUsage) << option;
    EXPECT_NE(result.err.find("never taken from the command line"), std::string::npos);
    EXPECT_EQ(result.err.find("SECRET"), std::string::npos) << "not repeated";
  }
  EXPECT_FALSE(fs::exists(dir / "NM2-FIG.CNF"));
  const auto stray = run({"export", dir.string(), "ANN", "SECRET"});
  EXPECT_EQ(stray.status, tools::kExitUsage);
  EXPECT_EQ(stray.err.find("SECRET"), std::string::npos) << "a stray argument is not repeated";
}

TEST_F(SafetyTest, UsageErrorsAndHelp) {
  EXPECT_EQ(run({}).status, tools::kExitUsage);
  EXPECT_EQ(run({"frobnicate"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"person", "remove", dir.string()}).status, tools::kExitUsage);
  EXPECT_EQ(run({"person", "rename", dir.string()}).status, tools::kExitUsage);
  EXPECT_EQ(run({"person", "passwd", dir.string(), "ANN", "SECRET"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"init"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"init", dir.string(), "--colour", "red"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"init", dir.string(), "--people-dir"}).status, tools::kExitUsage);
  EXPECT_EQ(run({"check", dir.string(), "extra"}).status, tools::kExitUsage);

  const auto overview = ok({"--help"});
  for (const char* command : {"init", "person add", "person list", "person remove", "person passwd",
                              "import", "requirements", "export", "check", "demo", "graph"}) {
    EXPECT_NE(overview.out.find(std::string("  ") + command), std::string::npos) << command;
  }
  for (const std::vector<std::string>& help : {std::vector<std::string>{"init", "--help"},
                                               {"person", "add", "--help"},
                                               {"person", "list", "--help"},
                                               {"person", "remove", "--help"},
                                               {"person", "passwd", "--help"},
                                               {"requirements", "--help"},
                                               {"export", "--help"},
                                               {"check", "--help"},
                                               {"demo", "--help"}}) {
    const auto result = ok(help);
    EXPECT_EQ(result.out.rfind("usage: nm2-data " + help[0], 0), 0u) << result.out;
  }
  const auto import = ok({"import", "--help"});
  for (const char* column :
       {"date",       "day",     "cal_need",  "cal_used",  "weight",      "cal_eaten", "protein",
        "fat",        "sat_fat", "mono_fat",  "poly_fat",  "cholesterol", "carbs",     "calcium",
        "phosphorus", "iron",    "potassium", "sodium",    "vit_a",       "vit_b1",    "vit_b2",
        "vit_b3",     "vit_c",   "fiber",     "magnesium", "vit_d"}) {
    EXPECT_NE(import.out.find(std::string("\n  ") + column + " "), std::string::npos) << column;
  }
}

}  // namespace
}  // namespace tools_test
