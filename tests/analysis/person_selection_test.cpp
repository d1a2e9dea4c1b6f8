// Menu item 1: the list of persons and every way out of it.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

// Starts with John worked, then runs item 1 with `keys`.
Outcome selectAfterJohn(AnalysisRun& run, const std::vector<Key>& keys) {
  run.installStandard();
  EXPECT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personnel.personName1, "John");
  script(run.keys(), keys);
  return run.menuItem(&analysis::Nm2Anl::selectPerson);
}

TEST(PersonSelection, ANumberTakesThatPersonAndTheirDataFile) {
  AnalysisRun run;
  ASSERT_EQ(selectAfterJohn(run, {"3\r"}).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personnel.personRecord, 3);
  EXPECT_EQ(run.anl().personnel.personName1, "Mary");
  EXPECT_EQ(run.anl().personnel.personName2, "Jones");
  EXPECT_EQ(run.anl().personnel.personFile, "MARY");
  EXPECT_TRUE(run.anl().personIsWorked());
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kMaryDay5Calories);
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
  EXPECT_EQ(run.anl().personnel.personName1, "John");
  EXPECT_EQ(run.anl().personnel.personName2, "Smith");
  EXPECT_EQ(run.anl().personnel.personRecord, 2);
  EXPECT_TRUE(run.anl().personIsWorked());
  // The data file is on the general handle again, not the personnel file.
  EXPECT_EQ(run.anl().readDayRecord(5).field[4], kJohnDay5Calories);
  EXPECT_EQ(run.anl().manualValues[24], 124);
}

INSTANTIATE_TEST_SUITE_P(Keys, LeavingTheList,
                         ::testing::Values(WayOutCase{"Escape", {NamedKey::Escape}},
                                           WayOutCase{"NumberAboveTheList", {"9\r"}},
                                           WayOutCase{"EscapeAfterF10OnTheHeaderLine",
                                                      {NamedKey::F10, NamedKey::Escape}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace anl_test
