// The utilities menu: its screen with the state of the configuration, the
// start without a configuration (no disk prompts), the items that need one,
// and the way back to NUMO.
#include "utilities/menu_texts.hpp"
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

constexpr int kRed = 4, kWhite = 7;

TEST(UtilitiesMenu, ShowsItsItemsAndTheConfigurationInUse) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.row(1), std::string(14, ' ') + "NUMOLOG VERSION 2.3A");
  EXPECT_EQ(run.row(4), std::string(14, ' ') + "UTILITIES SECTION");
  for (int n = 1; n <= 8; ++n) {
    std::string_view text = utilities::kMenuItems[static_cast<std::size_t>(n - 1)];
    text.remove_suffix(text.size() - text.find_last_not_of(' ') - 1);
    EXPECT_TRUE(run.row(7 + n).starts_with(text)) << run.row(7 + n);
  }
  EXPECT_EQ(run.row(9), std::string(utilities::kMenuItems[1]) + "  now ON");
  EXPECT_EQ(run.row(17), "");
  EXPECT_EQ(run.row(18), "PEOPLE C:\\DIET\\                        FOOD C:\\FOOD\\");
  EXPECT_EQ(run.row(19), "Weights in LB, heights in IN, weeks start on SUNDAY");
}

struct StateCase {
  std::string name;
  std::optional<Configuration> config;  // none: no configuration file
  std::string warning;                  // row 17
  bool itemsRefused;                    // the items that need a configuration
};

class WithoutAUsableConfiguration : public ::testing::TestWithParam<StateCase> {};

// The section is the way out of these states: it starts without the disk
// prompts, says what is wrong in red, refuses what needs a configuration
// and leaves item 4 open.
TEST_P(WithoutAUsableConfiguration, StartsAndSaysSo) {
  const StateCase& c = GetParam();
  UtilitiesRun run;
  run.installNumo();
  if (c.config) run.installStandard(*c.config);
  const test_support::WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run().kind, Kind::OutOfKeys);
  ASSERT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_FALSE(written.contains("is not on this disk"));
  EXPECT_FALSE(written.contains("Without a configuration file"));
  EXPECT_EQ(run.row(17), c.warning);
  EXPECT_TRUE(test_support::hasColors(run.screen(), 17, 1, static_cast<int>(c.warning.size()),
                                      {kRed, kWhite}));

  run.keys().type("1");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  if (c.itemsRefused) {
    EXPECT_EQ(run.status(), c.warning);
  } else {
    EXPECT_NE(run.row(3).find("NEW YEAR"), std::string::npos) << run.dump();
  }
}

INSTANTIATE_TEST_SUITE_P(
    States, WithoutAUsableConfiguration,
    ::testing::Values(
        StateCase{"NoFile", std::nullopt, "There is no configuration file yet: item 4 writes one",
                  true},
        StateCase{"OtherVersion", Configuration{.version = "VERSION 1.0"},
                  "The configuration file is of another version: item 4 writes a new one", true},
        StateCase{"NotConfigured", Configuration{.status = "NOT CONFIGURED"},
                  "The program has not been configured: item 4 configures it", false}),
    [](const auto& p) { return p.param.name; });

TEST(UtilitiesMenu, ItemFourOpensWithoutAConfiguration) {
  UtilitiesRun run;
  run.installNumo();
  ASSERT_EQ(run.run({"4"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(3), std::string(14, ' ') + "INITIALIZE THE CONFIGURATION");
}

TEST(UtilitiesMenu, ItemEightReturnsToNumo) {
  UtilitiesRun run;
  run.installNumo();
  const Outcome outcome = run.run({"8"});
  ASSERT_EQ(outcome.kind, Kind::Started);
  EXPECT_EQ(outcome.startedProgram, "NUMO");
  EXPECT_EQ(run.row(10), "Returning to NUMO Central Menu");
}

TEST(UtilitiesMenu, CtrlCEnds) {
  UtilitiesRun run;
  run.installStandard();
  EXPECT_EQ(run.run({NamedKey::CtrlC}).kind, Kind::Ended);
}

}  // namespace
}  // namespace cnf_test
