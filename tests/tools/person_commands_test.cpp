// person list, person remove and person passwd: what they show and write,
// checked against records built by hand, and what they refuse.
#include "tool_fixture.hpp"

namespace tools_test {
namespace {

class PersonCommands : public ToolTest {
 public:
  // Protection on (master MASTER); JOHN SMITH (JSMITH, SECRET, the default
  // person), ANN LEE (ANN, no password), BOB RAY (BOB, PW).
  void SetUp() override {
    ToolTest::SetUp();
    passwords.answers = {"MASTER"};
    ok({"init", dir.string(), "--people-dir", "PEOPLE\\", "--protection", "on", "--default-person",
        "JSMITH"});
    addPerson("JOHN", "SMITH", "JSMITH", "SECRET");
    addPerson("ANN", "LEE", "ANN", "");
    addPerson("BOB", "RAY", "BOB", "PW");
    people = dir / "PEOPLE";
  }
  void addPerson(const std::string& first, const std::string& second, const std::string& file,
                 const std::string& password) {
    passwords.answers = {password};
    ok({"person", "add", dir.string(), "--first", first, "--second", second, "--file", file});
  }
  std::string personnelRecord(std::size_t n) const {
    return recordText(fileBytes(people / "DIETPRS.PRS"), kRecord68, n);
  }

  fs::path people;
};

TEST_F(PersonCommands, ListShowsRecordNameFileYearAndFlags) {
  const std::size_t promptsBefore = passwords.prompts.size();
  const auto result = ok({"person", "list", dir.string()});
  EXPECT_EQ(result.out,
            "  2  JOHN SMITH                    JSMITH    2024     default, password\n"
            "  3  ANN LEE                       ANN       2024     no password\n"
            "  4  BOB RAY                       BOB       2024     password\n"
            "3 persons, password protection on\n");
  EXPECT_EQ(passwords.prompts.size(), promptsBefore) << "nothing is asked";
  fs::remove(people / "BOB.PRS");
  EXPECT_NE(ok({"person", "list", dir.string()}).out.find("BOB       missing"), std::string::npos);
}

TEST_F(PersonCommands, RemoveArchivesTheFilesAndMovesTheRestUp) {
  writeFile(people / "ANN.JNL", "ann's journal");
  const auto annData = fileBytes(people / "ANN.PRS");
  const std::string bob = personnelRecord(4);
  passwords.answers = {""};
  const auto result = ok({"person", "remove", dir.string(), "ann"});
  EXPECT_NE(result.out.find("removed ANN LEE (person record 3)"), std::string::npos) << result.out;

  EXPECT_EQ(fileBytes(people / "ARCHIVE" / "ANN.PRS"), annData);
  EXPECT_EQ(fileText(people / "ARCHIVE" / "ANN.JNL"), "ann's journal");
  EXPECT_FALSE(fs::exists(people / "ANN.PRS"));
  EXPECT_FALSE(fs::exists(people / "ANN.JNL"));
  EXPECT_EQ(fileBytes(people / "DIETPRS.PRS").size(), 3 * kRecord68);
  EXPECT_EQ(personnelRecord(1), personnelHeader("3", "VERSION 2.3A"));
  EXPECT_EQ(personnelRecord(3), bob);
  EXPECT_EQ(recordText(fileBytes(dir / "NM2-FIG.CNF"), kRecord68, 1).substr(58, 8),
            padded("JSMITH", 8))
      << "another person stays the default";
  EXPECT_EQ(run({"check", dir.string()}).status, tools::kExitOk);
}

TEST_F(PersonCommands, RemovingTheDefaultPersonClearsTheDefault) {
  passwords.answers = {"MASTER"};
  ok({"person", "remove", dir.string(), "2"});
  EXPECT_EQ(recordText(fileBytes(dir / "NM2-FIG.CNF"), kRecord68, 1).substr(58, 8),
            std::string(8, ' '));
  EXPECT_TRUE(fs::exists(people / "ARCHIVE" / "JSMITH.PRS"));
  EXPECT_EQ(personnelRecord(2), personRecord({"ANN", "LEE", storedPasswordOf(""), "ANN"}));
}

TEST_F(PersonCommands, RemoveRefusesAndChangesNothing) {
  const auto personnel = fileBytes(people / "DIETPRS.PRS");
  passwords.answers = {"WRONG"};
  EXPECT_EQ(run({"person", "remove", dir.string(), "BOB"}).status, tools::kExitDataError);
  EXPECT_EQ(run({"person", "remove", dir.string(), "NOBODY"}).status, tools::kExitDataError);

  // An earlier BOB in the archive is never replaced.
  fs::create_directories(people / "ARCHIVE");
  writeFile(people / "ARCHIVE" / "bob.prs", "an earlier BOB");
  passwords.answers = {"PW"};
  const auto taken = run({"person", "remove", dir.string(), "BOB"});
  EXPECT_EQ(taken.status, tools::kExitDataError);
  EXPECT_NE(taken.err.find("PEOPLE\\ARCHIVE\\BOB.PRS exists already"), std::string::npos)
      << taken.err;
  EXPECT_EQ(fileText(people / "ARCHIVE" / "bob.prs"), "an earlier BOB");
  EXPECT_TRUE(fs::exists(people / "BOB.PRS"));
  EXPECT_EQ(fileBytes(people / "DIETPRS.PRS"), personnel);
}

TEST_F(PersonCommands, PasswdAsksThePresentPasswordThenTheNewOneTwice) {
  passwords.answers = {"SECRET", "Fresh1", "Fresh1"};
  ok({"person", "passwd", dir.string(), "JSMITH"});
  EXPECT_EQ(personnelRecord(2).substr(50, 8), storedPasswordOf("FRESH1"));
  EXPECT_EQ(passwords.prompts.back(), "Again, to confirm: ");

  const auto before = fileBytes(people / "DIETPRS.PRS");
  for (const std::vector<std::string>& answers : {std::vector<std::string>{"SECRET", "a", "a"},
                                                  {"FRESH1", "one", "two"},
                                                  {"FRESH1", "NINECHARS", "NINECHARS"}}) {
    passwords.answers = {answers.begin(), answers.end()};
    EXPECT_EQ(run({"person", "passwd", dir.string(), "JSMITH"}).status, tools::kExitDataError)
        << answers[1];
    EXPECT_EQ(fileBytes(people / "DIETPRS.PRS"), before);
  }
  passwords.answers = {"MASTER", "", ""};
  const auto none = ok({"person", "passwd", dir.string(), "3"});
  EXPECT_NE(none.err.find("ANN LEE has no password"), std::string::npos);
}

}  // namespace
}  // namespace tools_test
