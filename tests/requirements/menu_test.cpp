// NM2-REQ's menu: the person taken as the analysis takes one, the state of
// the person's requirements under the items, the items refused while
// nobody is worked, and the way back to NUMO.
#include <gtest/gtest.h>

#include "tests/requirements/req_harness.hpp"

namespace req_test {
namespace {

constexpr int kPersonRow = 6;
constexpr int kRdaStateRow = 17;
constexpr int kInputsStateRow = 18;
constexpr int kManualStateRow = 19;

// Record 368 of a man of 30, 180 cm, 80 kg, moderately active, Mifflin-St
// Jeor, computed on 15 March 1990.
DataFile withStoredInputs(DataFile data) {
  const int fields[] = {1800, 8000, 30, 2, 0, 3, 1, 1990, 3, 15};
  for (int k = 1; k <= 10; ++k) {
    data.field(kInputsRecord, k, fields[k - 1]);
  }
  return data;
}

TEST(RequirementsMenu, ShowsTheSectionWithThePersonWorked) {
  RequirementsRun run;
  run.install();
  EXPECT_EQ(run.run().kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_TRUE(run.hasColors(1, 15, 20, {7, 1}));
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(kPersonRow), " You are now working file on John Smith");
  EXPECT_EQ(run.row(7), "What do you want to do?");
  EXPECT_EQ(run.row(8), "   1 -  Work on a Different Person");
  EXPECT_EQ(run.row(9), "   2 -  Compute Your Daily Requirements");
  EXPECT_EQ(run.row(10), "   3 -  Change Your Manual Requirements");
  EXPECT_EQ(run.row(11), "   4 -  Return to Main Menu");
  EXPECT_TRUE(run.hasColors(9, 4, 1, {2, 0})) << "the hot-key digit is green";
}

TEST(RequirementsMenu, SaysWhatThePersonsRequirementsAre) {
  struct Case {
    const char* name;
    DataFile data;
    std::string rdaState;
    std::string inputsState;
    std::string manualState;
  };
  DataFile imported;
  imported.field(371, 1, 2200).field(367, 5, 60);
  const std::vector<Case> cases{
      {"Nothing", DataFile(), "RDA requirements: not set yet", "",
       "Manual requirements: not set yet"},
      {"Imported", imported, "RDA requirements: set, not computed in this section", "",
       "Manual requirements: set"},
      {"Computed", withStoredInputs(DataFile()), "RDA requirements: computed on 15 MAR 1990",
       "  Man of 30, 70.9 in, 176.4 lb, moderately active; RMR by Mifflin-St Jeor",
       "Manual requirements: not set yet"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RequirementsRun run;
    run.install({}, c.data);
    run.run();
    EXPECT_EQ(run.row(kRdaStateRow), c.rdaState);
    EXPECT_EQ(run.row(kInputsStateRow), c.inputsState);
    EXPECT_EQ(run.row(kManualStateRow), c.manualState);
  }
}

TEST(RequirementsMenu, WithNobodyWorkedItems2And3AreRefusedWithTheReason) {
  for (const char* item : {"2", "3"}) {
    SCOPED_TRACE(item);
    RequirementsRun run;
    run.install();
    run.write("NM2-FIG.CNF", test_support::configurationBytes(
                                 {.note = std::string(kImperialUnits), .defaultPerson = "NOBODY"}));
    run.keys().type(item);
    run.run();
    EXPECT_TRUE(run.showsMenu()) << run.dump();
    EXPECT_EQ(run.row(kPersonRow), " You are now working file on NO ONE SELECTED");
    EXPECT_TRUE(run.hasColors(kPersonRow, 30, 15, {4, 0})) << "the name is red";
    EXPECT_EQ(run.row(kStatusRow), "Nobody is being worked: take a person with item 1 first");
    EXPECT_EQ(run.row(kRdaStateRow), "");
  }
}

TEST(RequirementsMenu, ADataFileOfAnotherVersionIsNotWorked) {
  RequirementsRun run;
  DataFile old;
  old.version("VERSION 1.0");
  run.install({}, old);
  run.keys().type("2");
  run.run();
  EXPECT_EQ(run.row(kPersonRow),
            " You are now working file on NO ONE SELECTED   Bad Version for selected name");
  EXPECT_EQ(run.row(kStatusRow), "Nobody is being worked: take a person with item 1 first");
}

TEST(RequirementsMenu, Item1TakesAnotherPersonAndHerRequirements) {
  RequirementsRun run;
  run.install({}, withStoredInputs(DataFile()));
  run.keys().type("13\r");
  run.run();
  EXPECT_EQ(run.row(kPersonRow), " You are now working file on Mary Jones") << run.dump();
  EXPECT_EQ(run.row(kRdaStateRow), "RDA requirements: not set yet");
  // Escape in the list keeps the person worked.
  run.keys().type("1").press(NamedKey::Escape);
  run.call([&] { run.req().mainMenu(); });
  EXPECT_EQ(run.row(kPersonRow), " You are now working file on Mary Jones") << run.dump();
}

TEST(RequirementsMenu, WithProtectionOnThePersonsPasswordIsAsked) {
  {
    RequirementsRun run;
    run.install({.protection = true});
    run.keys().type("secret\r");
    run.run();
    EXPECT_EQ(run.row(kPersonRow), " You are now working file on John Smith") << run.dump();
  }
  RequirementsRun run;
  run.install({.protection = true});
  run.keys().type("wrong\r2");
  run.run();
  EXPECT_EQ(run.row(kPersonRow), " You are now working file on NO ONE SELECTED") << run.dump();
  EXPECT_EQ(run.row(kStatusRow), "Nobody is being worked: take a person with item 1 first");
}

TEST(RequirementsMenu, TheLastItemReturnsToNumo) {
  RequirementsRun run;
  run.install();
  run.keys().type("4");
  const Outcome outcome = run.run();
  EXPECT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_TRUE(run.screenShows("Returning to NUMO Central Menu"));
}

TEST(RequirementsMenu, WithoutACurrentConfigurationItGoesBackToNumo) {
  RequirementsRun run;
  run.install();
  run.write("NM2-FIG.CNF", test_support::configurationBytes({.version = "VERSION 1.0"}));
  const Outcome outcome = run.run();
  EXPECT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
}

TEST(RequirementsMenu, CtrlCEndsTheProgram) {
  RequirementsRun run;
  run.install();
  run.keys().press(NamedKey::CtrlC);
  EXPECT_EQ(run.run().kind, Kind::Ended);
}

}  // namespace
}  // namespace req_test
