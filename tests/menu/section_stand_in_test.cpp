// The stand-ins for the outside sections: what they say, and the way back
// to NUMO.
#include <gtest/gtest.h>

#include <string>

#include "sections/section_stand_in.hpp"
#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using Kind = Outcome::Kind;

struct StandInCase {
  std::string name;
  void (*program)(platform::Pc&);
  std::string title;
  int titleColumn;
  std::vector<std::string> commands;
};

class StandIn : public ::testing::TestWithParam<StandInCase> {};

bool showsLine(const NumoRun& run, const std::string& text) {
  for (int row = 1; row <= 25; ++row) {
    if (run.row(row).find(text) != std::string::npos) return true;
  }
  return false;
}

TEST_P(StandIn, NamesItsCommandAndStartsNumoAfterAKey) {
  const StandInCase& c = GetParam();
  NumoRun run;
  run.keys().type("q");
  const Outcome outcome = run.run(c.program);
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");

  EXPECT_EQ(run.row(2), std::string(static_cast<std::size_t>(c.titleColumn - 1), ' ') + c.title);
  EXPECT_TRUE(colouredAs(run, 2, c.titleColumn,
                         c.titleColumn + static_cast<int>(c.title.size()) - 1, 7, 1));
  for (const std::string& command : c.commands) EXPECT_TRUE(showsLine(run, command)) << command;
  EXPECT_TRUE(showsLine(run, "nm2-data"));
}

TEST_P(StandIn, CtrlCEnds) {
  NumoRun run;
  run.keys().press(platform::NamedKey::CtrlC);
  EXPECT_EQ(run.run(GetParam().program).kind, Kind::Ended);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, StandIn,
    ::testing::Values(StandInCase{"Diary",
                                  sections::diaryMain,
                                  "Put In Your Activities and Meals",
                                  20,
                                  {"nm2-data import DIR PERSON FILE.csv"}},
                      StandInCase{"Foods",
                                  sections::foodsMain,
                                  "Add Foods to the Files",
                                  25,
                                  {"nm2-data foods add-csv DIR FILE.csv", "food files"}}),
    [](const auto& p) { return p.param.name; });

TEST(StandIn, MissingNumoGivenUpEndsWithAMessage) {
  NumoRun run;
  std::filesystem::remove(run.programDirectory() / "numo");
  run.keys().type(" x");
  const Outcome outcome = run.run(sections::diaryMain);
  ASSERT_EQ(outcome.kind, Kind::Ended);
  EXPECT_NE(outcome.exitCode, 0);
  EXPECT_TRUE(showsLine(run, "NUMO.EXE is not on this disk"));
  EXPECT_TRUE(showsLine(run, "Cannot find NUMO, the Central Menu.  Aborting to System."));
}

}  // namespace
}  // namespace numo_test
