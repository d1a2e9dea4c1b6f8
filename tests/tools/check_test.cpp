// check: a good installation passes; each fault the programs would refuse
// is reported and makes the exit status 1.
#include <functional>

#include "tool_fixture.hpp"

namespace tools_test {
namespace {

class CheckTest : public ToolTest {
 public:
  void SetUp() override {
    ToolTest::SetUp();
    makeSimpleInstallation();
    people = dir / "PEOPLE";
  }

  void makeSimpleInstallationAgain() {
    fs::remove_all(dir);
    passwords.answers.clear();
    makeSimpleInstallation();
  }

  // Overwrites bytes of a file at an offset.
  void patch(const fs::path& path, std::size_t offset, std::string_view bytes) {
    auto content = fileText(path);
    content.replace(offset, bytes.size(), bytes);
    writeFile(path, content);
  }

  void addPersonRecord(const test_support::Person& person, const std::string& count) {
    writeFile(people / "DIETPRS.PRS", fileText(people / "DIETPRS.PRS") + personRecord(person));
    patch(people / "DIETPRS.PRS", 0, padded(count, 25));
  }

  fs::path people;
};

TEST_F(CheckTest, AGoodInstallationPasses) {
  const auto result = ok({"check", dir.string()});
  EXPECT_NE(result.out.find("ok: 1 person"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find("note: NM2-FIG.CNF: no default person"), std::string::npos);
}

TEST_F(CheckTest, ReportsWhatTheProgramsWouldRefuse) {
  struct Case {
    std::string name;
    std::function<void(CheckTest&)> breakIt;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"no configuration", [](CheckTest& t) { fs::remove(t.dir / "NM2-FIG.CNF"); },
       "NM2-FIG.CNF is missing"},
      {"configuration version",
       [](CheckTest& t) { t.patch(t.dir / "NM2-FIG.CNF", kRecord68 + 25, "VERSION 1.0"); },
       "NM2-FIG.CNF: version \"VERSION 1.0A\" does not begin with \"VERSION 2.\""},
      {"not configured",
       [](CheckTest& t) { t.patch(t.dir / "NM2-FIG.CNF", kRecord68, "NOW NOT CONFIGURED"); },
       "NM2-FIG.CNF: the status says NOT CONFIGURED"},
      {"configuration cut short",
       [](CheckTest& t) { fs::resize_file(t.dir / "NM2-FIG.CNF", 3 * kRecord68); },
       "NM2-FIG.CNF: 3 records where the programs read 4"},
      {"people directory without \\",
       [](CheckTest& t) { t.patch(t.dir / "NM2-FIG.CNF", 3 * kRecord68, "PEOPLE "); },
       "does not end in \\"},
      {"people directory missing", [](CheckTest& t) { fs::remove_all(t.people); },
       "PEOPLE\\DIETPRS.PRS: the directory is missing"},
      {"personnel file missing", [](CheckTest& t) { fs::remove(t.people / "DIETPRS.PRS"); },
       "PEOPLE\\DIETPRS.PRS is missing"},
      {"personnel version",
       [](CheckTest& t) { t.patch(t.people / "DIETPRS.PRS", 25, "VERSION 3.0"); },
       "PEOPLE\\DIETPRS.PRS: version \"VERSION 3.0A\""},
      {"count not a number", [](CheckTest& t) { t.patch(t.people / "DIETPRS.PRS", 0, "two"); },
       "the record count \"two\" is not a number"},
      {"count below 1", [](CheckTest& t) { t.patch(t.people / "DIETPRS.PRS", 0, "0"); },
       "the record count 0 is below 1"},
      {"count above 101", [](CheckTest& t) { t.patch(t.people / "DIETPRS.PRS", 0, "102"); },
       "the record count 102 is above 101"},
      {"count beyond the file", [](CheckTest& t) { t.patch(t.people / "DIETPRS.PRS", 0, "3"); },
       "the record count 3 goes beyond the 2 records of the file"},
      {"personnel size",
       [](CheckTest& t) {
         writeFile(t.people / "DIETPRS.PRS", fileText(t.people / "DIETPRS.PRS") + "x");
       },
       "PEOPLE\\DIETPRS.PRS: 137 bytes are not a whole number of 68-byte records"},
      {"no name",
       [](CheckTest& t) {
         t.addPersonRecord({.storedPassword = storedPasswordOf(""), .dataFile = "ANON"}, "3");
       },
       "PEOPLE\\DIETPRS.PRS record 3: the person has no name"},
      {"control characters in a name",
       [](CheckTest& t) {
         t.addPersonRecord(
             {.name2 = "A\x07", .storedPassword = storedPasswordOf(""), .dataFile = "BEL"}, "3");
       },
       "record 3: the name holds control characters"},
      {"data file name with a path",
       [](CheckTest& t) {
         t.addPersonRecord(
             {.name2 = "X", .storedPassword = storedPasswordOf(""), .dataFile = "..\\EVIL"}, "3");
       },
       "record 3: the data file name \"..\\EVIL\" is not a plain DOS base name"},
      {"data file missing", [](CheckTest& t) { fs::remove(t.people / "JSMITH.PRS"); },
       "PEOPLE\\JSMITH.PRS is missing"},
      {"data file version",
       [](CheckTest& t) { t.patch(t.people / "JSMITH.PRS", 371 * kDataRecord, "VERSIONE"); },
       "PEOPLE\\JSMITH.PRS: version \"VERSIONE2.3A\""},
      {"data file without its version record",
       [](CheckTest& t) { fs::resize_file(t.people / "JSMITH.PRS", 366 * kDataRecord); },
       "PEOPLE\\JSMITH.PRS: 366 records: the version record 372 is missing"},
      {"data file with a record too many",
       [](CheckTest& t) { fs::resize_file(t.people / "JSMITH.PRS", 373 * kDataRecord); },
       "PEOPLE\\JSMITH.PRS: more than 372 records; the sections refuse it"},
      {"data file size",
       [](CheckTest& t) { fs::resize_file(t.people / "JSMITH.PRS", 372 * kDataRecord - 1); },
       "PEOPLE\\JSMITH.PRS: 22319 bytes are not a whole number of 60-byte records"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    makeSimpleInstallationAgain();
    c.breakIt(*this);
    const auto result = run({"check", dir.string()});
    EXPECT_EQ(result.status, tools::kExitDataError) << result.out;
    EXPECT_NE(result.out.find("error: "), std::string::npos) << result.out;
    EXPECT_NE(result.out.find(c.expected), std::string::npos) << result.out;
  }
}

TEST_F(CheckTest, NotesDoNotFailTheCheck) {
  patch(dir / "NM2-FIG.CNF", 58, "jsmith  ");  // the default person differs in case
  addPersonRecord({.name2 = "TWIN", .storedPassword = storedPasswordOf(""), .dataFile = "JSMITH"},
                  "3");
  const auto result = ok({"check", dir.string()});
  EXPECT_NE(result.out.find("note: NM2-FIG.CNF: the default person \"jsmith\" is nobody's"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("record 3: the data file JSMITH is also person record 2's"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace tools_test
