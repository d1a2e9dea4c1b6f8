// Menu item 1: the list of persons and every way out of it.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

// Starts with John worked, then runs item 1 with `keys`.
Outcome selectAfterJohn(AnalysisRun& run, const std::vector<Key>& keys) {
  run.installStandard();
  EXPECT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personName1, "John");
  script(run.keys(), keys);
  return run.menuItem(&analysis::Nm2Anl::selectPerson);
}

TEST(PersonSelection, ShowsItsHeadingsAndTheList) {
  AnalysisRun run;
  ASSERT_EQ(selectAfterJohn(run, {}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), "Press ESC to Abort");
  EXPECT_TRUE(colouredAs(run, 1, 1, 6, 7, 0));
  EXPECT_TRUE(colouredAs(run, 1, 7, 9, 4, 3));
  EXPECT_TRUE(colouredAs(run, 1, 10, 18, 7, 0));
  EXPECT_EQ(run.row(4), "Select new person to work");
  EXPECT_EQ(run.text(5, 1, 7), "Number ");
  EXPECT_EQ(run.text(8, 2, 20), " 1   VERSION 2.3A 3 ");
  EXPECT_EQ(run.text(9, 2, 16), " 2   John Smith ");
  EXPECT_EQ(run.text(10, 2, 16), " 3   Mary Jones ");
}

TEST(PersonSelection, ANumberTakesThatPersonAndTheirDataFile) {
  AnalysisRun run;
  ASSERT_EQ(selectAfterJohn(run, {"3\r"}).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personRecord, 3);
  EXPECT_EQ(run.anl().personName1, "Mary");
  EXPECT_EQ(run.anl().personName2, "Jones");
  EXPECT_EQ(run.anl().personFile, "MARY");
  EXPECT_TRUE(run.anl().personIsWorked());
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kMaryDay5Calories);
}

TEST(PersonSelection, TheHighlightAndEnterTakeThePerson) {
  AnalysisRun run;
  ASSERT_EQ(selectAfterJohn(run, {NamedKey::Down, NamedKey::Down, NamedKey::Enter}).kind,
            Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personName1, "Mary");
}

// Ways out without a new person: John and his data file stay in use.
struct WayOutCase {
  const char* name;
  std::vector<Key> keys;
  friend void PrintTo(const WayOutCase& c, std::ostream* os) { *os << c.name; }
};

class LeavingTheList : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(LeavingTheList, KeepsThePreviousPersonAndDataFile) {
  AnalysisRun run;
  ASSERT_EQ(selectAfterJohn(run, GetParam().keys).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personName1, "John");
  EXPECT_EQ(run.anl().personName2, "Smith");
  EXPECT_EQ(run.anl().personRecord, 2);
  EXPECT_TRUE(run.anl().personIsWorked());
  // The data file is on the general handle again, not the personnel file.
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kJohnDay5Calories);
  EXPECT_EQ(run.anl().manualValues[24], 124);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LeavingTheList,
    ::testing::Values(WayOutCase{"Escape", {NamedKey::Escape}}, WayOutCase{"AbortEntryA", {"A\r"}},
                      WayOutCase{"AbortEntrySmallA", {"a\r"}},
                      WayOutCase{"NumberAboveTheList", {"9\r"}},
                      WayOutCase{"EscapeAfterTheHeaderLine", {"1\r", NamedKey::Escape}},
                      WayOutCase{"EscapeAfterF10OnTheHeaderLine",
                                 {NamedKey::F10, NamedKey::Escape}}),
    [](const auto& test) { return std::string(test.param.name); });

// Choices that are no person: the list is shown again.
class ListAgain : public ::testing::TestWithParam<WayOutCase> {};

TEST_P(ListAgain, ShowsTheListOnceMore) {
  AnalysisRun run;
  const Outcome outcome = selectAfterJohn(run, GetParam().keys);
  EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);  // still in the list
  EXPECT_EQ(run.row(4), "Select new person to work");
  EXPECT_EQ(run.text(9, 2, 16), " 2   John Smith ");
  EXPECT_EQ(run.anl().personName1, "John");
}

INSTANTIATE_TEST_SUITE_P(Keys, ListAgain,
                         ::testing::Values(WayOutCase{"TheHeaderLine", {"1\r"}},
                                           WayOutCase{"NegativeNumber", {"-2\r"}},
                                           WayOutCase{"Fraction", {"2.5\r"}},
                                           WayOutCase{"F10OnTheHeaderLine", {NamedKey::F10}},
                                           WayOutCase{"F7", {NamedKey::F7}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PersonSelection, HeaderOnlyFileListsOneLineThatCannotBeChosen) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("1", "VERSION 2.3A", {}));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personName1, "NO ONE SELECTED");
  run.keys().type("\r");
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.text(8, 2, 20), " 1   VERSION 2.3A 1 ");
  EXPECT_EQ(run.row(9), "");
}

TEST(PersonSelection, ACountThatIsNoNumberListsNobody) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("many", "VERSION 2.3A", {{"John", "Smith", "", "JOHN"}}));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().listedRecordCount(), 0);
  run.keys().type("2\r");
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personName1, "NO ONE SELECTED");
  EXPECT_FALSE(run.screenShows("John"));
}

}  // namespace
}  // namespace anl_test
