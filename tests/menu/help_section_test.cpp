// The help section: its prompt, the description screens and the way back to
// the menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using platform::NamedKey;
using Kind = Outcome::Kind;

const std::string kPrompt = "Which of the above segments would you like more information on?";

void expectScreen(const NumoRun& run, const std::vector<std::string>& rows) {
  for (int row = 1; row <= 25; ++row) {
    const std::size_t index = static_cast<std::size_t>(row - 1);
    EXPECT_EQ(run.row(row), index < rows.size() ? rows[index] : "") << "row " << row;
  }
}

TEST(HelpPrompt, BlanksRowsSeventeenToTwentyOneAndKeepsItemsAndHints) {
  NumoRun run;
  run.configure();
  run.keys().type("7");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);

  EXPECT_EQ(run.row(17), kPrompt);
  EXPECT_TRUE(colouredAs(run, 17, 1, 63, 1, 6));
  EXPECT_TRUE(onBackground(run, 17, 64, 79, 0)) << "the prompt's colour ends with its text";
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(run.row(row), "") << "row " << row;
  EXPECT_EQ(run.row(8), "  1 - Put In Your Activities and Meals");
  EXPECT_EQ(run.row(15), "  8 - Utilities Section (file location, set data to zero, etc)");
  EXPECT_EQ(run.text(22, 1, 23), "Use dedicated arrow pad");
  EXPECT_EQ(run.text(23, 5, 19), "F2 change arrow pad");
}

TEST(HelpPrompt, BackspaceAsksAgain) {
  NumoRun run;
  run.configure();
  run.keys().type("7").press(NamedKey::Backspace).press(NamedKey::Backspace);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(17), kPrompt);
  for (int row = 18; row <= 21; ++row) EXPECT_EQ(run.row(row), "") << "row " << row;
  EXPECT_EQ(run.row(8), "  1 - Put In Your Activities and Meals");
}

TEST(HelpPrompt, AfterBackspaceADigitStillChooses) {
  NumoRun run;
  run.configure();
  run.keys().type("7").press(NamedKey::Backspace).type("6");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(3), "6 - Terminate the Program");
}

// Keys at the prompt that name no item lead straight back to the menu,
// Ctrl-C among them.
class NoItem : public ::testing::TestWithParam<std::string> {};

TEST_P(NoItem, BackToTheMenu) {
  NumoRun run;
  run.configure();
  run.keys().type("7").type(GetParam());
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.row(17), "RED indicates a warning");
  EXPECT_EQ(run.highlightedItem(), 1);
}

INSTANTIATE_TEST_SUITE_P(Keys, NoItem, ::testing::Values("5", "9", "0", "x", "\x03", "\r", " "));

TEST(HelpScreens, ScreenOneWhole) {
  NumoRun run;
  run.configure();
  run.keys().type("71");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  expectScreen(run, {
                        "",
                        "",
                        "1 - Put In Your Activities and Meals",
                        "    This allows you to put in what you have eaten during the",
                        "    course of a day to determine calories and vitamins ingested",
                        "    and your activities to determine calories used during any",
                        "    given day.",
                        "    NOTE: You may do several different days at a time as it will",
                        "          allow you to change the date.",
                        "",
                        "",
                        "",
                        "Press any key",
                    });
  EXPECT_EQ(run.text(4, 58, 4), "the ") << "the line keeps its trailing blank";
  EXPECT_TRUE(colouredAs(run, 13, 1, 14, 4, 0)) << "the final prompt is red";
  EXPECT_TRUE(colouredAs(run, 3, 1, 36, 7, 0));
}

TEST(HelpScreens, ScreenEightPausesInWhiteThenScrollsOn) {
  NumoRun run;
  run.configure();
  run.keys().type("78");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  expectScreen(run, {
                        "",
                        "",
                        "8 - Utilities Section",
                        "",
                        "        Set your data files to zero.  This allows you to remove last",
                        "     year's data and start fresh",
                        "",
                        "        Tells the various program segments where the different data",
                        "     files are stored.",
                        "        YOU tell it where your files on food, people, etc are located,",
                        "     and it stores this information in a small file on the disk.",
                        "     If you are using the program on floppy disks, you will need to",
                        "     save a copy of this small file on each disk.  You do this by",
                        "     1) running the Initialize Configuration (Option 4) and then",
                        "     2) putting the other disks in the drive and running (Option 5)",
                        "     the option that stores the current configuration on the primary",
                        "     drive (i.e. the one you started the program on, normally A:",
                        "Press any key",
                    });
  EXPECT_TRUE(colouredAs(run, 18, 1, 14, 7, 0)) << "the prompt in the middle is white";

  // After a key the text goes on below and scrolls up by six lines.
  NumoRun on;
  on.configure();
  on.keys().type("78 ");
  ASSERT_EQ(on.run().kind, Kind::OutOfKeys);
  expectScreen(on, {
                       "",
                       "        Tells the various program segments where the different data",
                       "     files are stored.",
                       "        YOU tell it where your files on food, people, etc are located,",
                       "     and it stores this information in a small file on the disk.",
                       "     If you are using the program on floppy disks, you will need to",
                       "     save a copy of this small file on each disk.  You do this by",
                       "     1) running the Initialize Configuration (Option 4) and then",
                       "     2) putting the other disks in the drive and running (Option 5)",
                       "     the option that stores the current configuration on the primary",
                       "     drive (i.e. the one you started the program on, normally A:",
                       "Press any key",
                       "        It will also allow you to determine if you want the files to",
                       "     be password protected, change the Master Password, change the",
                       "     password and file names of any individual in these files, and",
                       "     make specific modifications of any days data on any person.",
                       "",
                       " WARNING!!!  This program can cause the loss of any and/or all your",
                       "     data files if improperly used.  I suggest you store it on a",
                       "     seperate disk!",
                       "",
                       "",
                       "",
                       "Press any key",
                   });
  EXPECT_TRUE(colouredAs(on, 24, 1, 14, 4, 0)) << "the final prompt is red";
}

// The other screens: the title on row 3, the last text line, and the red
// prompt after two closing empty lines.
struct ScreenCase {
  std::string key;
  std::string title;
  std::string lastLine;
  int promptRow;
};

class HelpScreen : public ::testing::TestWithParam<ScreenCase> {};

TEST_P(HelpScreen, TitleTextAndPrompt) {
  const ScreenCase& c = GetParam();
  NumoRun run;
  run.configure();
  run.keys().type("7" + c.key);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), "");
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), c.title);
  EXPECT_EQ(run.row(c.promptRow - 3), c.lastLine);
  EXPECT_EQ(run.row(c.promptRow - 2), "");
  EXPECT_EQ(run.row(c.promptRow - 1), "");
  EXPECT_EQ(run.row(c.promptRow), "Press any key");
  EXPECT_TRUE(colouredAs(run, c.promptRow, 1, 14, 4, 0));
  for (int row = c.promptRow + 1; row <= 25; ++row) EXPECT_EQ(run.row(row), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, HelpScreen,
    ::testing::Values(
        ScreenCase{"2", "2 - Analyze the Results", "    totals and averages", 11},
        ScreenCase{"3", "3 - Add Foods to the Food Data Files", "    with a single serving.", 21},
        ScreenCase{"4", "4 - Determine Your Daily Requirements", "    your activities.", 13},
        ScreenCase{"6", "6 - Terminate the Program", "    (normal computer start-up) level.", 8},
        ScreenCase{"7", "7 - Help Section", " Information on what each section does", 7}),
    [](const auto& p) { return "Screen" + p.param.key; });

TEST(HelpScreens, TextsOfScreensTwoThreeAndFour) {
  NumoRun two;
  two.configure();
  two.keys().type("72");
  ASSERT_EQ(two.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(two.row(5), "    by specifying the start and stop dates for the analysis.  You");

  NumoRun three;
  three.configure();
  three.keys().type("73");
  ASSERT_EQ(three.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(three.row(4), "      NUMOLOG comes with over 500 food items in its data bases.");
  EXPECT_EQ(three.row(6), "    clearly do not include everyone's favorite food.");
  EXPECT_EQ(three.row(12), "          item you decide to add.");

  NumoRun four;
  four.configure();
  four.keys().type("74");
  ASSERT_EQ(four.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(four.row(8), "    used to determine YOUR Basil Metabolic Rate (MBR) which is");
}

TEST(HelpScreens, WorkWithoutConfiguration) {
  NumoRun run;
  run.keys().type(kGiveUpConfiguration).type("74");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(3), "4 - Determine Your Daily Requirements");
}

TEST(HelpScreens, AKeyLeadsBackToAFreshMenu) {
  NumoRun run;
  run.configure();
  // Highlight item 7, choose it with Enter, read screen 2, press a key.
  for (int i = 0; i < 5; ++i) run.keys().press(NamedKey::Down);
  run.keys().press(NamedKey::Enter).type("2 ");
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.highlightedItem(), 1);
  EXPECT_EQ(run.row(17), "RED indicates a warning");
}

TEST(HelpScreens, CtrlCAtADescriptionEndsTheProgram) {
  NumoRun run;
  run.configure();
  run.keys().type("71").press(NamedKey::CtrlC);
  EXPECT_EQ(run.run().kind, Kind::Ended);
}

}  // namespace
}  // namespace numo_test
