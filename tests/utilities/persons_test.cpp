// Item 6: the persons. A person added with a data file (the default person
// when there is none), a name, a password and a data file name changed (the
// files renamed with it), the default person chosen, a person removed into
// the archive; each written whole, each typed value checked where typed.
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

constexpr std::size_t kPersonLength = 68;

std::string personnelRecord(const UtilitiesRun& run, std::size_t n) {
  return recordOf(run.read(kPersonnelFile), kPersonLength, n);
}
std::string defaultPerson(const UtilitiesRun& run) {
  return recordOf(run.read(kConfigFile), 68, 1).substr(58, 8);
}

// The persons menu, then the list of persons when `person` is given: the
// keys that choose the person of that record.
std::vector<Key> personItem(const char* item, const char* record = nullptr) {
  std::vector<Key> keys{"6", item};
  if (record != nullptr) keys.emplace_back(record);
  return keys;
}
std::vector<Key> operator+(std::vector<Key> keys, const std::vector<Key>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

TEST(AddPerson, PutsThePersonLastWithAnEmptyDataFile) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run(personItem("1") +
                    std::vector<Key>{"Paul\r", "Brown\r", "paul\r", "pw\r", "pw\r", "y"})
                .kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Added Paul Brown as person 3 of 3");
  const std::string personnel = run.read(kPersonnelFile);
  ASSERT_EQ(personnel.size(), 4 * kPersonLength);
  EXPECT_EQ(recordOf(personnel, kPersonLength, 1), test_support::personnelHeader("4"));
  EXPECT_EQ(recordOf(personnel, kPersonLength, 4),
            test_support::personRecord({"Paul", "Brown", storedPasswordOf("PW"), "PAUL"}));
  const std::string data = run.read("DIET/PAUL.PRS");
  ASSERT_EQ(data.size(), 372u * 60);
  constexpr std::size_t kRecords_bytes = std::size_t{371} * 60;
  EXPECT_EQ(data.substr(0, kRecords_bytes), std::string(kRecords_bytes, '\0'));
  EXPECT_EQ(recordOf(data, 60, 372), "VERSION 2.3A1990" + std::string(44, ' '));  // this year
  EXPECT_EQ(defaultPerson(run), "JOHN    ");  // John stays the default person
}

TEST(AddPerson, TheFirstPersonBecomesTheDefaultPerson) {
  UtilitiesRun run;
  run.installNumo();
  run.configure({.defaultPerson = ""});
  run.write(kPersonnelFile, test_support::personnelHeader("1"));
  ASSERT_EQ(
      run.run(personItem("1") + std::vector<Key>{"Jane\r", "\r", "jane\r", "\r", "\r", "y"}).kind,
      Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Added Jane as the first person; the default person now");
  EXPECT_EQ(personnelRecord(run, 2),
            test_support::personRecord({"Jane", "", std::string(kStoredBlanks), "JANE"}));
  EXPECT_EQ(defaultPerson(run), "JANE    ");
}

TEST(AddPerson, KeepsADataFileOfThatNameThatIsThere) {
  UtilitiesRun run;
  run.installStandard();
  const std::string data = DataFile().field(9, 4, 1234).bytes();
  run.write("DIET/PAUL.PRS", data);
  ASSERT_EQ(
      run.run(personItem("1") + std::vector<Key>{"Paul\r", "\r", "PAUL\r", "\r", "\r", "y"}).kind,
      Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Added Paul as person 3 of 3, with the data file that was there");
  EXPECT_EQ(run.read("DIET/PAUL.PRS"), data);
}

// A password given while protection is off is never asked until item 2
// turns protection on: row 24 says so while the person is still to be
// added; nothing is said without a password or with protection on.
struct NewPasswordCase {
  std::string name;
  std::string protection;
  std::string password;
  std::string status;
  friend void PrintTo(const NewPasswordCase& c, std::ostream* os) { *os << c.name; }
};

class AddPersonWithPassword : public ::testing::TestWithParam<NewPasswordCase> {};

TEST_P(AddPersonWithPassword, SaysWhenItIsAsked) {
  const NewPasswordCase& c = GetParam();
  UtilitiesRun run;
  run.installStandard({.passwordProtection = c.protection});
  const std::string typed = c.password + "\r";
  ASSERT_EQ(run.run(personItem("1") +
                    std::vector<Key>{"Paul\r", "\r", "paul\r", typed.c_str(), typed.c_str()})
                .kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.row(12), "Add Paul with the data file C:\\DIET\\PAUL.PRS? <Y/N>") << run.dump();
  EXPECT_EQ(run.status(), c.status);
}

INSTANTIATE_TEST_SUITE_P(Protection, AddPersonWithPassword,
                         ::testing::Values(
                             NewPasswordCase{
                                 "OffWithAPassword", "N", "pw",
                                 "Passwords are asked once password protection is on (item 2)"},
                             NewPasswordCase{"OffWithoutAPassword", "N", "", ""},
                             NewPasswordCase{"OnWithAPassword", "Y", "pw", ""}),
                         [](const auto& p) { return p.param.name; });

struct BadPersonValue {
  std::string name;
  std::vector<Key> keys;  // in the table of a new person
  std::string message;
};

class AddPersonRefuses : public ::testing::TestWithParam<BadPersonValue> {};

TEST_P(AddPersonRefuses, TheValueWhereItIsTyped) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kPersonnelFile);
  ASSERT_EQ(run.run(personItem("1") + GetParam().keys).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), GetParam().message);
  EXPECT_EQ(run.read(kPersonnelFile), before);
}

INSTANTIATE_TEST_SUITE_P(
    Values, AddPersonRefuses,
    ::testing::Values(BadPersonValue{"NameOverItsWidth",
                                     {(std::string(26, 'A') + "\r").c_str()},
                                     "A name has at most 25 characters"},
                      BadPersonValue{"NoFirstName", {" \r"}, "This field needs a value"},
                      BadPersonValue{"FileOfAnother",
                                     {"Paul\r", "\r", "mary\r"},
                                     "Another person has the data file MARY already"},
                      BadPersonValue{"FileNameWithABlank",
                                     {"Paul\r", "\r", "PA UL\r"},
                                     "DOS does not allow a blank in a name"},
                      BadPersonValue{"PersonnelFileName",
                                     {"Paul\r", "\r", "dietprs\r"},
                                     "DIETPRS is the personnel file's own name"}),
    [](const auto& p) { return p.param.name; });

TEST(AddPerson, AFullPersonnelFileTakesNobody) {
  UtilitiesRun run;
  run.installStandard();
  std::vector<Person> hundred;
  hundred.reserve(100);
  for (int n = 0; n < 100; ++n) {
    hundred.push_back(
        {"P" + std::to_string(n), "", std::string(kStoredBlanks), "P" + std::to_string(n)});
  }
  run.write(kPersonnelFile, personnelBytes("101", test_support::kCurrentVersion, hundred));
  ASSERT_EQ(run.run(personItem("1")).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The personnel file is full: it holds 100 persons");
}

TEST(RenamePerson, ChangesTheNamesOnly) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run(personItem("2", "3\r") + std::vector<Key>{"Maria\r", "\r", "y"}).kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Mary Jones is Maria Jones now");
  EXPECT_EQ(personnelRecord(run, 3),
            test_support::personRecord({"Maria", "Jones", std::string(kStoredBlanks), "MARY"}));
}

TEST(RenamePerson, WithProtectionOnNeedsThePersonsPassword) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const std::string before = run.read(kPersonnelFile);
  ASSERT_EQ(run.run(personItem("2", "2\r") + std::vector<Key>{"wrong\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.read(kPersonnelFile), before);
  EXPECT_EQ(run.row(4), std::string(14, ' ') + "PERSONS") << run.dump();
}

TEST(PersonPassword, AsksForThePasswordInUseEvenWithoutProtection) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(
      run.run(personItem("3", "2\r") + std::vector<Key>{"SECRET\r", "other\r", "other\r"}).kind,
      Kind::OutOfKeys);
  EXPECT_EQ(run.status(),
            "The password is changed: it is asked once password protection is on (item 2)");
  EXPECT_EQ(personnelRecord(run, 2).substr(50, 8), storedPasswordOf("OTHER"));

  // The master password opens it too; a wrong one changes nothing.
  run.keys().type("32\rMASTER\rthird\rthird\r");
  ASSERT_EQ(run.call([&] { run.cnf().persons(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(personnelRecord(run, 2).substr(50, 8), storedPasswordOf("THIRD"));
  run.keys().type("32\rother\r");
  ASSERT_EQ(run.call([&] { run.cnf().persons(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(personnelRecord(run, 2).substr(50, 8), storedPasswordOf("THIRD"));
}

class PersonPasswordChanged : public ::testing::TestWithParam<NewPasswordCase> {};

TEST_P(PersonPasswordChanged, SaysWhenItIsAsked) {
  const NewPasswordCase& c = GetParam();
  UtilitiesRun run;
  run.installStandard({.passwordProtection = c.protection});
  const std::string typed = c.password + "\r";
  ASSERT_EQ(
      run.run(personItem("3", "2\r") + std::vector<Key>{"SECRET\r", typed.c_str(), typed.c_str()})
          .kind,
      Kind::OutOfKeys);
  EXPECT_EQ(run.status(), c.status) << run.dump();
  EXPECT_EQ(personnelRecord(run, 2).substr(50, 8), storedPasswordOf(c.password));
}

INSTANTIATE_TEST_SUITE_P(
    Protection, PersonPasswordChanged,
    ::testing::Values(
        NewPasswordCase{"OffWithAPassword", "N", "other",
                        "The password is changed: it is asked once password protection is on "
                        "(item 2)"},
        NewPasswordCase{"OffWithoutAPassword", "N", "", "The password of John Smith is changed"},
        NewPasswordCase{"OnWithAPassword", "Y", "other", "The password of John Smith is changed"}),
    [](const auto& p) { return p.param.name; });

TEST(DataFileName, RenamesEveryFileOfThePersonAndTheDefaultPerson) {
  UtilitiesRun run;
  run.installStandard();
  const std::string data = run.read(kJohnsFile);
  run.write("DIET/JOHN.JRN", "the journal");
  ASSERT_EQ(run.run(personItem("4", "2\r") + std::vector<Key>{"jsmith\r", "y"}).kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "John Smith has the data file JSMITH now");
  EXPECT_EQ(run.read("DIET/JSMITH.PRS"), data);
  EXPECT_EQ(run.read("DIET/JSMITH.JRN"), "the journal");
  EXPECT_FALSE(run.exists(kJohnsFile));
  EXPECT_FALSE(run.exists("DIET/JOHN.JRN"));
  EXPECT_EQ(personnelRecord(run, 2).substr(58, 8), "JSMITH  ");
  EXPECT_EQ(defaultPerson(run), "JSMITH  ");
}

TEST(DataFileName, RefusesANameWhoseFilesAreThere) {
  UtilitiesRun run;
  run.installStandard();
  run.write("DIET/PAUL.JRN", "somebody's journal");
  ASSERT_EQ(run.run(personItem("4", "2\r") + std::vector<Key>{"paul\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "There are files named PAUL in the people directory already");
  EXPECT_TRUE(run.exists(kJohnsFile));
}

TEST(DefaultPerson, IsWrittenIntoTheConfiguration) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run(personItem("5", "3\r")).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "Mary Jones is the default person now");
  EXPECT_EQ(defaultPerson(run), "MARY    ");
  EXPECT_EQ(run.row(18), "2 persons, the default person is Mary Jones (MARY)");
}

TEST(RemovePerson, ArchivesTheFilesAndClosesTheGap) {
  UtilitiesRun run;
  run.installStandard();
  const std::string data = run.read(kJohnsFile);
  const std::string mary = personnelRecord(run, 3);
  run.write("DIET/JOHN.JRN", "the journal");
  const test_support::WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run(personItem("6", "2\r") + std::vector<Key>{"y", "y"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(written.contains("John Smith is taken out of the personnel file."));
  EXPECT_EQ(run.status(),
            "John Smith is removed; the files are in ARCHIVE\\; no default person now");
  EXPECT_EQ(run.read("DIET/ARCHIVE/JOHN.PRS"), data);
  EXPECT_EQ(run.read("DIET/ARCHIVE/JOHN.JRN"), "the journal");
  EXPECT_FALSE(run.exists(kJohnsFile));
  const std::string personnel = run.read(kPersonnelFile);
  ASSERT_EQ(personnel.size(), 2 * kPersonLength);
  EXPECT_EQ(recordOf(personnel, kPersonLength, 1), test_support::personnelHeader("2"));
  EXPECT_EQ(recordOf(personnel, kPersonLength, 2), mary);
  EXPECT_EQ(defaultPerson(run), "        ");
}

TEST(RemovePerson, AskedTwiceAndANoChangesNothing) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kPersonnelFile);
  ASSERT_EQ(run.run(personItem("6", "3\r") + std::vector<Key>{"y", "n"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.read(kPersonnelFile), before);
  EXPECT_TRUE(run.exists(kMarysFile));
  EXPECT_FALSE(run.exists("DIET/ARCHIVE"));
}

TEST(RemovePerson, AFileOfThatNameInTheArchiveStopsIt) {
  UtilitiesRun run;
  run.installStandard();
  run.write("DIET/ARCHIVE/MARY.PRS", "an earlier Mary");
  const std::string before = run.read(kPersonnelFile);
  ASSERT_EQ(run.run(personItem("6", "3\r") + std::vector<Key>{"y", "y"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.status().starts_with("C:\\DIET\\ARCHIVE\\MARY.PRS is there already"))
      << run.status();
  EXPECT_EQ(run.read(kPersonnelFile), before);
  EXPECT_EQ(run.read("DIET/ARCHIVE/MARY.PRS"), "an earlier Mary");
  EXPECT_TRUE(run.exists(kMarysFile));
}

TEST(Persons, WithoutPersonsTheListIsNotShown) {
  UtilitiesRun run;
  run.installNumo();
  run.configure();
  run.write(kPersonnelFile, test_support::personnelHeader("1"));
  ASSERT_EQ(run.run(personItem("2")).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "There are no persons yet: add one with item 6 first");
}

}  // namespace
}  // namespace cnf_test
