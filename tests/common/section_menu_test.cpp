// The sections' menu frame: its screen row by row, the reading of a choice,
// and the way back to NUMO.
#include "common/section_menu.hpp"

#include <array>
#include <string>
#include <vector>

#include "common/personnel.hpp"
#include "module_fixture.hpp"
#include "tests/support/key_script.hpp"

namespace common::module_test {
namespace {

using platform::NamedKey;
using platform::headless::Outcome;

constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kRed = 4, kBrown = 6, kWhite = 7;

constexpr std::array<std::string_view, 4> kItems{
    "   1 -  Look at something",
    "   2 -  Change something",
    "   3 -  Remove something",
    "   4 -  Return to Main Menu",
};

// A section's menu on a module whose keys are set up as a program's are.
struct MenuRun : ModuleRun {
  MenuRun() {
    module.readKeyboardState();
    module.chooseArrowPadMode();
    module.setUpKeys();
  }
  ::testing::AssertionResult coloured(int r, int first, int last, int fg, int bg) const {
    return test_support::hasColors(pc.textScreen(), r, first, last - first + 1, {fg, bg});
  }
  // The item drawn in red on brown; 0 when none is, -1 when several are.
  int highlightedItem() const {
    int found = 0;
    for (int item = 1; item <= static_cast<int>(kItems.size()); ++item) {
      if (cell(sectionItemRow(item), 1).background == kBrown) {
        found = found == 0 ? item : -1;
      }
    }
    return found;
  }
  SectionMenu menu{module, "TEST SECTION", kItems};
};

TEST(SectionMenuScreen, ShowsEveryRowWithItsColours) {
  MenuRun run;
  run.run([&] { run.menu.draw(PersonLine{"Mary", "Jones"}); });

  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_TRUE(run.coloured(1, 15, 34, kWhite, kBlue));
  EXPECT_TRUE(run.coloured(1, 35, 80, kWhite, kBlack));
  EXPECT_EQ(run.row(4), std::string(14, ' ') + "TEST SECTION");
  EXPECT_TRUE(run.coloured(4, 15, 26, kWhite, kBlue));
  EXPECT_EQ(run.row(6), " You are now working file on Mary Jones");
  EXPECT_TRUE(run.coloured(6, 1, 29, kWhite, kBlack));
  EXPECT_TRUE(run.coloured(6, 30, 39, kBlack, kWhite));
  EXPECT_EQ(run.row(7), "What do you want to do?");

  for (int n = 1; n <= 4; ++n) {
    SCOPED_TRACE("item " + std::to_string(n));
    const std::string text(kItems[static_cast<std::size_t>(n - 1)]);
    const int length = static_cast<int>(text.size());
    EXPECT_EQ(run.row(7 + n), text);
    if (n == 1) {
      EXPECT_TRUE(run.coloured(8, 1, length, kRed, kBrown));
    } else {
      EXPECT_TRUE(run.coloured(7 + n, 1, 2, kWhite, kBlack));
      EXPECT_TRUE(run.coloured(7 + n, 3, 5, kGreen, kBlack));
      EXPECT_TRUE(run.coloured(7 + n, 6, length, kWhite, kBlack));
    }
  }
  for (int r = 12; r <= 19; ++r) {
    EXPECT_EQ(run.row(r), "") << "row " << r;
  }
  EXPECT_EQ(run.row(20), "GREEN indicates a HOT KEY. No Return required");
  EXPECT_TRUE(run.coloured(20, 1, 5, kGreen, kBlack));
  EXPECT_TRUE(run.coloured(20, 6, 45, kWhite, kBlack));
  EXPECT_EQ(run.row(22), "Use dedicated arrow pad   NUM Lock On");
  EXPECT_EQ(run.row(23), "    F2 change arrow pad   CAPS Lock off");
  EXPECT_EQ(run.row(24), "");
}

TEST(SectionMenuScreen, NamesNobodyInRedAndLeavesThePersonRowOutWithoutAPerson) {
  MenuRun run;
  run.run([&] { run.menu.draw(PersonLine{kNoOneSelected, ""}); });
  EXPECT_EQ(run.row(6), " You are now working file on NO ONE SELECTED");
  EXPECT_TRUE(run.coloured(6, 30, 45, kRed, kBlack));

  run.run([&] { run.menu.draw(); });
  EXPECT_EQ(run.row(6), "");
  EXPECT_EQ(run.highlightedItem(), 1);
}

TEST(SectionMenuScreen, ShowsAStatusMessageAtTheNextDrawOnly) {
  MenuRun run;
  run.menu.setStatus("There is no configuration yet: item 4 writes one");
  run.run([&] { run.menu.draw(); });
  EXPECT_EQ(run.row(24), "There is no configuration yet: item 4 writes one");
  run.run([&] { run.menu.draw(); });
  EXPECT_EQ(run.row(24), "");
}

struct ChoiceCase {
  std::string name;
  std::vector<test_support::Key> keys;
  int choice;
  int highlighted;  // the item under the highlight afterwards
};

class SectionMenuChoice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(SectionMenuChoice, ReadsTheItemChosen) {
  const ChoiceCase& c = GetParam();
  MenuRun run;
  test_support::script(run.backend, c.keys);
  int choice = -1;
  run.run([&] {
    run.menu.draw();
    choice = run.menu.readChoice();
  });
  EXPECT_EQ(choice, c.choice);
  EXPECT_EQ(run.highlightedItem(), c.highlighted);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SectionMenuChoice,
    ::testing::Values(
        ChoiceCase{"HotKeyWithoutEnter", {"3"}, 3, 1},
        ChoiceCase{"EnterOnTheFirstItem", {NamedKey::Enter}, 1, 1},
        ChoiceCase{"DownTwiceThenEnter", {NamedKey::Down, NamedKey::Down, "\r"}, 3, 3},
        ChoiceCase{"UpWrapsToTheLastItem", {NamedKey::Up, "\r"}, 4, 4},
        ChoiceCase{"DownWrapsToTheFirstItem",
                   {NamedKey::Down, NamedKey::Down, NamedKey::Down, NamedKey::Down, "\r"},
                   1,
                   1},
        ChoiceCase{"DigitBeyondTheItems", {"7"}, 0, 1}, ChoiceCase{"Letter", {"x"}, 0, 1},
        ChoiceCase{"ZeroNamesNoItem", {"0"}, 0, 1}),
    [](const auto& p) { return p.param.name; });

TEST(SectionMenuKeys, F2SwitchesTheArrowPadAndAsksForTheMenuAgain) {
  MenuRun run;
  run.backend.press(NamedKey::F2);
  int choice = -1;
  run.run([&] {
    run.menu.draw();
    choice = run.menu.readChoice();
    run.menu.draw();
  });
  EXPECT_EQ(choice, 0);
  EXPECT_FALSE(run.module.arrowPadMode);
  EXPECT_TRUE(run.row(22).starts_with("Use arrows on Numeric Pad")) << run.row(22);
}

TEST(SectionMenuKeys, CtrlCEndsTheProgramOnAClearedScreen) {
  MenuRun run;
  run.backend.press(NamedKey::CtrlC);
  const Outcome outcome = run.run([&] {
    run.menu.draw();
    run.menu.readChoice();
  });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_TRUE(run.screenLines().empty());
}

TEST(SectionMenuItems, AreOneToNine) {
  MenuRun run;
  const std::array<std::string_view, 10> tooMany{};
  EXPECT_THROW(SectionMenu(run.module, "X", tooMany), std::invalid_argument);
  EXPECT_THROW(SectionMenu(run.module, "X", {}), std::invalid_argument);
}

TEST(ReturnToCentralMenu, StartsNumoOnceItsProgramFileIsFound) {
  ModuleRun run;
  run.directory.write("NUMO.EXE", "");
  const Outcome outcome = run.run([&] { returnToCentralMenu(run.module); });
  ASSERT_EQ(outcome.kind, Outcome::Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_EQ(run.row(10), "Returning to NUMO Central Menu");
}

TEST(ReturnToCentralMenu, EndsWithAMessageWhenNumoIsGivenUp) {
  ModuleRun run;  // NUMO is neither in the current directory nor installed
  run.backend.type("x");
  const Outcome outcome = run.run([&] { returnToCentralMenu(run.module); });
  EXPECT_EQ(outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(2), "Cannot find NUMO, the Central Menu.  Aborting to System.");
}

}  // namespace
}  // namespace common::module_test
