// Item 1: a new year. Every person's files go into the archive of the year
// they held, the day records are zeroed, the requirements kept and the new
// year set; asked twice, guarded by the master password when protection is
// on, and refused whole when one data file cannot be used.
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

std::string recordOfFile(const UtilitiesRun& run, std::string_view file, int n) {
  return recordOf(run.read(file), 60, static_cast<std::size_t>(n));
}

TEST(NewYear, ListsTheFilesAndOffersTheYearAfterTheLatest) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run({"1"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(5), "  John Smith                   JOHN.PRS      1990");
  EXPECT_EQ(run.row(6), "  Mary Jones                   MARY.PRS      no year yet");
  EXPECT_EQ(run.row(22), "Now: 1991   Enter keeps it");
}

TEST(NewYear, ArchivesZeroesAndSetsTheYearForEveryPerson) {
  UtilitiesRun run;
  run.installStandard();
  const std::string johns = run.read(kJohnsFile);
  const std::string marys = run.read(kMarysFile);
  run.write("DIET/JOHN.JRN", "John's journal of 1990");
  const test_support::WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run({"1", "\r", "y", "y"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(written.contains("Every day record of every person is set to zero"));
  EXPECT_EQ(run.status(),
            "The year 1991 is started for 2 data files; the old ones are in ARCHIVE\\");

  // John's files of 1990, and Mary's file without a year as the year before.
  EXPECT_EQ(run.read("DIET/ARCHIVE/1990/JOHN.PRS"), johns);
  EXPECT_EQ(run.read("DIET/ARCHIVE/1990/JOHN.JRN"), "John's journal of 1990");
  EXPECT_EQ(run.read("DIET/ARCHIVE/1990/MARY.PRS"), marys);
  EXPECT_FALSE(run.exists("DIET/JOHN.JRN"));

  const std::string now = run.read(kJohnsFile);
  ASSERT_EQ(now.size(), 372u * 60);
  constexpr std::size_t kDays_bytes = std::size_t{366} * 60;
  constexpr std::size_t kRequirements_bytes = std::size_t{5} * 60;
  EXPECT_EQ(now.substr(0, kDays_bytes), std::string(kDays_bytes, '\0'));
  EXPECT_EQ(now.substr(kDays_bytes, kRequirements_bytes),
            johns.substr(kDays_bytes, kRequirements_bytes));  // 367-371 kept
  EXPECT_EQ(recordOfFile(run, kJohnsFile, 372).substr(0, 16), "VERSION 2.3A1991");
  EXPECT_EQ(recordOfFile(run, kMarysFile, 372).substr(0, 16), "VERSION 2.3A1991");
  EXPECT_EQ(recordOfFile(run, kMarysFile, 5), std::string(60, '\0'));
}

TEST(NewYear, ANoAtTheSecondQuestionChangesNothing) {
  UtilitiesRun run;
  run.installStandard();
  const std::string johns = run.read(kJohnsFile);
  ASSERT_EQ(run.run({"1", "\r", "y", "n"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.read(kJohnsFile), johns);
  EXPECT_FALSE(run.exists("DIET/ARCHIVE"));
}

TEST(NewYear, WithProtectionOnNeedsTheMasterPassword) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const std::string johns = run.read(kJohnsFile);
  ASSERT_EQ(run.run({"1", "SECRET\r"}).kind, Kind::OutOfKeys);  // John's own is not enough
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.read(kJohnsFile), johns);
  run.keys().type("1MASTER\r1992\ryy");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(recordOfFile(run, kJohnsFile, 372).substr(0, 16), "VERSION 2.3A1992");
}

TEST(NewYear, ADataFileThatCannotBeUsedStopsEverything) {
  UtilitiesRun run;
  run.installStandard();
  run.write(kMarysFile, DataFile().version("VERSION 1.0").bytes());
  const std::string johns = run.read(kJohnsFile);
  ASSERT_EQ(run.run({"1"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "C:\\DIET\\MARY.PRS cannot be used: it is of another version");
  EXPECT_EQ(run.read(kJohnsFile), johns);
}

TEST(NewYear, AFileOfThatNameInTheArchiveStopsEverything) {
  UtilitiesRun run;
  run.installStandard();
  run.write("DIET/ARCHIVE/1990/MARY.PRS", "an earlier new year");
  const std::string johns = run.read(kJohnsFile);
  ASSERT_EQ(run.run({"1", "\r", "y", "y"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(),
            "C:\\DIET\\ARCHIVE\\1990\\MARY.PRS is there already: nothing was changed");
  EXPECT_EQ(run.read(kJohnsFile), johns);
  EXPECT_FALSE(run.exists("DIET/ARCHIVE/1990/JOHN.PRS"));
}

TEST(NewYear, AYearOutsideTheCalendarIsAskedAgain) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run({"1", "2100\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The year has four digits, from 1901 to 2099");
}

}  // namespace
}  // namespace cnf_test
