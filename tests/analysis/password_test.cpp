// The password dialogue of NM2-ANL: the person taken, or refused and nobody
// worked any more.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

TEST(PasswordDialogue, AnAcceptedPasswordOpensThePersonsDataFile) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "NOBODY  ", .passwordProtection = "Y"});
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  run.keys().type("2\rmaster\r");  // John, opened by the master password
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "Password protection implemented.  Please put in your password");
  EXPECT_EQ(run.anl().personnel.personName1, "John");
  EXPECT_TRUE(run.anl().personIsWorked());
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kJohnDay5Calories);
}

TEST(PasswordDialogue, ARefusedPasswordDropsThePersonWorkedBefore) {
  AnalysisRun run;
  run.installStandard({.passwordProtection = "Y"});
  run.keys().type("secret\r");  // John, the default person, at start-up
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_EQ(run.anl().personnel.personName1, "John");
  ASSERT_TRUE(run.showsMainMenu());

  run.keys().type("3\rwrong\r");  // Mary, whose password is eight blanks
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personnel.personName1, "NO ONE SELECTED");
  EXPECT_FALSE(run.anl().personIsWorked());
}

TEST(PasswordDialogue, NoneWhileProtectionIsOff) {
  AnalysisRun run;
  run.installStandard({.passwordProtection = "N"});
  const WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_FALSE(written.contains("Password protection"));
  EXPECT_EQ(run.anl().personnel.personName1, "John");
  EXPECT_TRUE(run.anl().personIsWorked());
}

}  // namespace
}  // namespace anl_test
