// Items 2 and 3: password protection on and off, and the master password:
// the password in use asked first, a new one twice, every password checked
// where it is typed and kept only in its stored form.
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

// Bytes 50-65 of the configuration's record 2: the stored master password
// and the protection flag.
std::string masterAndProtection(const UtilitiesRun& run) {
  return recordOf(run.read(kConfigFile), 68, 2).substr(50, 16);
}
std::string stored(std::string_view master, std::string_view protection) {
  std::string flag(protection);
  flag.resize(8, ' ');
  return std::string(master) + flag;
}

TEST(PasswordProtection, TurnsOnWithTheMasterPasswordThereAndSaysSo) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run({"2", "y"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(masterAndProtection(run), stored(kStoredMaster, "Y"));
  EXPECT_EQ(run.status(), "Password protection is on: each person is asked for a password");
  EXPECT_NE(run.row(9).find("now ON"), std::string::npos);
}

TEST(PasswordProtection, AsksForAMasterPasswordFirstWhenThereIsNone) {
  UtilitiesRun run;
  run.installStandard({.masterPassword = std::string(kStoredBlanks)});
  ASSERT_EQ(run.run({"2", "y", "\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(5),
            "There is no master password yet.  It opens every person when protection is on.");
  EXPECT_EQ(run.row(6), "The new password for the master password");
  EXPECT_EQ(run.status(),
            "The master password cannot be empty: Enter alone would open every person");
  run.keys().type("2yopen\ropen\r");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(masterAndProtection(run), stored(storedPasswordOf("OPEN"), "Y"));
}

TEST(PasswordProtection, TurnsOffOnlyWithTheMasterPassword) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const test_support::WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run({"2", "y", "SECRET\r"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(written.contains("Invalid Password.  Request rejected."));
  EXPECT_EQ(masterAndProtection(run), stored(kStoredMaster, "Y"));

  run.keys().type("2yMASTER\r");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(masterAndProtection(run), stored(kStoredMaster, "N"));
}

TEST(PasswordProtection, AnswerNoChangesNothing) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kConfigFile);
  ASSERT_EQ(run.run({"2", "n"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.read(kConfigFile), before);
}

TEST(MasterPassword, IsChangedAfterTheOneInUseAndTheNewOneTwice) {
  UtilitiesRun run;
  run.installStandard();
  const test_support::WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run({"3", "master\r", "keys\r", "keys\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The master password is changed");
  EXPECT_EQ(masterAndProtection(run), stored(storedPasswordOf("KEYS"), "N"));
  // Only masks reach the screen.
  EXPECT_FALSE(written.contains("KEYS"));
  EXPECT_FALSE(written.contains("keys"));
  EXPECT_TRUE(written.contains("****"));
}

TEST(MasterPassword, AWrongPasswordInUseChangesNothing) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kConfigFile);
  ASSERT_EQ(run.run({"3", "guess\r"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.read(kConfigFile), before);
}

struct BadPassword {
  std::string name;
  std::vector<Key> typed;  // after the master password in use
  std::string message;
};

class NewPasswordRefused : public ::testing::TestWithParam<BadPassword> {};

// A new password that cannot be kept is named on row 24 and asked for again
// (at row 8, blanked); nothing is written.
TEST_P(NewPasswordRefused, WhereItIsTyped) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kConfigFile);
  std::vector<Key> keys{"3", "MASTER\r"};
  keys.insert(keys.end(), GetParam().typed.begin(), GetParam().typed.end());
  ASSERT_EQ(run.run(keys).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), GetParam().message);
  EXPECT_EQ(run.row(8), "");
  EXPECT_EQ(run.read(kConfigFile), before);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NewPasswordRefused,
    ::testing::Values(
        BadPassword{"TooLong", {"ninechars\r"}, "A password has at most 8 characters"},
        BadPassword{"NotAscii",
                    {"caf\x82\r"},
                    "A password holds letters, digits and the signs of the keyboard only"},
        BadPassword{"Empty",
                    {"\r"},
                    "The master password cannot be empty: Enter alone would open every person"},
        BadPassword{"Differ",
                    {"first\r", "second\r"},
                    "The two passwords differ: type the new one again, twice"}),
    [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace cnf_test
