// Moving the highlight, hot keys, Enter, refused and invalid choices, F2,
// and ending the program.
#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "tests/menu/numo_harness.hpp"

namespace numo_test {
namespace {

using platform::NamedKey;
using Kind = Outcome::Kind;

// A scripted key: a named key or typed text.
using Key = std::variant<NamedKey, std::string>;

// Queues the whole script before the run starts; the program takes the keys later, in this order.
// A text entry may hold several keys, as "x3" does.
void script(NumoRun& run, const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    if (const auto* named = std::get_if<NamedKey>(&key)) {
      run.keys().press(*named);
    } else {
      run.keys().type(std::get<std::string>(key));
    }
  }
}

struct HighlightCase {
  std::string name;
  // False still writes a file, one with another status, so no disk prompt comes up and the script
  // needs no keys to get past it.
  bool configured;
  std::vector<Key> keys;
  int highlighted;
};

class Highlight : public ::testing::TestWithParam<HighlightCase> {};

TEST_P(Highlight, EndsOnItem) {
  const HighlightCase& c = GetParam();
  NumoRun run;
  if (c.configured) {
    run.configure();
  } else {
    Configuration config;
    config.status = "NOT CONFIGURED";
    run.configure(config);
  }
  script(run, c.keys);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  // highlightedItem looks just at background colours, so first make sure that the screen is the
  // menu and not, for example, the help prompt of item 7.
  ASSERT_TRUE(run.showsMenu());
  EXPECT_EQ(run.highlightedItem(), c.highlighted);
}

const NamedKey kUp = NamedKey::Up;
const NamedKey kDown = NamedKey::Down;

// Down walks 1, 2, 3, 4, 6, 7, 8 and back to 1, so seven presses make a full round. An invalid key
// or F2 draws the menu afresh on its start item, 1 or, when not configured, 8: Down, Down, "5"
// gives 2, 3, then 1. In PendingUpMovesTheFirstHighlight "7" opens the help prompt, Up is kept
// there, "0" leaves it, and the new drawing starts on 1 and moves up to 8.
INSTANTIATE_TEST_SUITE_P(
    Keys, Highlight,
    ::testing::Values(
        HighlightCase{"StartsOnItemOne", true, {}, 1}, HighlightCase{"DownOnce", true, {kDown}, 2},
        HighlightCase{"DownFromFourSkipsFive", true, {kDown, kDown, kDown, kDown}, 6},
        HighlightCase{"UpFromSixSkipsFive", true, {kDown, kDown, kDown, kDown, kUp}, 4},
        HighlightCase{"UpFromOneWrapsToEight", true, {kUp}, 8},
        HighlightCase{"UpTwice", true, {kUp, kUp}, 7},
        HighlightCase{"DownFromEightWrapsToOne", true, {kUp, kDown}, 1},
        HighlightCase{"AllTheWayRound", true, {kDown, kDown, kDown, kDown, kDown, kDown, kDown}, 1},
        HighlightCase{"SidewaysKeysDoNothing",
                      true,
                      {NamedKey::Left, NamedKey::Right, NamedKey::PgUp, NamedKey::PgDn,
                       NamedKey::F7, NamedKey::F10},
                      1},
        HighlightCase{"NotConfiguredStartsOnEight", false, {}, 8},
        HighlightCase{"NotConfiguredDownWrapsToOne", false, {kDown}, 1},
        HighlightCase{"InvalidDigitRedrawsOnStartItem", true, {kDown, kDown, std::string("5")}, 1},
        HighlightCase{"LetterRedrawsOnStartItem", true, {kDown, std::string("q")}, 1},
        HighlightCase{"UntrappedExtendedKeyRedraws", true, {kDown, NamedKey::Home}, 1},
        HighlightCase{
            "InvalidKeyRedrawsOnEightWhenNotConfigured", false, {kUp, std::string("9")}, 8},
        HighlightCase{"F2RedrawsOnStartItem", true, {kDown, kDown, NamedKey::F2}, 1},
        // An Up or Down pressed at the help prompt moves the first highlight
        // of the next drawing.
        HighlightCase{
            "PendingUpMovesTheFirstHighlight", true, {std::string("7"), kUp, std::string("0")}, 8},
        HighlightCase{
            "PendingDownFromEight", false, {std::string("7"), kDown, std::string("x")}, 1}),
    [](const auto& p) { return p.param.name; });

TEST(Navigation, F2RedrawsWithoutDedicatedPadToo) {
  platform::headless::Options options;
  options.enhancedKeyboard = false;
  NumoRun run(options);
  run.configure();
  // Two Downs move to item 3, so finding item 1 highlighted afterwards shows that F2 redrew the
  // menu. Row 22 tells that the pad setting stayed as it was.
  run.keys().press(kDown).press(kDown).press(NamedKey::F2);
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.highlightedItem(), 1);
  EXPECT_EQ(run.text(22, 1, 25), "Use arrows on Numeric Pad");
}

// Ways of choosing a section; each starts its program.
struct ChoiceCase {
  std::string name;
  std::vector<Key> keys;
  // The name as the outcome reports it. The harness installs the section programs beforehand, so a
  // choice has something to start.
  std::string program;
};

class Choice : public ::testing::TestWithParam<ChoiceCase> {};

TEST_P(Choice, StartsTheProgram) {
  const ChoiceCase& c = GetParam();
  NumoRun run;
  run.configure();
  script(run, c.keys);
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, c.program);
}

// Digits act at once, whatever is highlighted, while Enter takes the highlighted item. In "x3" the
// x redraws the menu and the 3 then starts its section.
INSTANTIATE_TEST_SUITE_P(
    Keys, Choice,
    ::testing::Values(ChoiceCase{"HotKeyTwo", {std::string("2")}, "NM2-ANL"},
                      ChoiceCase{"DownAndEnter", {kDown, NamedKey::Enter}, "NM2-ANL"},
                      ChoiceCase{"EnterOnFirstItem", {NamedKey::Enter}, "NM2-DIN"},
                      ChoiceCase{"EnterOnEightAfterUp", {kUp, NamedKey::Enter}, "NM2-CNF"},
                      ChoiceCase{"DigitIgnoresTheHighlight", {kDown, std::string("4")}, "NM2-REQ"},
                      ChoiceCase{"AfterAnInvalidKey", {std::string("x3")}, "NM2-FOD"}),
    [](const auto& p) { return p.param.name; });

TEST(Navigation, KeysTypedBeforeTheMenuAreKept) {
  NumoRun run;
  run.configure();
  // If the menu emptied the keyboard buffer on starting, the 3 would be lost and the run would end
  // out of keys.
  run.keys().typeAhead("3");
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NM2-FOD");
}

// Items 1 to 4 need a configuration file that is there and of this
// version; a file that only says it is not configured does not stop them.
struct RefusalCase {
  std::string name;
  bool fileThere;
  std::string status, version;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, DataSectionsAndTheRest) {
  const RefusalCase& c = GetParam();
  const bool usable = c.fileThere && c.version == "VERSION 2.3A";
  for (const char* key : {"1", "2", "3", "4", "8"}) {
    // A started program ends the run, so each key gets an installation and a run of its own.
    NumoRun run;
    if (c.fileThere) {
      Configuration config;
      config.status = c.status;
      config.version = c.version;
      run.configure(config);
    } else {
      // Must come before the digit below: the disk prompt and the warning screen take the first
      // two keys, and the third is the one that reaches the menu.
      run.keys().type(kGiveUpConfiguration);
    }
    run.keys().type(key);
    const Outcome outcome = run.run();
    // Item 8 has to start whatever the configuration is like, since it is the section the warning
    // sends the user to. Going through std::string compares the text and not the pointers.
    const bool allowed = usable || std::string(key) == "8";
    if (allowed) {
      EXPECT_EQ(outcome.kind, Kind::Started) << "item " << key;
    } else {
      EXPECT_EQ(outcome.kind, Kind::OutOfKeys) << "item " << key;
      EXPECT_TRUE(run.showsMenu()) << "item " << key;
      EXPECT_EQ(run.highlightedItem(), 8) << "item " << key;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Configurations, Refusal,
                         ::testing::Values(RefusalCase{"FileMissing", false, "", ""},
                                           RefusalCase{"OtherVersion", true, "CONFIGURED",
                                                       "VERSION 1.9"},
                                           RefusalCase{"NotConfiguredButCurrent", true,
                                                       "NOT CONFIGURED", "VERSION 2.3A"}),
                         [](const auto& p) { return p.param.name; });

// Item 6 and Ctrl-C end the program and leave the screen cleared in white
// on black.
class Ending : public ::testing::TestWithParam<std::vector<Key>> {};

TEST_P(Ending, ClearsTheScreen) {
  NumoRun run;
  run.configure();
  script(run, GetParam());
  const Outcome outcome = run.run();
  ASSERT_EQ(outcome.kind, Kind::Ended);
  EXPECT_EQ(outcome.exitCode, 0);
  // Text and colours are checked apart because a row without text could still have a coloured
  // background.
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(run.row(row), "") << "row " << row;
    EXPECT_TRUE(colouredAs(run, row, 1, 80, 7, 0));
  }
}

// Four Downs and Enter choose item 6, as the highlight skips 5. Ctrl-C is tried both on the fresh
// menu and after a move.
INSTANTIATE_TEST_SUITE_P(
    Keys, Ending,
    ::testing::Values(std::vector<Key>{std::string("6")},
                      std::vector<Key>{kDown, kDown, kDown, kDown, NamedKey::Enter},
                      std::vector<Key>{NamedKey::CtrlC}, std::vector<Key>{kDown, NamedKey::CtrlC}));

}  // namespace
}  // namespace numo_test
