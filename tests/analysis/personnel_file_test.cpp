// The personnel file: the list of persons, the search for the default
// person, and a personnel file that is missing or of another version.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

// A person record for the search cases: its name and its data file field.
Person named(std::string name1, std::string dataFile) {
  return {std::move(name1), "Doe", std::string(kStoredSecret), std::move(dataFile)};
}

struct SearchCase {
  const char* name;
  std::string countText;
  std::vector<Person> persons;
  int personRecord;   // 0: nobody
  std::string name1;  // shown on the menu
  friend void PrintTo(const SearchCase& c, std::ostream* os) { *os << c.name; }
};

class DefaultPersonSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(DefaultPersonSearch, FindsThePersonWhoseDataFileIsTheDefault) {
  const SearchCase& c = GetParam();
  AnalysisRun run;
  run.installStandard({.defaultPerson = "JOHN    "});
  run.writePersonnel(personnelBytes(c.countText, "VERSION 2.3A", c.persons));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personRecord, c.personRecord);
  EXPECT_EQ(run.anl().personName1, c.name1);
  EXPECT_TRUE(run.showsMainMenu());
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

TEST(PersonList, HoldsTheHeaderLineAndTheTrimmedNames) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(
      personnelBytes("4", "VERSION 2.3A",
                     {{"John", "Smith", "", "JOHN"}, {"  Ann Lee", "Brown-Miller", "", "ANN"}}));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  const auto& list = run.anl().personList;
  EXPECT_EQ(run.anl().recordCount, 4);
  EXPECT_EQ(list[1], "VERSION 2.3A 4");
  EXPECT_EQ(list[2], "John Smith");
  EXPECT_EQ(list[3], "  Ann Lee Brown-Miller");
  // Record 4 lies past the end of the file: its zero bytes read as blanks.
  EXPECT_EQ(list[4], " ");
}

TEST(PersonList, ACountAbove101ListsTheFirst101Records) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("150", "VERSION 2.3A", manyPersons(120, 2)));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().recordCount, 150);
  EXPECT_EQ(run.anl().listedRecordCount(), 101);
  EXPECT_EQ(run.anl().personList[101], "P101 Doe");
}

TEST(PersonnelFile, MissingEndsTheProgramWhenTheUserGivesUp) {
  AnalysisRun run;
  run.installStandard();
  std::filesystem::remove(run.peopleDirectory() / "DIETPRS.PRS");
  const WrittenText& written = run.recordWrittenText();
  run.keys().type(kGiveUp);
  run.keys().type(" ");  // at " PRESS ANY KEY"
  const Outcome outcome = run.run();
  EXPECT_TRUE(written.contains("DIETPRS.PRS is not on this disk"));
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "Unable to open personnel file. Aborting");
  EXPECT_EQ(run.row(2), std::string(12, ' ') + " PRESS ANY KEY");
}

TEST(PersonnelFile, OfAnotherVersionAtStartUpStillSearchesButRefusesTheDataFile) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("2", "VERSION 1.0A", {{"John", "Smith", "", "JOHN"}}));
  const WrittenText& written = run.recordWrittenText();
  run.keys().type("  ");  // after each of the two messages
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(written.inOrder({"Incompatible Version of Individual's Data File", " PRESS ANY KEY",
                               "INVALID PERSONNEL FILE", " PRESS ANY KEY",
                               "Searching for default individual to work"}));
  // The search found John, but the version verdict on the personnel file
  // still stands against his data file.
  ASSERT_TRUE(run.showsMainMenu());
  EXPECT_EQ(run.anl().personRecord, 2);
  EXPECT_EQ(run.anl().personnelAccepted, "N");
  EXPECT_EQ(run.row(6),
            " You are now working file on NO ONE SELECTED   Bad Version for selected name");
  EXPECT_TRUE(colouredAs(run, 6, 30, 76, 4, 0));
}

TEST(PersonnelFile, OfAnotherVersionFromItemOneKeepsThePersonButRefusesTheItems) {
  AnalysisRun run;
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_EQ(run.anl().personName1, "John");

  run.writePersonnel(personnelBytes("2", "VERSION 1.0A", {{"Mary", "Jones", "", "MARY"}}));
  run.keys().type(" ");      // after the version message
  run.keys().type("abc\r");  // the "? " line, discarded
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "Incompatible Version of Individual's Data File");
  EXPECT_NE(run.row(2).find(" PRESS ANY KEY"), std::string::npos);
  EXPECT_NE(run.row(2).find("INVALID PERSONNEL FILE"), std::string::npos);
  EXPECT_EQ(run.row(3), "? abc");
  EXPECT_EQ(run.anl().personName1, "John");
  EXPECT_EQ(run.anl().personnelAccepted, "N");
  EXPECT_FALSE(run.anl().personIsWorked());

  run.keys().type("2");
  ASSERT_EQ(run.call([&] { run.anl().mainMenu(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMainMenu());  // item 2 refused
}

}  // namespace
}  // namespace anl_test
