// Starting a section: the loading screen, the program started, and a missing
// program file given up in the dialogue.
#include <gtest/gtest.h>

#include <string>

#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using Kind = Outcome::Kind;

struct LoadingCase {
  std::string key;
  std::string title;
  int column;
  std::string program;
};

class LoadingScreen : public ::testing::TestWithParam<LoadingCase> {};

TEST_P(LoadingScreen, ShowsTheTitleAndStartsTheProgram) {
  const LoadingCase& c = GetParam();
  NumoRun run;
  run.configure();
  run.keys().type(c.key);
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, c.program);

  for (int row = 1; row <= 25; ++row) {
    if (row == 5) {
      EXPECT_EQ(run.row(5), std::string(24, ' ') + "Loading the program to");
    } else if (row == 6) {
      EXPECT_EQ(run.row(6), std::string(static_cast<std::size_t>(c.column - 1), ' ') + c.title);
    } else {
      EXPECT_EQ(run.row(row), "") << "row " << row;
    }
  }
  EXPECT_TRUE(colouredAs(run, 5, 25, 46, 7, 4));
  EXPECT_TRUE(onBackground(run, 5, 47, 48, 0));
  const int last = c.column + static_cast<int>(c.title.size()) - 1;
  EXPECT_TRUE(colouredAs(run, 6, c.column, last, 7, 1));
  EXPECT_TRUE(onBackground(run, 6, c.column - 1, c.column - 1, 0));
  EXPECT_TRUE(onBackground(run, 6, last + 1, last + 1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Sections, LoadingScreen,
    ::testing::Values(LoadingCase{"1", "Put In Your Activities and Meals", 20, "NM2-DIN"},
                      LoadingCase{"2", "Analyze the Results", 26, "NM2-ANL"},
                      LoadingCase{"3", "Add Foods to the Files", 25, "NM2-FOD"},
                      LoadingCase{"4", " Determine Your Daily Requirements", 19, "NM2-REQ"},
                      LoadingCase{"8", "Configure the Programs", 25, "NM2-CNF"}),
    [](const auto& p) { return p.param.program.substr(4); });

TEST(SectionStart, TitleColumnRoundsHalvesToEven) {
  // 19 characters: 36 - 9.5 rounds to 26, not 27.
  EXPECT_EQ(menu::loadingTitleColumn("Analyze the Results"), 26);
  EXPECT_EQ(menu::loadingTitleColumn("a"), 36);      // 0.5 -> 0
  EXPECT_EQ(menu::loadingTitleColumn("abc"), 34);    // 1.5 -> 2
  EXPECT_EQ(menu::loadingTitleColumn("abcde"), 34);  // 2.5 -> 2
}

TEST(SectionStart, ProgramFileInTheCurrentDirectoryIsStarted) {
  NumoRun run;
  run.configure();
  std::filesystem::remove(run.programDirectory() / "nm2-fod");
  installProgram(run.directory(), "NM2-FOD.EXE");
  run.keys().type("3");
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NM2-FOD");
}

TEST(SectionStart, MissingProgramShowsTheDiskPrompt) {
  NumoRun run;
  run.configure();
  std::filesystem::remove(run.programDirectory() / "nm2-fod");
  run.keys().type("3");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(2), "NM2-FOD.EXE is not on this disk");
  EXPECT_EQ(run.row(4), "Please put in the disk with NM2-FOD.EXE and press RETURN");
}

TEST(SectionStart, MissingProgramGivenUpReturnsToAFreshMenuAgainAndAgain) {
  NumoRun run;
  run.configure();
  std::filesystem::remove(run.programDirectory() / "nm2-fod");
  // Give up three times, moving the highlight in between; each time the
  // menu is drawn afresh.
  run.keys().type("3x").press(platform::NamedKey::Down).type("3x").type("3x");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.highlightedItem(), 1);
  EXPECT_EQ(run.row(17), "RED indicates a warning");
  EXPECT_EQ(run.row(2), "");

  // The menu still starts the sections that are there.
  NumoRun again;
  again.configure();
  std::filesystem::remove(again.programDirectory() / "nm2-fod");
  again.keys().type("3x3x2");
  const Outcome outcome = again.run();
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NM2-ANL");
}

TEST(SectionStart, ProgramGoneWhenStartedEndsNumoWithAMessage) {
  NumoRun run;
  run.configure();
  // The program file is there for the check and gone once the loading
  // screen is up; the user gives up at the disk prompt.
  const std::filesystem::path program = run.programDirectory() / "nm2-din";
  run.backend().betweenSteps = [&run, &program] {
    if (run.row(5).ends_with("Loading the program to")) std::filesystem::remove(program);
  };
  run.keys().type("1x");
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 1);
  EXPECT_EQ(run.row(2), "NM2-DIN.EXE is not on this disk");
  bool message = false;
  for (int row = 1; row <= 25; ++row) {
    message = message || run.row(row) == "Unable to start NM2-DIN.EXE.  NUMO ends here.";
  }
  EXPECT_TRUE(message);
}

}  // namespace
}  // namespace numo_test
