// DIETPRS.PRS spoiled: NM2-ANL answers with its messages, the disk prompts
// or an empty choice, and never crashes.
#include "tests/faults/fault_fixture.hpp"

namespace faults {
namespace {

using test_support::Harness;
using test_support::Person;

constexpr std::string_view kWorking = " You are now working file on ";

RunResult runWithPersonnel(const std::string& personnel, std::string_view keys) {
  Harness h;
  writeInstallation(h.dir);
  h.dir.write(kPersonnelFile, personnel);
  return runProgram(h, analysis::nm2AnlMain, keys);
}

std::string workedPerson(const RunResult& result) {
  const std::string& row = result.rows[5];
  return row.starts_with(kWorking) ? row.substr(kWorking.size()) : "(no menu: " + row + ")";
}

TEST(PersonnelFaults, HeaderCountsThatNameNoPersons) {
  for (const char* count : {"0", "-5", "abc", ""}) {
    SCOPED_TRACE(std::string("count \"") + count + "\"");
    const RunResult start = runWithPersonnel(personnelFile(count), "");
    EXPECT_EQ(workedPerson(start), "NO ONE SELECTED") << start.dump();
    // The list is empty; a number typed there leads back to the menu.
    const RunResult list = runWithPersonnel(personnelFile(count), "1");
    EXPECT_EQ(list.rows[3], "Select new person to work") << list.dump();
    EXPECT_EQ(list.rows[7], "") << list.dump();
    const RunResult chosen = runWithPersonnel(personnelFile(count), "12\r");
    EXPECT_EQ(workedPerson(chosen), "NO ONE SELECTED") << chosen.dump();
  }
}

TEST(PersonnelFaults, AHugeHeaderCountListsTheFirst101Records) {
  const RunResult start = runWithPersonnel(personnelFile("99999"), "");
  EXPECT_EQ(workedPerson(start), "JOHN SMITH") << start.dump();
  const RunResult list = runWithPersonnel(personnelFile("99999"), "1");
  EXPECT_EQ(list.rows[7], "  1   VERSION 2.3A 99999") << list.dump();
  EXPECT_EQ(list.rows[9], "  3   MARY JONES") << list.dump();
  // Records past the end of the file are blank persons: no data file.
  const RunResult blank = runWithPersonnel(personnelFile("99999"), "150\r");
  EXPECT_EQ(workedPerson(blank), "N0 ONE BEING WORKED") << blank.dump();
  const RunResult mary = runWithPersonnel(personnelFile("99999"), "13\r");
  EXPECT_EQ(workedPerson(mary), "MARY JONES") << mary.dump();
}

TEST(PersonnelFaults, AnEmptyFileIsOfAnotherVersion) {
  const RunResult start = runWithPersonnel("", "  ");
  EXPECT_EQ(workedPerson(start), "NO ONE SELECTED") << start.dump();
  const RunResult messages = runWithPersonnel("", " ");
  EXPECT_TRUE(messages.shows("Incompatible Version of Individual's Data File")) << messages.dump();
  EXPECT_TRUE(messages.shows("INVALID PERSONNEL FILE")) << messages.dump();
}

TEST(PersonnelFaults, AFileCutInsideAPersonRecordGivesAPersonWithoutDataFile) {
  // Record 2 ends after 30 bytes: name2 and five letters of name1 remain.
  const std::string cut = personnelFile("3").substr(0, 68 + 30);
  const RunResult start = runWithPersonnel(cut, "");
  EXPECT_EQ(workedPerson(start), "NO ONE SELECTED") << start.dump();
  const RunResult list = runWithPersonnel(cut, "1");
  EXPECT_EQ(list.rows[8], "  2   JOHN SMITH") << list.dump();
  EXPECT_EQ(list.rows[9], "  3") << list.dump();
  const RunResult chosen = runWithPersonnel(cut, "12\r");
  EXPECT_EQ(workedPerson(chosen), "N0 ONE BEING WORKED") << chosen.dump();
}

TEST(PersonnelFaults, AnOversizedFileIsReadByItsCount) {
  Harness h;
  writeInstallation(h.dir);
  growTo(h.dir, kPersonnelFile, std::uintmax_t{1} << 30);
  const RunResult start = runProgram(h, analysis::nm2AnlMain, "");
  EXPECT_EQ(workedPerson(start), "JOHN SMITH") << start.dump();
}

TEST(PersonnelFaults, NamesWithZeroAndFfBytes) {
  const std::string blanks(test_support::kStoredBlanks);
  const std::vector<Person> persons{
      {std::string("J\0HN", 4), "\xff\xff", blanks, "JSMITH"},
      {std::string(25, '\0'), std::string(25, '\xff'), blanks, std::string("MA\0\0\0\0\0\0", 8)},
      {"X", "Y", blanks, "\xff\xff"},
  };
  const std::string personnel = personnelFile("4", persons);
  // Zero bytes read as blanks, FF is a character like any other.
  const RunResult start = runWithPersonnel(personnel, "");
  EXPECT_EQ(workedPerson(start), "J HN \xff\xff") << start.dump();
  const RunResult list = runWithPersonnel(personnel, "1");
  EXPECT_EQ(list.rows[9], "  3    " + std::string(25, '\xff')) << list.dump();
  // The data file names are looked for as any other, with the disk prompts.
  const RunResult zeros = runWithPersonnel(personnel, "13\r");
  EXPECT_EQ(zeros.rows[1], "MA.PRS is not on this disk") << zeros.dump();
  const RunResult ffs = runWithPersonnel(personnel, "14\rx");
  EXPECT_EQ(workedPerson(ffs), "N0 ONE BEING WORKED") << ffs.dump();
}

TEST(PersonnelFaults, ADirectoryInPlaceOfTheFileIsAnAccessError) {
  Harness h;
  writeInstallation(h.dir);
  makeDirectoryInPlaceOf(h.dir, kPersonnelFile);
  expectAnalysisAccessError(runProgram(h, analysis::nm2AnlMain, "\r"));
}

TEST(PersonnelFaults, AFileWithoutReadPermissionIsAnAccessError) {
  Harness h;
  writeInstallation(h.dir);
  openTreeToOthers(h.dir.path());
  fs::permissions(h.dir.path() / kPersonnelFile, fs::perms::none);
  const std::optional<RunResult> result =
      runWithoutRoot([&] { return runProgram(h, analysis::nm2AnlMain, "\r"); });
  if (!result) GTEST_SKIP() << "cannot run as an unprivileged user here";
  expectAnalysisAccessError(*result);
}

}  // namespace
}  // namespace faults
