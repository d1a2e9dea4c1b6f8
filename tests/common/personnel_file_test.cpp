// The personnel file: the list of persons, the search for the default
// person, and a personnel file that is missing or of another version.
#include "personnel_fixture.hpp"

namespace common::module_test {
namespace {

using platform::headless::Outcome;

// A person record for the search cases: its name and its data file field.
Person named(std::string name1, std::string dataFile) {
  return {std::move(name1), "Doe", std::string(test_support::kStoredSecret), std::move(dataFile)};
}

struct SearchCase {
  const char* name;
  std::string countText;
  std::vector<Person> persons;
  int personRecord;   // 0: nobody
  std::string name1;  // as the program shows it
  friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

class DefaultPersonSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(DefaultPersonSearch, TakesThePersonWhoseDataFileIsTheDefault) {
  const SearchCase& c = GetParam();
  PersonnelRun r;
  r.install({.defaultPerson = "JOHN    "});
  r.writePersonnel(personnelBytes(c.countText, "VERSION 2.3A", c.persons));
  r.personnel.personName1 = std::string(kNoOneSelected);
  bool taken = false;
  ASSERT_TRUE(r.returns([&] { taken = r.personnel.searchDefaultPerson(); }));
  EXPECT_EQ(taken, c.personRecord != 0);
  EXPECT_EQ(r.personnel.personRecord, c.personRecord);
  EXPECT_EQ(r.personnel.personName1, c.name1);
  EXPECT_EQ(r.row(24), "Searching for default individual to work");
}

std::vector<Person> manyPersons(int count, int johnAt) {
  std::vector<Person> persons;
  for (int record = 2; record < count + 2; ++record) {
    persons.push_back(named("P" + std::to_string(record), record == johnAt ? "JOHN" : "OTHER"));
  }
  return persons;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DefaultPersonSearch,
    ::testing::Values(
        SearchCase{"OneMatch", "3", {named("Mary", "MARY"), named("John", "JOHN")}, 3, "John"},
        SearchCase{"TheLastDuplicateWins",
                   "4",
                   {named("First", "JOHN"), named("Second", "JOHN"), named("Mary", "MARY")},
                   3,
                   "Second"},
        SearchCase{"CaseOfTheLettersCounts", "2", {named("John", "john")}, 0, "NO ONE SELECTED"},
        SearchCase{"BlanksCount", "2", {named("John", " JOHN")}, 0, "NO ONE SELECTED"},
        SearchCase{"CountWithLeadingBlanks", "   2", {named("John", "JOHN")}, 2, "John"},
        SearchCase{"HeaderOnly", "1", {named("John", "JOHN")}, 0, "NO ONE SELECTED"},
        SearchCase{"CountNotANumber", "ABC", {named("John", "JOHN")}, 0, "NO ONE SELECTED"},
        SearchCase{"CountZero", "0", {named("John", "JOHN")}, 0, "NO ONE SELECTED"},
        SearchCase{"CountNegative", "-2", {named("John", "JOHN")}, 0, "NO ONE SELECTED"},
        SearchCase{"CountPastTheEndOfTheFile", "9", {named("John", "JOHN")}, 2, "John"},
        SearchCase{"CountAbove101SearchesRecord101", "150", manyPersons(120, 101), 101, "P101"},
        SearchCase{"CountAbove101SearchesNoFurther", "150", manyPersons(120, 102), 0,
                   "NO ONE SELECTED"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(DefaultPerson, IsTakenWithItsNamesAndDataFileTrimmed) {
  PersonnelRun r;
  r.install({.defaultPerson = " ANN"});
  r.writePersonnel(personnelBytes("2", "VERSION 2.3A", {{"  Ann Lee", "Brown", "", " ANN"}}));
  ASSERT_TRUE(r.returns([&] { EXPECT_TRUE(r.personnel.searchDefaultPerson()); }));
  EXPECT_EQ(r.personnel.personName1, "  Ann Lee");
  EXPECT_EQ(r.personnel.personName2, "Brown");
  EXPECT_EQ(r.personnel.personFile, " ANN") << "leading blanks are kept";
}

TEST(PersonList, HoldsTheHeaderLineAndTheTrimmedNames) {
  PersonnelRun r;
  r.install();
  r.writePersonnel(
      personnelBytes("4", "VERSION 2.3A",
                     {{"John", "Smith", "", "JOHN"}, {"  Ann Lee", "Brown-Miller", "", "ANN"}}));
  ASSERT_TRUE(r.returns([&] { r.personnel.openPersonnelFile(); }));
  const auto& list = r.personnel.personList;
  EXPECT_TRUE(r.personnel.personnelAccepted);
  EXPECT_EQ(r.personnel.recordCount, 4);
  EXPECT_EQ(list[1], "VERSION 2.3A 4");
  EXPECT_EQ(list[2], "John Smith");
  EXPECT_EQ(list[3], "  Ann Lee Brown-Miller");
  // Record 4 lies past the end of the file: its zero bytes read as blanks.
  EXPECT_EQ(list[4], " ");
  EXPECT_EQ(list[5], "");
}

TEST(PersonList, ACountAbove101ListsTheFirst101Records) {
  PersonnelRun r;
  r.install();
  r.writePersonnel(personnelBytes("150", "VERSION 2.3A", manyPersons(120, 2)));
  ASSERT_TRUE(r.returns([&] { r.personnel.openPersonnelFile(); }));
  EXPECT_EQ(r.personnel.recordCount, 150);
  EXPECT_EQ(r.personnel.listedRecordCount(), 101);
  EXPECT_EQ(r.personnel.personList[101], "P101 Doe");
}

TEST(PersonnelFile, MissingEndsTheProgramWhenTheUserGivesUp) {
  PersonnelRun r;
  r.install();
  std::filesystem::remove(r.run.directory.path() / "DIET" / "DIETPRS.PRS");
  r.keys({"x", " "});  // give up at the disk prompt, then at " PRESS ANY KEY"
  const Outcome outcome = r.call([&] { r.personnel.openPersonnelFile(); });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(r.row(1), "Unable to open personnel file. Aborting");
  EXPECT_EQ(r.row(2), std::string(12, ' ') + " PRESS ANY KEY");
}

TEST(PersonnelFile, OfAnotherVersionIsRefusedAndKeepsTheListButTheSearchStillRuns) {
  PersonnelRun r;
  r.install();
  ASSERT_TRUE(r.returns([&] { r.personnel.openPersonnelFile(); }));
  ASSERT_EQ(r.personnel.personList[2], "John Smith");

  r.writePersonnel(personnelBytes("2", "VERSION 1.0A", {{"Mary", "Jones", "", "JOHN"}}));
  r.keys({"  "});  // after each of the two messages
  bool taken = false;
  ASSERT_TRUE(r.returns([&] {
    r.run.pc.cls();
    taken = r.personnel.searchDefaultPerson();
  }));
  EXPECT_FALSE(r.personnel.personnelAccepted);
  EXPECT_EQ(r.run.module.versionMismatch, 1);
  EXPECT_EQ(r.row(1), "Incompatible Version of Individual's Data File");
  EXPECT_NE(r.row(2).find(" PRESS ANY KEYINVALID PERSONNEL FILE"), std::string::npos);
  EXPECT_EQ(r.personnel.personList[2], "John Smith") << "the list is not rebuilt";
  // The search goes on regardless: the program's own data file check
  // refuses the person afterwards.
  EXPECT_TRUE(taken);
  EXPECT_EQ(r.personnel.personName1, "Mary");
}

}  // namespace
}  // namespace common::module_test
