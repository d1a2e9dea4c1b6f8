// The password dialogue: a person taken while protection is on, the master
// password alone, and a person's own password or the master password.
#include "common/secret_text.hpp"
#include "personnel_fixture.hpp"

namespace common::module_test {
namespace {

using platform::NamedKey;
using test_support::Key;
using test_support::kStoredBlanks;
using test_support::kStoredSecret;

constexpr std::string_view kRejected = "Invalid Password.  Request rejected.";
constexpr std::string_view kMasterPrompt = "Please put in the master password";

// Protection on; John (record 2) carries `storedPassword`, Mary eight blanks.
void installProtected(PersonnelRun& r, std::string storedPassword) {
  r.install({.defaultPerson = "NOBODY  ", .passwordProtection = "Y"});
  r.writePersonnel(personnelBytes("3", "VERSION 2.3A",
                                  {{"John", "Smith", std::move(storedPassword), "JOHN"},
                                   {"Mary", "Jones", std::string(kStoredBlanks), "MARY"}}));
}

// John taken from the list, then `password` typed.
bool takeJohn(PersonnelRun& r, const std::vector<Key>& password) {
  r.keys({"2\r"});
  r.keys(password);
  bool returned = false;
  r.returns([&] { returned = r.personnel.selectPerson() == PersonChoice::Taken; });
  return returned;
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
  PersonnelRun r;
  installProtected(r, c.storedPassword);
  EXPECT_EQ(takeJohn(r, c.typed), c.accepted);
  EXPECT_EQ(r.row(1), "Password protection implemented.  Please put in your password");
  if (c.accepted) {
    EXPECT_EQ(r.personnel.personName1, "John");
    EXPECT_EQ(r.personnel.personName2, "Smith");
    EXPECT_EQ(r.personnel.personFile, "JOHN");
    EXPECT_EQ(r.run.backend.beeps(), 0);
    EXPECT_FALSE(r.screenShows(kRejected));
  } else {
    EXPECT_EQ(r.personnel.personName1, "NO ONE SELECTED");
    EXPECT_EQ(r.personnel.personName2, "");
    EXPECT_EQ(r.run.backend.beeps(), 5);
    EXPECT_EQ(r.row(6), kRejected);
  }
  EXPECT_FALSE(r.run.module.fieldMasked);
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
  PersonnelRun r;
  installProtected(r, std::string(kStoredSecret));
  r.keys({"2\r", "sec"});
  EXPECT_EQ(r.call([&] { r.personnel.selectPerson(); }).kind,
            platform::headless::Outcome::Kind::OutOfKeys);
  EXPECT_EQ(r.row(1), "Password protection implemented.  Please put in your password");
  EXPECT_EQ(r.row(2), "");
  EXPECT_EQ(r.row(3), "***");
  EXPECT_FALSE(r.screenShows("sec"));
  EXPECT_TRUE(r.run.module.fieldMasked);
}

TEST(PasswordDialogue, RejectionShowsItsBarsAndBeepsFiveTimesWithPauses) {
  PersonnelRun r;
  installProtected(r, std::string(kStoredSecret));
  ASSERT_TRUE(r.returns([] {}));
  const auto eventsBefore = r.run.backend.events().size();
  EXPECT_FALSE(takeJohn(r, {"wrong\r"}));

  EXPECT_EQ(r.row(3), "*****");
  EXPECT_EQ(r.row(4), "");
  EXPECT_EQ(r.text(5, 1, 51), std::string(51, ' '));
  EXPECT_TRUE(r.colouredAs(5, 1, 50, 0, 4));
  EXPECT_TRUE(r.colouredAs(5, 51, 80, 7, 0));
  EXPECT_EQ(r.row(6), kRejected);
  EXPECT_TRUE(r.colouredAs(6, 1, 36, 7, 0));
  EXPECT_TRUE(r.colouredAs(7, 1, 50, 0, 4));
  EXPECT_TRUE(r.colouredAs(7, 51, 80, 7, 0));

  std::vector<std::string> sounds;
  const auto& events = r.run.backend.events();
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

TEST(PasswordDialogue, NoneWhileProtectionIsOff) {
  PersonnelRun r;
  r.install({.passwordProtection = "N"});
  bool taken = false;
  ASSERT_TRUE(r.returns([&] { taken = r.personnel.searchDefaultPerson(); }));
  EXPECT_TRUE(taken);
  EXPECT_FALSE(r.screenShows("Password protection"));
  EXPECT_EQ(r.personnel.personName1, "John");
}

// The utilities ask for the master password alone (to switch protection
// off, to change it) and for a person's old password or the master one (to
// change that person's password). Neither takes a person.
struct AskCase {
  const char* name;
  bool masterOnly;  // askMasterPassword, else askPersonPassword for John
  const char* typed;
  bool accepted;
  friend void PrintTo(const AskCase& c, std::ostream* os) { *os << c.name; }
};

class AskPassword : public ::testing::TestWithParam<AskCase> {};

TEST_P(AskPassword, AcceptsOnlyItsPasswords) {
  const AskCase& c = GetParam();
  PersonnelRun r;
  r.install({.passwordProtection = "N"});  // the question is asked all the same
  r.keys({c.typed});
  bool accepted = !c.accepted;
  ASSERT_TRUE(r.returns([&] {
    r.personnel.openPersonnelFile();
    accepted = c.masterOnly ? r.personnel.askMasterPassword(kMasterPrompt)
                            : r.personnel.askPersonPassword(r.personnel.readPersonnelRecord(2),
                                                            kMasterPrompt);
  }));
  EXPECT_EQ(accepted, c.accepted);
  EXPECT_EQ(r.row(1), kMasterPrompt);
  EXPECT_EQ(r.row(3), std::string(std::string_view(c.typed).find('\r'), '*'));
  EXPECT_EQ(r.screenShows(kRejected), !c.accepted);
  EXPECT_EQ(r.run.backend.beeps(), c.accepted ? 0 : 5);
  EXPECT_EQ(r.personnel.personName1, "") << "nobody is taken";
  EXPECT_FALSE(r.run.module.fieldMasked);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AskPassword,
    ::testing::Values(AskCase{"MasterAlone", true, "master\r", true},
                      AskCase{"MasterAloneRefusesThePersonsPassword", true, "secret\r", false},
                      AskCase{"MasterAloneRefusesAWrongOne", true, "wrong\r", false},
                      AskCase{"PersonsOwn", false, "secret\r", true},
                      AskCase{"PersonsMaster", false, "master\r", true},
                      AskCase{"PersonsRefusesAWrongOne", false, "wrong\r", false},
                      AskCase{"PersonsRefusesEnterAlone", false, "\r", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(AskPassword, EscapeIsARefusal) {
  PersonnelRun r;
  r.install();
  r.keys({"mas", NamedKey::Escape});
  bool accepted = true;
  ASSERT_TRUE(r.returns([&] { accepted = r.personnel.askMasterPassword(kMasterPrompt); }));
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(r.screenShows(kRejected));
}

TEST(SecretText, IsOverwrittenWithZeroBytesWhenWiped) {
  SecretText secret{"SECRET"};
  const char* bytes = secret.text.data();  // the short text lives inside the string
  secret.wipe();
  EXPECT_TRUE(secret.text.empty());
  for (int i = 0; i < 6; ++i) EXPECT_EQ(bytes[i], '\0') << "byte " << i;
}

}  // namespace
}  // namespace common::module_test
