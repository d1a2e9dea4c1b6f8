// The password dialogue of a person taken while password protection is on.
#include "analysis/secret_text.hpp"
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

constexpr std::string_view kRejected = "Invalid Password.  Request rejected.";

// An installation with protection on where nobody is taken at start-up;
// John (record 2) carries `storedPassword`.
void installProtected(AnalysisRun& run, std::string storedPassword) {
  run.installStandard({.defaultPerson = "NOBODY  ", .passwordProtection = "Y"});
  run.writePersonnel(personnelBytes("3", "VERSION 2.3A",
                                    {{"John", "Smith", std::move(storedPassword), "JOHN"},
                                     {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}}));
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
}

// Item 1, entry 2 (John), then the keys typed into the password field.
Outcome takeJohn(AnalysisRun& run, const std::vector<Key>& password) {
  run.keys().type("2\r");
  script(run.keys(), password);
  return run.menuItem(&analysis::Nm2Anl::selectPerson);
}

struct PasswordCase {
  const char* name;
  std::string storedPassword;  // John's, in the file
  std::vector<Key> typed;
  bool accepted;
  friend void PrintTo(const PasswordCase& c, std::ostream* os) { *os << c.name; }
};

class Password : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(Password, IsComparedInItsStoredForm) {
  const PasswordCase& c = GetParam();
  AnalysisRun run;
  installProtected(run, c.storedPassword);
  ASSERT_EQ(takeJohn(run, c.typed).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.row(1), "Password protection implemented.  Please put in your password");
  if (c.accepted) {
    EXPECT_EQ(run.anl().personName1, "John");
    EXPECT_EQ(run.anl().personName2, "Smith");
    EXPECT_TRUE(run.anl().personIsWorked());
    EXPECT_EQ(run.backend().beeps(), 0);
    EXPECT_FALSE(run.screenShows(kRejected));
  } else {
    EXPECT_EQ(run.anl().personName1, "NO ONE SELECTED");
    EXPECT_EQ(run.anl().personName2, "");
    EXPECT_FALSE(run.anl().personIsWorked());
    EXPECT_EQ(run.backend().beeps(), 5);
    EXPECT_EQ(run.row(6), kRejected);
  }
  EXPECT_EQ(run.common().fieldMasked, "N");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Password,
    ::testing::Values(
        PasswordCase{"TypedInSmallLetters", std::string(kStoredSecret), {"secret\r"}, true},
        PasswordCase{"TypedInCapitals", std::string(kStoredSecret), {"SECRET\r"}, true},
        PasswordCase{
            "MasterPasswordOpensEveryPerson", std::string(kStoredSecret), {"master\r"}, true},
        PasswordCase{"Wrong", std::string(kStoredSecret), {"wrong\r"}, false},
        PasswordCase{
            "EndedByAKeyIntoTheFullField", std::string(kStoredSecret), {"secret  z"}, true},
        PasswordCase{
            "AllEightCharactersAreCompared", std::string(kStoredSecret), {"secretab\r"}, false},
        PasswordCase{
            "EnterAtOnceMatchesEightBlanks", std::string(kStoredBlanks), {NamedKey::Enter}, true},
        PasswordCase{"EnterAtOnceAgainstARealPassword",
                     std::string(kStoredSecret),
                     {NamedKey::Enter},
                     false},
        PasswordCase{"EscapeDiscardsWhatWasTyped",
                     std::string(kStoredSecret),
                     {"secret", NamedKey::Escape},
                     false},
        // "@EEEEEEE" is the stored form of the Escape character itself.
        PasswordCase{"EscapeMatchesNoPassword", "@EEEEEEE", {NamedKey::Escape}, false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PasswordDialogue, EchoesAsterisks) {
  AnalysisRun run;
  installProtected(run, std::string(kStoredSecret));
  ASSERT_EQ(takeJohn(run, {"sec"}).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.row(1), "Password protection implemented.  Please put in your password");
  EXPECT_EQ(run.row(2), "");
  EXPECT_EQ(run.row(3), "***");
  EXPECT_FALSE(run.screenShows("sec"));
  EXPECT_EQ(run.common().fieldMasked, "Y");
}

TEST(PasswordDialogue, RejectionShowsItsBarsAndBeepsFiveTimesWithPauses) {
  AnalysisRun run;
  installProtected(run, std::string(kStoredSecret));
  const auto eventsBefore = run.backend().events().size();
  ASSERT_EQ(takeJohn(run, {"wrong\r"}).kind, Outcome::Kind::Ended);

  EXPECT_EQ(run.row(3), "*****");
  EXPECT_EQ(run.row(4), "");
  EXPECT_EQ(run.text(5, 1, 51), std::string(51, ' '));
  EXPECT_TRUE(colouredAs(run, 5, 1, 50, 0, 4));
  EXPECT_TRUE(colouredAs(run, 5, 51, 80, 7, 0));
  EXPECT_EQ(run.row(6), kRejected);
  EXPECT_TRUE(colouredAs(run, 6, 1, 36, 7, 0));
  EXPECT_TRUE(colouredAs(run, 7, 1, 50, 0, 4));
  EXPECT_TRUE(colouredAs(run, 7, 51, 80, 7, 0));

  std::vector<std::string> sounds;
  const auto& events = run.backend().events();
  for (auto it = events.begin() + static_cast<long>(eventsBefore); it != events.end(); ++it) {
    if (*it == "beep" || it->rfind("sleep ", 0) == 0) sounds.push_back(*it);
  }
  std::vector<std::string> expected;
  for (int i = 0; i < 5; ++i) {
    expected.push_back("sleep 150");
    expected.push_back("beep");
  }
  expected.push_back("sleep 1500");
  EXPECT_EQ(sounds, expected);
}

TEST(PasswordDialogue, ARefusedPasswordDropsThePersonWorkedBefore) {
  AnalysisRun run;
  run.installStandard({.passwordProtection = "Y"});
  run.keys().type("secret\r");  // John, the default person, at start-up
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  ASSERT_EQ(run.anl().personName1, "John");
  ASSERT_TRUE(run.showsMainMenu());

  run.keys().type("3\rwrong\r");  // Mary, whose password is eight blanks
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personName1, "NO ONE SELECTED");
  EXPECT_FALSE(run.anl().personIsWorked());
}

TEST(PasswordDialogue, NoneWhileProtectionIsOff) {
  AnalysisRun run;
  run.installStandard({.passwordProtection = "N"});
  const WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_FALSE(written.contains("Password protection"));
  EXPECT_EQ(run.anl().personName1, "John");
  EXPECT_TRUE(run.anl().personIsWorked());
}

TEST(SecretText, IsOverwrittenWithZeroBytesWhenWiped) {
  analysis::SecretText secret{"SECRET"};
  const char* bytes = secret.text.data();  // the short text lives inside the string
  secret.wipe();
  EXPECT_TRUE(secret.text.empty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bytes[i], '\0') << "byte " << i;
}

}  // namespace
}  // namespace anl_test
