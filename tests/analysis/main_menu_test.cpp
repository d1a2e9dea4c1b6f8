// The analysis main menu: its screen row by row, the reading of a choice,
// the refused items, the resolution toggle and the way back to NUMO.
#include <cctype>

#include "analysis/main_menu_texts.hpp"
#include "analysis_harness.hpp"
#include "platform/number_form.hpp"

namespace anl_test {
namespace {

constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kBrown = 6, kWhite = 7;

TEST(MainMenuScreen, ShowsEveryRowWithItsColoursWhileAPersonIsWorked) {
  AnalysisRun run;
  run.installStandard();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());

  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_TRUE(colouredAs(run, 1, 15, 34, kWhite, kBlue));
  EXPECT_TRUE(colouredAs(run, 1, 35, 80, kWhite, kBlack));
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), "");
  EXPECT_EQ(run.row(4), std::string(14, ' ') + "ANALYSIS SECTION");
  EXPECT_TRUE(colouredAs(run, 4, 15, 30, kWhite, kBlue));
  EXPECT_EQ(run.row(5), "");
  EXPECT_EQ(run.row(6), " You are now working file on John Smith");
  EXPECT_TRUE(colouredAs(run, 6, 1, 29, kWhite, kBlack));
  EXPECT_TRUE(colouredAs(run, 6, 30, 39, kBlack, kWhite));

  // The heading and the eight items; the digits overprinted in green, the
  // whole line of item 1 highlighted in red on brown.
  EXPECT_EQ(run.row(7), "What do you want to do?");
  EXPECT_TRUE(colouredAs(run, 7, 1, 23, kWhite, kBlack));
  for (int n = 1; n <= 8; ++n) {
    SCOPED_TRACE("item " + std::to_string(n));
    const std::string text(analysis::kMainMenuText[n]);
    const int length = static_cast<int>(text.size());
    EXPECT_EQ(run.text(7 + n, 1, text.size()), text);
    if (n == 1) {
      EXPECT_TRUE(colouredAs(run, 8, 1, length, kRed, kBrown));
    } else {
      EXPECT_TRUE(colouredAs(run, 7 + n, 1, 2, kWhite, kBlack));
      EXPECT_TRUE(colouredAs(run, 7 + n, 3, 5, kGreen, kBlack));
      EXPECT_TRUE(colouredAs(run, 7 + n, 6, length, kWhite, kBlack));
    }
  }
  EXPECT_EQ(run.highlightedItem(), 1);

  // Today's range after item 2, the monitor after item 4.
  EXPECT_EQ(run.text(9, 50, 30), "  15 MAR 1990 to  15 MAR 1990 ");
  EXPECT_TRUE(colouredAs(run, 9, 51, 78, kWhite, kBlack));
  EXPECT_EQ(run.row(11), "   4 -  Graph Data  on a High resolution monitor");
  EXPECT_TRUE(colouredAs(run, 11, 20, 48, kGreen, kBlack));

  for (int r = 16; r <= 19; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
  EXPECT_EQ(run.row(20), "Use dedicated arrow pad   CAPS Lock off");
  EXPECT_EQ(run.row(21), "    F2 change arrow pad   NUM Lock On");
  EXPECT_EQ(run.row(22), "GREEN indicates a HOT KEY. No Return required");
  EXPECT_TRUE(colouredAs(run, 22, 1, 5, kGreen, kBlack));
  EXPECT_TRUE(colouredAs(run, 22, 6, 45, kWhite, kBlack));

  // The free-memory figure, printed on row 24 and scrolled up to row 23.
  const std::string figure = platform::numberText(static_cast<double>(run.pc().freeMemory()));
  ASSERT_GE(figure.size(), 3u);
  EXPECT_TRUE(std::isdigit(static_cast<unsigned char>(figure[1])));
  EXPECT_EQ(run.row(23), std::string(69, ' ') + figure.substr(0, figure.size() - 1));
  EXPECT_EQ(run.row(24), "");
}

TEST(MainMenuScreen, ShowsNobodySelectedInRed) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "NOBODY  "});
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMainMenu());
  EXPECT_EQ(run.row(6), " You are now working file on NO ONE SELECTED");
  EXPECT_TRUE(colouredAs(run, 6, 1, 29, kWhite, kBlack));
  EXPECT_TRUE(colouredAs(run, 6, 30, 45, kRed, kBlack));
  EXPECT_EQ(run.highlightedItem(), 1);
  EXPECT_EQ(run.text(9, 51, 28), " 15 MAR 1990 to  15 MAR 1990");
}

TEST(MainMenuScreen, HighlightLeavesTheRangeInItsOwnColours) {
  AnalysisRun run;
  run.installStandard();
  run.keys().press(NamedKey::Down);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.highlightedItem(), 2);
  EXPECT_TRUE(colouredAs(run, 9, 1, 49, kRed, kBrown));
  EXPECT_TRUE(colouredAs(run, 9, 51, 78, kWhite, kBlack));
  // Item 1 is restored with its green digit.
  EXPECT_TRUE(colouredAs(run, 8, 1, 2, kWhite, kBlack));
  EXPECT_TRUE(colouredAs(run, 8, 3, 5, kGreen, kBlack));
  EXPECT_TRUE(colouredAs(run, 8, 6, 49, kWhite, kBlack));
}

// Where the program stood when the scripted keys ran out.
enum class Stop { Menu, PersonList, DateEditor, GraphItemSelection, NumoStarted };

struct ChoiceCase {
  const char* name;
  std::vector<Key> keys;
  int choice;  // mainMenuChoice afterwards
  Stop stop;
  int highlight;  // for Stop::Menu
  friend void PrintTo(const ChoiceCase& c, std::ostream* os) { *os << c.name; }
};

class MenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(MenuChoice, LeadsWhereExpected) {
  const ChoiceCase& c = GetParam();
  AnalysisRun run;
  run.installStandard();
  script(run.keys(), c.keys);
  const Outcome outcome = run.run();
  EXPECT_EQ(run.anl().mainMenuChoice, c.choice);
  switch (c.stop) {
    case Stop::Menu:
      EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
      EXPECT_TRUE(run.showsMainMenu());
      EXPECT_EQ(run.highlightedItem(), c.highlight);
      break;
    case Stop::PersonList:
      EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
      EXPECT_EQ(run.row(4), "Select new person to work");
      break;
    case Stop::DateEditor:
      EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
      EXPECT_TRUE(run.screenShows("Date to start the analysis"));
      break;
    case Stop::GraphItemSelection:
      EXPECT_EQ(outcome.kind, Outcome::Kind::OutOfKeys);
      EXPECT_TRUE(run.screenShows("F10 = complete"));
      break;
    case Stop::NumoStarted:
      EXPECT_EQ(outcome.kind, Outcome::Kind::Started);
      EXPECT_EQ(outcome.startedProgram, "NUMO");
      break;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MenuChoice,
    ::testing::Values(
        ChoiceCase{
            "EnterTakesTheFirstItemHighlightedAtStart", {NamedKey::Enter}, 1, Stop::PersonList, 0},
        ChoiceCase{"EnterTakesTheHighlightedItem",
                   {NamedKey::Down, NamedKey::Enter},
                   2,
                   Stop::DateEditor,
                   0},
        ChoiceCase{"DownDownEnterChoosesItemThree",
                   {NamedKey::Down, NamedKey::Down, NamedKey::Enter},
                   3,
                   Stop::GraphItemSelection,
                   0},
        ChoiceCase{"HotKeyWorksWhereverTheHighlightIs", {NamedKey::Down, "7"}, 7, Stop::Menu, 1},
        ChoiceCase{"HotKeyTwoOpensTheDateEditor", {"2"}, 2, Stop::DateEditor, 0},
        ChoiceCase{"UpFromTheFirstItemWrapsToTheLast", {NamedKey::Up}, 0, Stop::Menu, 8},
        ChoiceCase{
            "DownFromTheLastItemWrapsToTheFirst", {NamedKey::Up, NamedKey::Down}, 0, Stop::Menu, 1},
        ChoiceCase{
            "UpThenEnterReturnsToNumo", {NamedKey::Up, NamedKey::Enter}, 8, Stop::NumoStarted, 0},
        ChoiceCase{"NineRedrawsWithTheHighlightBackOnItemOne",
                   {NamedKey::Down, NamedKey::Down, "9"},
                   9,
                   Stop::Menu,
                   1},
        ChoiceCase{"ZeroRedraws", {NamedKey::Down, "0"}, 0, Stop::Menu, 1},
        ChoiceCase{"LetterRedraws", {NamedKey::Down, "q"}, 0, Stop::Menu, 1},
        ChoiceCase{"EscapeRedraws", {NamedKey::Down, NamedKey::Escape}, 0, Stop::Menu, 1},
        ChoiceCase{"UntrappedFunctionKeyRedraws", {NamedKey::Down, NamedKey::F1}, 0, Stop::Menu, 1},
        ChoiceCase{"F7AndPgDnDoNothing",
                   {NamedKey::Down, NamedKey::F7, NamedKey::PgDn},
                   0,
                   Stop::Menu,
                   2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(MenuKeys, F2SwitchesTheArrowPadAndRedrawsTheHints) {
  AnalysisRun run;
  run.installStandard();
  script(run.keys(), {NamedKey::Down, NamedKey::F2});
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_FALSE(run.common().arrowPadMode);
  EXPECT_EQ(run.row(20), "Use arrows on Numeric Pad CAPS Lock off");
  EXPECT_EQ(run.highlightedItem(), 1);  // the redraw starts on item 1 again

  run.keys().press(NamedKey::F2);
  ASSERT_EQ(run.call([&] { run.anl().mainMenu(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(run.common().arrowPadMode);
  EXPECT_EQ(run.row(20), "Use dedicated arrow pad   CAPS Lock off");
}

TEST(MenuKeys, F2WithoutADedicatedArrowPadRedrawsTheSameHints) {
  platform::headless::Options options;
  options.enhancedKeyboard = false;
  AnalysisRun run(options);
  run.installStandard();
  run.keys().press(NamedKey::F2);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_FALSE(run.common().arrowPadMode);
  EXPECT_EQ(run.row(20), "Use arrows on Numeric Pad CAPS Lock off");
  EXPECT_EQ(run.common().lastTrappedKey, common::TrappedKey::None);
}

TEST(MenuKeys, CtrlCClearsTheScreenAndEndsTheProgram) {
  AnalysisRun run;
  run.installStandard();
  run.keys().press(NamedKey::CtrlC);
  const Outcome outcome = run.run();
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  for (int r = 1; r <= 25; ++r) EXPECT_EQ(run.row(r), "") << "row " << r;
}

// Items 2 to 7 need a person whose data file is open; without one they only
// redraw the menu.
class RefusedItem : public ::testing::TestWithParam<int> {};

TEST_P(RefusedItem, OnlyRedrawsTheMenuWhenNobodyIsSelected) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "NOBODY  "});
  run.keys().type(std::to_string(GetParam()));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().mainMenuChoice, GetParam());
  EXPECT_TRUE(run.showsMainMenu());
  EXPECT_EQ(run.highlightedItem(), 1);
  EXPECT_EQ(run.anl().screenResolution, 2);
  EXPECT_EQ(run.row(11), "   4 -  Graph Data  on a High resolution monitor");
}

INSTANTIATE_TEST_SUITE_P(Items, RefusedItem, ::testing::Range(2, 8));

TEST(RefusedItems, ItemsOneAndEightStillWorkForNobody) {
  AnalysisRun run;
  run.installStandard({.defaultPerson = "NOBODY  "});
  run.keys().type("1");
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(4), "Select new person to work");

  AnalysisRun leaving;
  leaving.installStandard({.defaultPerson = "NOBODY  "});
  leaving.keys().type("8");
  EXPECT_EQ(leaving.run().kind, Outcome::Kind::Started);
}

TEST(Resolution, ItemSevenSwitchesBetweenHighAndMedium) {
  AnalysisRun run;
  run.installStandard();
  run.keys().type("7");
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().screenResolution, 1);
  EXPECT_EQ(run.anl().graphWidth, 320);
  EXPECT_EQ(run.anl().graphHeight, 200);
  EXPECT_EQ(run.row(11), "   4 -  Graph Data  on a Medium resolution monitor");
  EXPECT_TRUE(colouredAs(run, 11, 20, 50, kBlue, kBlack));

  run.keys().type("7");
  ASSERT_EQ(run.call([&] { run.anl().mainMenu(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().screenResolution, 2);
  EXPECT_EQ(run.anl().graphWidth, 640);
  EXPECT_EQ(run.anl().graphHeight, 200);
  EXPECT_EQ(run.row(11), "   4 -  Graph Data  on a High resolution monitor");
  EXPECT_TRUE(colouredAs(run, 11, 20, 48, kGreen, kBlack));
}

TEST(ReturnToCentralMenu, StartsNumoWhenItsProgramFileIsThere) {
  AnalysisRun run;
  run.installStandard();
  run.keys().type("8");
  const Outcome outcome = run.run();
  EXPECT_EQ(outcome.kind, Outcome::Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_EQ(run.row(10), "Returning to NUMO Central Menu");
  EXPECT_EQ(run.row(7), "");
}

TEST(ReturnToCentralMenu, GivingUpOnAMissingNumoEndsTheProgram) {
  AnalysisRun run;  // NUMO is neither in the current directory nor installed
  run.configure();
  run.writePersonnel(
      personnelBytes("2", "VERSION 2.3A", {{"John", "Smith", std::string(kStoredSecret), "JOHN"}}));
  run.writeData("JOHN", johnsData());
  const WrittenText& written = run.recordWrittenText();
  run.keys().type("8");
  run.keys().type(kGiveUp);
  const Outcome outcome = run.run();
  EXPECT_TRUE(written.contains("NUMO.EXE is not on this disk"));
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "");
  EXPECT_EQ(run.row(2), "Cannot find NUMO, the Central Menu.  Aborting to System.");
}

}  // namespace
}  // namespace anl_test
