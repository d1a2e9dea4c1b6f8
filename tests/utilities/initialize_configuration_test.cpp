// Item 4: the configuration written from nothing and changed, every field
// checked where it is typed, and the master password guarding a protected
// installation's configuration.
#include <fstream>
#include <iterator>

#include "tests/support/headless_harness.hpp"
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

TEST(InitializeConfiguration, WritesTheConfigurationAndThePersonnelFileFromNothing) {
  UtilitiesRun run;
  run.installNumo();
  ASSERT_EQ(run.run({"4", "diet\r", "c:\\food\r", "kg\r", "cm\r", "2\r", "\r", "y"}).kind,
            Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.status(), "The configuration is written, with an empty personnel file");

  const std::string config = run.read(kConfigFile);
  ASSERT_EQ(config.size(), 4u * 68);
  EXPECT_EQ(recordOf(config, 68, 1), record68({{0, "KGCM2"}}));
  EXPECT_EQ(recordOf(config, 68, 2),
            record68({{0, "CONFIGURED"}, {25, "VERSION 2.3A"}, {50, kStoredBlanks}, {58, "N"}}));
  EXPECT_EQ(recordOf(config, 68, 3), record68({{0, "C:\\FOOD\\"}}));
  EXPECT_EQ(recordOf(config, 68, 4), record68({{0, "DIET\\"}}));
  EXPECT_EQ(run.read(kPersonnelFile), test_support::personnelHeader("1"));
  EXPECT_TRUE(fs::is_directory(run.directory() / "DIET"));
  EXPECT_TRUE(fs::is_directory(run.directory() / "FOOD"));

  // The menu shows the configuration at once, and NUMO reads it next time;
  // the directories made are named once.
  EXPECT_EQ(run.row(17), "Directories made: DIET\\ C:\\FOOD\\");
  EXPECT_EQ(run.row(19), "Weights in KG, heights in CM, weeks start on MONDAY");
}

TEST(InitializeConfiguration, NamesTheDirectoriesToBeMadeBeforeMakingThem) {
  UtilitiesRun run;
  run.installNumo();
  run.write("FOOD/FOOD05.FDT", "the person's own foods");
  ASSERT_EQ(run.run({"4", "c:\\diet\\john\r", "food\r", "\r", "\r", "\r", "\r"}).kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.row(17), "Directories to be made: C:\\DIET\\ C:\\DIET\\JOHN\\") << run.dump();
  EXPECT_EQ(run.row(18), "Write this configuration? <Y/N>");
  EXPECT_FALSE(run.exists("DIET"));

  // Nothing made: nothing named on the menu.
  run.keys().type("n");
  ASSERT_EQ(run.call([&] { run.cnf().drawMenu(); }).kind, Kind::Ended);
  EXPECT_EQ(run.row(17), "There is no configuration file yet: item 4 writes one");
}

TEST(InitializeConfiguration, ANewInstallationIsOfferedThePeopleAndFoodDirectories) {
  UtilitiesRun shown;
  shown.installNumo();
  ASSERT_EQ(shown.run({"4"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(shown.row(22).substr(0, 29), "Now: PEOPLE\\   Enter keeps it") << shown.dump();
  EXPECT_EQ(shown.row(7), "Food files       FOOD\\");

  // Enter keeps them.
  UtilitiesRun run;
  run.installNumo();
  ASSERT_EQ(run.run({"4", "\r", "\r", "\r", "\r", "\r", "\r", "y"}).kind, Kind::OutOfKeys);
  const std::string config = run.read(kConfigFile);
  EXPECT_EQ(recordOf(config, 68, 3), record68({{0, "FOOD\\"}}));
  EXPECT_EQ(recordOf(config, 68, 4), record68({{0, "PEOPLE\\"}}));
  EXPECT_TRUE(fs::is_directory(run.directory() / "PEOPLE"));
  EXPECT_TRUE(fs::is_directory(run.directory() / "FOOD"));
}

// The data that comes with NUMOLOG, as the build puts it beside the programs.
const fs::path kShipped = test_support::builtProgramDirectory().parent_path() / "share" / "numolog";

std::string shippedFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(InitializeConfiguration, PutsTheStarterFilesIntoANewInstallation) {
  if (!fs::exists(kShipped / "foods" / "FOOD01.FDT")) GTEST_SKIP() << "no shipped data built";
  UtilitiesRun run;
  run.installNumo();
  run.settings(
      [](platform::Settings& s) { s.programDirectory = test_support::builtProgramDirectory(); });
  ASSERT_EQ(run.run({"4", "DIET\r", "FOOD\r", "\r", "\r", "\r", "\r", "y"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(),
            "The configuration is written, with an empty personnel file and starter files");
  int foodFiles = 0;
  for (const auto& entry : fs::directory_iterator(kShipped / "foods")) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with("FOOD") || !name.ends_with(".FDT")) continue;
    ++foodFiles;
    EXPECT_EQ(run.read("FOOD/" + name), shippedFile(entry.path())) << name;
  }
  EXPECT_GT(foodFiles, 0);
  EXPECT_EQ(run.read("DIET/ACTIVITY.TBL"), shippedFile(kShipped / "activities" / "ACTIVITY.TBL"));
}

TEST(InitializeConfiguration, KeepsTheFoodFilesAndTheActivityTableThere) {
  if (!fs::exists(kShipped / "foods" / "FOOD01.FDT")) GTEST_SKIP() << "no shipped data built";
  UtilitiesRun run;
  run.installNumo();
  run.write("FOOD/FOOD05.FDT", "the person's own foods");
  run.write("DIET/ACTIVITY.TBL", "the person's own activities");
  run.settings(
      [](platform::Settings& s) { s.programDirectory = test_support::builtProgramDirectory(); });
  ASSERT_EQ(run.run({"4", "DIET\r", "FOOD\r", "\r", "\r", "\r", "\r", "y"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The configuration is written, with an empty personnel file");
  EXPECT_FALSE(run.exists("FOOD/FOOD01.FDT"));
  EXPECT_EQ(run.read("FOOD/FOOD05.FDT"), "the person's own foods");
  EXPECT_EQ(run.read("DIET/ACTIVITY.TBL"), "the person's own activities");
}

TEST(InitializeConfiguration, KeepsTheMasterPasswordTheProtectionAndThePersons) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const std::string persons = run.read(kPersonnelFile);
  std::vector<Key> keys{"4", "MASTER\r", "\r", "\r", "\r", "\r", "7\r", "mary\r", "y"};
  ASSERT_EQ(run.run(keys).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The configuration is written");
  const std::string config = run.read(kConfigFile);
  EXPECT_EQ(recordOf(config, 68, 1), record68({{0, "LBIN7"}, {58, "MARY"}}));
  EXPECT_EQ(recordOf(config, 68, 2).substr(50, 9), std::string(kStoredMaster) + "Y");
  EXPECT_EQ(run.read(kPersonnelFile), persons);
}

TEST(InitializeConfiguration, AProtectedConfigurationNeedsTheMasterPassword) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const std::string before = run.read(kConfigFile);
  ASSERT_EQ(run.run({"4", "SECRET\r"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.read(kConfigFile), before);
}

TEST(InitializeConfiguration, EscapeWritesNothing) {
  UtilitiesRun run;
  run.installNumo();
  ASSERT_EQ(run.run({"4", "DIET\r", NamedKey::Escape}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_FALSE(run.exists(kConfigFile));
  EXPECT_FALSE(run.exists("DIET"));
}

TEST(InitializeConfiguration, ADefaultPersonNobodyHasIsAskedForAgain) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kConfigFile);
  ASSERT_EQ(run.run({"4", "\r", "\r", "\r", "\r", "\r", "PAUL\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Nobody has the data file PAUL yet: add the person with item 6 first");
  EXPECT_EQ(run.read(kConfigFile), before);
}

struct BadValue {
  std::string name;
  int field;  // 0 people, 1 food, 2 weight, 3 height, 4 weekday, 5 default person
  std::string typed;
  std::string message;
};

class InitializeConfigurationRefuses : public ::testing::TestWithParam<BadValue> {};

// A value DOS or the configuration would refuse is named on row 24 and the
// same field asked again; nothing is written.
TEST_P(InitializeConfigurationRefuses, TheValueWhereItIsTyped) {
  const BadValue& c = GetParam();
  UtilitiesRun run;
  run.installNumo();
  std::vector<Key> keys{"4"};
  for (int n = 0; n < c.field; ++n) keys.emplace_back("\r");
  keys.emplace_back((c.typed + "\r").c_str());
  ASSERT_EQ(run.run(keys).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), c.message);
  const int fieldRow = 5 + 2 * c.field;
  EXPECT_EQ(run.screen().cell(fieldRow, 18).background, 6) << run.dump();  // still the active field
  EXPECT_FALSE(run.exists(kConfigFile));
}

INSTANTIATE_TEST_SUITE_P(
    Fields, InitializeConfigurationRefuses,
    ::testing::Values(
        BadValue{"LongName", 0, "C:\\PEOPLEFILES\\", "PEOPLEFILES is longer than 8 characters"},
        BadValue{"Star", 0, "DI*ET", "DOS does not allow \"*\" in a name"},
        BadValue{"DotDot", 1, "..\\FOOD", "no . or .. in a directory"},
        BadValue{"Slash", 1, "FOOD/", "DOS directories are separated by \\"},
        BadValue{"DriveInside", 0, "DIET:X",
                 "a drive is one letter and a colon in front, as in "
                 "C:\\DIET\\"},
        BadValue{"LongExtension", 0, "DIET.FILE",
                 "DIET.FILE has an extension of more than 3 "
                 "characters"},
        BadValue{"TooLong", 0,
                 "C:\\" + std::string(8, 'A') + "\\" + std::string(8, 'B') + "\\" +
                     std::string(8, 'C') + "\\" + std::string(8, 'D') + "\\" + std::string(8, 'E') +
                     "\\" + std::string(8, 'F') + "\\" + std::string(8, 'G') + "\\X\\",
                 "a directory has at most 62 characters"},
        BadValue{"Stones", 2, "ST", "Weights are in LB (pounds) or KG (kilograms)"},
        BadValue{"Feet", 3, "FT", "Heights are in IN (inches) or CM (centimetres)"},
        BadValue{"Weekday", 4, "8", "The week starts on a day from 1 (Sunday) to 7 (Saturday)"},
        BadValue{"DefaultWithDot", 5, "JOHN.PRS",
                 "the name of a data file has no extension: .PRS is added"},
        BadValue{"DefaultTooLong", 5, "JOHNATHAN", "a data file name has at most 8 characters"},
        BadValue{"PersonnelName", 5, "DIETPRS", "DIETPRS is the personnel file's own name"}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace cnf_test
