// Choosing a person from the list of the personnel file: the selection
// screen, every way out of it, and the list picked without taking anybody.
#include "personnel_fixture.hpp"

namespace common::module_test {
namespace {

using platform::NamedKey;
using platform::headless::Outcome;
using test_support::Key;

// John has been taken at start-up; then `keys` in the list.
struct Selected {
  Outcome outcome;
  PersonChoice choice = PersonChoice::Taken;
};
Selected selectAfterJohn(PersonnelRun& r, const std::vector<Key>& keys) {
  r.install();
  EXPECT_TRUE(r.returns([&] { EXPECT_TRUE(r.personnel.searchDefaultPerson()); }));
  EXPECT_EQ(r.personnel.personName1, "John");
  r.keys(keys);
  Selected selected;
  selected.outcome = r.call([&] {
    r.run.pc.cls();
    selected.choice = r.personnel.selectPerson();
  });
  return selected;
}

TEST(PersonSelection, ShowsItsHeadingsAndTheList) {
  PersonnelRun r;
  ASSERT_EQ(selectAfterJohn(r, {}).outcome.kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(r.row(1), "Press ESC to Abort");
  EXPECT_TRUE(r.colouredAs(1, 1, 6, 7, 0));
  EXPECT_TRUE(r.colouredAs(1, 7, 9, 4, 3));
  EXPECT_TRUE(r.colouredAs(1, 10, 18, 7, 0));
  EXPECT_EQ(r.row(4), "Select new person to work");
  EXPECT_EQ(r.text(5, 1, 7), "Number ");
  EXPECT_EQ(r.text(8, 2, 20), " 1   VERSION 2.3A 3 ");
  EXPECT_EQ(r.text(9, 2, 16), " 2   John Smith ");
  EXPECT_EQ(r.text(10, 2, 16), " 3   Mary Jones ");
}

struct TakeCase {
  const char* name;
  std::vector<Key> keys;
  friend void PrintTo(const TakeCase& c, std::ostream* os) { *os << c.name; }
};

class TakingFromTheList : public ::testing::TestWithParam<TakeCase> {};

TEST_P(TakingFromTheList, TakesMary) {
  PersonnelRun r;
  const Selected selected = selectAfterJohn(r, GetParam().keys);
  ASSERT_EQ(selected.outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(selected.choice, PersonChoice::Taken);
  EXPECT_EQ(r.personnel.personRecord, 3);
  EXPECT_EQ(r.personnel.personName1, "Mary");
  EXPECT_EQ(r.personnel.personName2, "Jones");
  EXPECT_EQ(r.personnel.personFile, "MARY");
}

INSTANTIATE_TEST_SUITE_P(Keys, TakingFromTheList,
                         ::testing::Values(TakeCase{"ItsNumber", {"3\r"}},
                                           TakeCase{
                                               "TheHighlightAndEnter",
                                               {NamedKey::Down, NamedKey::Down, NamedKey::Enter}},
                                           TakeCase{"AfterTheHeaderLine", {"1\r", "3\r"}}),
                         [](const auto& test) { return std::string(test.param.name); });

// Ways out without a new person: John stays.
class LeavingTheList : public ::testing::TestWithParam<TakeCase> {};

TEST_P(LeavingTheList, KeepsThePreviousPerson) {
  PersonnelRun r;
  const Selected selected = selectAfterJohn(r, GetParam().keys);
  ASSERT_EQ(selected.outcome.kind, Outcome::Kind::Ended);
  EXPECT_EQ(selected.choice, PersonChoice::NoNewPerson);
  EXPECT_EQ(r.personnel.personName1, "John");
  EXPECT_EQ(r.personnel.personName2, "Smith");
  EXPECT_EQ(r.personnel.personFile, "JOHN");
  EXPECT_EQ(r.personnel.personRecord, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LeavingTheList,
    ::testing::Values(TakeCase{"Escape", {NamedKey::Escape}}, TakeCase{"AbortEntryA", {"A\r"}},
                      TakeCase{"AbortEntrySmallA", {"a\r"}},
                      TakeCase{"NumberAboveTheList", {"9\r"}},
                      TakeCase{"EscapeAfterTheHeaderLine", {"1\r", NamedKey::Escape}},
                      TakeCase{"EscapeAfterF10OnTheHeaderLine", {NamedKey::F10, NamedKey::Escape}}),
    [](const auto& test) { return std::string(test.param.name); });

// Choices that are no person: the list is shown again.
class ListAgain : public ::testing::TestWithParam<TakeCase> {};

TEST_P(ListAgain, ShowsTheListOnceMore) {
  PersonnelRun r;
  EXPECT_EQ(selectAfterJohn(r, GetParam().keys).outcome.kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(r.row(4), "Select new person to work");
  EXPECT_EQ(r.text(9, 2, 16), " 2   John Smith ");
  EXPECT_EQ(r.personnel.personName1, "John");
}

INSTANTIATE_TEST_SUITE_P(Keys, ListAgain,
                         ::testing::Values(TakeCase{"TheHeaderLine", {"1\r"}},
                                           TakeCase{"NegativeNumber", {"-2\r"}},
                                           TakeCase{"Fraction", {"2.5\r"}},
                                           TakeCase{"F10OnTheHeaderLine", {NamedKey::F10}},
                                           TakeCase{"F7", {NamedKey::F7}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST(PersonSelection, HeaderOnlyFileListsOneLineThatCannotBeChosen) {
  PersonnelRun r;
  r.install();
  r.writePersonnel(personnelBytes("1", "VERSION 2.3A", {}));
  r.keys({"\r"});
  EXPECT_EQ(r.call([&] { r.personnel.selectPerson(); }).kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(r.text(8, 2, 20), " 1   VERSION 2.3A 1 ");
  EXPECT_EQ(r.row(9), "");
}

TEST(PersonSelection, ACountThatIsNoNumberListsNobody) {
  PersonnelRun r;
  r.install();
  r.writePersonnel(personnelBytes("many", "VERSION 2.3A", {{"John", "Smith", "", "JOHN"}}));
  r.keys({"2\r"});
  PersonChoice choice = PersonChoice::Taken;
  ASSERT_TRUE(r.returns([&] { choice = r.personnel.selectPerson(); }));
  EXPECT_EQ(choice, PersonChoice::NoNewPerson);
  EXPECT_EQ(r.personnel.listedRecordCount(), 0);
  EXPECT_FALSE(r.screenShows("John"));
}

TEST(PersonSelection, APersonnelFileOfAnotherVersionChoosesNobody) {
  PersonnelRun r;
  r.install();
  r.writePersonnel(personnelBytes("2", "VERSION 1.0A", {{"Mary", "Jones", "", "MARY"}}));
  r.keys({" ", "abc\r"});  // after the version message, then the "? " line
  PersonChoice choice = PersonChoice::Taken;
  ASSERT_TRUE(r.returns([&] { choice = r.personnel.selectPerson(); }));
  EXPECT_EQ(choice, PersonChoice::NoNewPerson);
  EXPECT_EQ(r.row(1), "Incompatible Version of Individual's Data File");
  EXPECT_NE(r.row(2).find("INVALID PERSONNEL FILE"), std::string::npos);
  EXPECT_EQ(r.row(3), "? abc");
  EXPECT_FALSE(r.personnel.personnelAccepted);
}

// The utilities pick a person to rename or remove: the same list, no
// password, no data file.
TEST(PickPerson, GivesTheRecordChosenUnderItsOwnHeadingAndLeavesTheFileOpen) {
  PersonnelRun r;
  r.install({.passwordProtection = "Y"});
  r.keys({"3\r"});
  int chosen = 0;
  ASSERT_TRUE(r.returns([&] {
    chosen = r.personnel.pickPerson("Select the person to remove");
    EXPECT_EQ(r.row(4), "Select the person to remove");
    EXPECT_EQ(r.personnel.readPersonnelRecord(chosen).name1.substr(0, 4), "Mary");
  }));
  EXPECT_EQ(chosen, 3);
  EXPECT_FALSE(r.screenShows("Password")) << "no password is asked";
  EXPECT_EQ(r.personnel.personRecord, 0) << "nobody is taken";
  EXPECT_EQ(r.personnel.personName1, "");
}

TEST(PickPerson, GivesZeroWhenTheListIsLeft) {
  PersonnelRun r;
  r.install();
  r.keys({NamedKey::Escape});
  int chosen = -1;
  ASSERT_TRUE(r.returns([&] { chosen = r.personnel.pickPerson("Select the person to rename"); }));
  EXPECT_EQ(chosen, 0);
  EXPECT_EQ(r.personnel.personName1, "");
}

}  // namespace
}  // namespace common::module_test
