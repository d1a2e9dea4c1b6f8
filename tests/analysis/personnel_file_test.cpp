// The personnel file at start-up and from item 1: the default person and
// that person's data file, and a personnel file of another version.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

TEST(DefaultPerson, IsWorkedWithTheirDataFileAfterStartUp) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "MARY    "});
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personnel.personRecord, 3);
  ASSERT_TRUE(run.showsMainMenu());
  EXPECT_EQ(run.row(6), " You are now working file on Mary Jones");
  EXPECT_TRUE(run.anl().personIsWorked());
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kMaryDay5Calories);
}

TEST(DefaultPerson, NobodyFoundLeavesNobodyWorked) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "NOBODY  "});
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());
  EXPECT_EQ(run.row(6), " You are now working file on NO ONE SELECTED");
  EXPECT_FALSE(run.anl().personIsWorked());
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
  EXPECT_EQ(run.anl().personnel.personRecord, 2);
  EXPECT_FALSE(run.anl().personnel.personnelAccepted);
  EXPECT_EQ(run.row(6),
            " You are now working file on NO ONE SELECTED   Bad Version for selected name");
  EXPECT_TRUE(colouredAs(run, 6, 30, 76, 4, 0));
}

TEST(PersonnelFile, OfAnotherVersionFromItemOneKeepsThePersonButRefusesTheItems) {
  AnalysisRun run;
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_EQ(run.anl().personnel.personName1, "John");

  run.writePersonnel(personnelBytes("2", "VERSION 1.0A", {{"Mary", "Jones", "", "MARY"}}));
  run.keys().type(" ");      // after the version message
  run.keys().type("abc\r");  // the "? " line, discarded
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "Incompatible Version of Individual's Data File");
  EXPECT_NE(run.row(2).find(" PRESS ANY KEY"), std::string::npos);
  EXPECT_NE(run.row(2).find("INVALID PERSONNEL FILE"), std::string::npos);
  EXPECT_EQ(run.row(3), "? abc");
  EXPECT_EQ(run.anl().personnel.personName1, "John");
  EXPECT_FALSE(run.anl().personnel.personnelAccepted);
  EXPECT_FALSE(run.anl().personIsWorked());

  run.keys().type("2");
  ASSERT_EQ(run.call([&] { run.anl().mainMenu(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMainMenu());  // item 2 refused
}

}  // namespace
}  // namespace anl_test
