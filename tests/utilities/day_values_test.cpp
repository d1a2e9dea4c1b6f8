// Item 7: a day's 24 values of a person typed in a table and written at
// once; the person taken with the password, the year of the data file kept,
// the values checked where they are typed, the diary's entries of the day
// asked about and taken out with the same write.
#include "formats/journal_file.hpp"
#include "utilities_harness.hpp"

namespace cnf_test {
namespace {

namespace journal = formats::journal;

constexpr int kToday = 74;  // 15 March 1990, the headless clock's day

std::string dayRecord(const UtilitiesRun& run, std::string_view file, int day) {
  return recordOf(run.read(file), 60, static_cast<std::size_t>(day));
}

// The item, John from the list, today in the date editor.
std::vector<Key> johnsToday(std::vector<Key> more) {
  std::vector<Key> keys{"7", "2\r", "\r"};
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

TEST(DayValues, WritesTheTypedValuesOfTheDay) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run(johnsToday({"2400\r", "12.5\r", "\r", "-3\r", NamedKey::F10, "y"})).kind,
            Kind::OutOfKeys);
  EXPECT_EQ(run.status(), "The values of 15 MAR 1990 are written for John Smith");
  const std::string record = dayRecord(run, kJohnsFile, kToday);
  EXPECT_EQ(fieldOf(record, 1), 2400);
  EXPECT_EQ(fieldOf(record, 2), 12);   // halves to the even neighbour
  EXPECT_EQ(fieldOf(record, 3), 180);  // kept as it was
  EXPECT_EQ(fieldOf(record, 4), -3);
  // The other days and the requirements are as they were.
  EXPECT_EQ(fieldOf(dayRecord(run, kJohnsFile, 5), 4), 2100);
  EXPECT_EQ(fieldOf(dayRecord(run, kJohnsFile, 367), 1), 101);
  EXPECT_EQ(dayRecord(run, kJohnsFile, 372).substr(0, 16), "VERSION 2.3A1990");
}

TEST(DayValues, ShowsTheLabelsOfTheAnalysis) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run(johnsToday({})).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(4), "John Smith, 15 MAR 1990");
  EXPECT_TRUE(run.row(6).starts_with("Estimated Calorie needs")) << run.dump();
  EXPECT_TRUE(run.row(8).starts_with("Weight                      180")) << run.row(8);
  EXPECT_TRUE(run.row(9).starts_with("Daily Calories")) << run.dump();
  EXPECT_EQ(run.row(17).substr(40), "VIT. D **---------------(IU 0");
}

TEST(DayValues, AFileWithoutAYearTakesTheYearOfTheDay) {
  UtilitiesRun run;
  run.installStandard();
  ASSERT_EQ(run.run({"7", "3\r", "\r", "1\r", NamedKey::F10, "y"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(fieldOf(dayRecord(run, kMarysFile, kToday), 1), 1);
  EXPECT_EQ(dayRecord(run, kMarysFile, 372).substr(0, 16), "VERSION 2.3A1990");
}

TEST(DayValues, ADayOfAnotherYearIsRefusedWithBothYears) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kJohnsFile);
  // Left reaches the year, Up steps it to 1991.
  ASSERT_EQ(run.run({"7", "2\r", NamedKey::Left, NamedKey::Up, "\r"}).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(20), "C:\\DIET\\JOHN.PRS cannot take this day:");
  EXPECT_EQ(run.row(21), "the data file holds 1990, not 1991");
  EXPECT_EQ(run.row(22), "start a new year with NUMO's Utilities, item 1");
  EXPECT_EQ(run.read(kJohnsFile), before);
}

TEST(DayValues, WithProtectionOnThePersonIsTakenWithThePassword) {
  UtilitiesRun run;
  run.installStandard({.passwordProtection = "Y"});
  const std::string before = run.read(kJohnsFile);
  ASSERT_EQ(run.run({"7", "2\r", "wrong\r"}).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu()) << run.dump();
  EXPECT_EQ(run.read(kJohnsFile), before);

  run.keys().type("72\rSECRET\r\r5\r");
  run.keys().press(NamedKey::F10).type("y");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(fieldOf(dayRecord(run, kJohnsFile, kToday), 1), 5);
}

struct BadDayValue {
  std::string name;
  std::string typed;
  std::string message;
};

class DayValueRefused : public ::testing::TestWithParam<BadDayValue> {};

TEST_P(DayValueRefused, WhereItIsTyped) {
  UtilitiesRun run;
  run.installStandard();
  const std::string before = run.read(kJohnsFile);
  ASSERT_EQ(run.run(johnsToday({(GetParam().typed + "\r").c_str()})).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.status(), GetParam().message);
  EXPECT_EQ(run.screen().cell(6, 29).background, 6);  // the first field is asked again
  EXPECT_EQ(run.read(kJohnsFile), before);
}

INSTANTIATE_TEST_SUITE_P(
    Values, DayValueRefused,
    ::testing::Values(
        BadDayValue{"Above16Bits", "40000",
                    "40000 does not fit: a day's value is a whole number from -32768 to 32767"},
        BadDayValue{"Below16Bits", "-32769",
                    "-32769 does not fit: a day's value is a whole number from -32768 to 32767"},
        BadDayValue{"RoundsAbove", "32767.5",
                    "32767.5 does not fit: a day's value is a whole number from -32768 to 32767"},
        BadDayValue{"ThreeDecimals", "1.234",
                    "Not a number: at most two decimals, and a minus sign only in front"},
        BadDayValue{"MinusInside", "1-2",
                    "Not a number: at most two decimals, and a minus sign only in front"},
        BadDayValue{"NoDigits", "-", "Not a number: type digits"}),
    [](const auto& p) { return p.param.name; });

// A journal of 1990 with entered totals on day 5 and today.
std::string journalWithToday() {
  return journalOfDays({5, kToday});
}

TEST(DayValues, AsksBeforeReplacingTheDiarysEntriesAndTakesThemOut) {
  UtilitiesRun run;
  run.installStandard();
  run.write("DIET/JOHN.JRN", journalWithToday());
  ASSERT_EQ(run.run(johnsToday({})).kind, Kind::OutOfKeys);
  EXPECT_EQ(run.row(5), "The diary holds 1 entry for 15 MAR 1990.  The values typed here replace");

  run.keys().type("7").type("2\r\r").type("y").type("77\r");
  run.keys().press(NamedKey::F10).type("y");
  ASSERT_EQ(run.call([&] { run.cnf().utilitiesMenu(); }).kind, Kind::OutOfKeys);
  EXPECT_EQ(fieldOf(dayRecord(run, kJohnsFile, kToday), 1), 77);
  const std::string bytes = run.read("DIET/JOHN.JRN");
  const journal::Journal after =
      journal::decodeJournal(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_EQ(after.days.size(), 1u);
  EXPECT_EQ(after.days[0].number, 5);
}

TEST(DayValues, ANoToTheDiarysQuestionChangesNothing) {
  UtilitiesRun run;
  run.installStandard();
  run.write("DIET/JOHN.JRN", journalWithToday());
  const std::string before = run.read(kJohnsFile);
  ASSERT_EQ(run.run(johnsToday({"n"})).kind, Kind::OutOfKeys);
  EXPECT_TRUE(run.showsMenu());
  EXPECT_EQ(run.read(kJohnsFile), before);
  EXPECT_EQ(run.read("DIET/JOHN.JRN"), journalWithToday());
}

}  // namespace
}  // namespace cnf_test
