// The person's data file: finding it, its version, the requirement records
// and the decoding of the day records.
#include "analysis_harness.hpp"

namespace anl_test {
namespace {

TEST(PersonDataFile, LoadsTheManualAndRdaRequirements) {
  AnalysisRun run;
  run.installStandard();
  DataFile data;
  for (int k = 1; k <= 30; ++k) data.field(367, k, 1000 + k).field(371, k, -k);
  data.field(368, 1, 7777).field(370, 1, 7777);  // records the analysis does not use
  run.writeData("JOHN", data);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  for (int k = 1; k <= 24; ++k) {
    EXPECT_EQ(run.anl().manualValues[k], 1000 + k) << "field " << k;
    EXPECT_EQ(run.anl().rdaValues[k], -k) << "field " << k;
  }
  EXPECT_EQ(run.common().fileVersionText, "VERSION 2.3A");
}

TEST(PersonDataFile, DecodesSignedLittleEndianFields) {
  AnalysisRun run;
  run.installStandard();
  DataFile data;
  data.bytesOf(60, 1, 0xFF, 0xFF)
      .bytesOf(60, 2, 0x00, 0x80)
      .bytesOf(60, 3, 0xFF, 0x7F)
      .bytesOf(60, 4, 0x34, 0x12)
      .bytesOf(60, 24, 0x01, 0x00)
      .bytesOf(60, 30, 0xFE, 0xFF)
      .bytesOf(61, 1, 0x05, 0x00);
  run.writeData("JOHN", data);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);

  const formats::person_data::FieldRecord day = run.anl().readDayRecord(60);
  EXPECT_EQ(day.field[1], -1);
  EXPECT_EQ(day.field[2], -32768);
  EXPECT_EQ(day.field[3], 32767);
  EXPECT_EQ(day.field[4], 0x1234);
  EXPECT_EQ(day.field[5], 0);
  EXPECT_EQ(day.field[24], 1);
  EXPECT_EQ(day.field[30], -2);
  EXPECT_EQ(run.anl().readDayRecord(61).field[1], 5);
  EXPECT_EQ(run.anl().readDayRecord(59).field[1], 0);
  EXPECT_EQ(run.anl().readDayRecord(366).field[1], 0);
}

struct VersionCase {
  const char* name;
  int records;
  std::string version;  // empty: as the file size leaves it
  bool accepted;
  friend void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.name; }
};

class DataFileVersion : public ::testing::TestWithParam<VersionCase> {};

TEST_P(DataFileVersion, DecidesWhetherThePersonIsWorked) {
  const VersionCase& c = GetParam();
  AnalysisRun run;
  run.installStandard();
  DataFile data(c.records);
  if (!c.version.empty()) data.version(c.version);
  run.writeData("JOHN", data);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  if (c.accepted) {
    EXPECT_EQ(run.anl().personnel.personName1, "John");
    EXPECT_TRUE(run.anl().personIsWorked());
    EXPECT_EQ(run.row(6), " You are now working file on John Smith");
  } else {
    EXPECT_EQ(run.anl().personnel.personName1, "NO ONE SELECTED");
    EXPECT_EQ(run.anl().personnel.personName2, "  Bad Version for selected name");
    EXPECT_FALSE(run.anl().personIsWorked());
    EXPECT_EQ(run.common().versionMismatch, 1);
    EXPECT_EQ(run.row(6),
              " You are now working file on NO ONE SELECTED   Bad Version for selected name");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DataFileVersion,
    ::testing::Values(VersionCase{"Current", 372, "VERSION 2.3A", true},
                      VersionCase{"OtherMinorVersion", 372, "VERSION 2.9Z", true},
                      VersionCase{"OtherMajorVersion", 372, "VERSION 3.0A", false},
                      VersionCase{"SmallLetters", 372, "version 2.3A", false},
                      VersionCase{"Only366Records", 366, "", false}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(PersonDataFile, MissingAndGivenUpLeavesNobodyBeingWorked) {
  AnalysisRun run;
  run.installStandard();
  std::filesystem::remove(run.peopleDirectory() / "JOHN.PRS");
  const WrittenText& written = run.recordWrittenText();
  run.keys().type(kGiveUp);
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_TRUE(written.contains("JOHN.PRS is not on this disk"));
  EXPECT_EQ(run.anl().personnel.personName1, "N0 ONE BEING WORKED");
  EXPECT_EQ(run.anl().personnel.personName2, "");
  EXPECT_FALSE(run.anl().personIsWorked());
  EXPECT_EQ(run.row(6), " You are now working file on N0 ONE BEING WORKED");
  EXPECT_TRUE(colouredAs(run, 6, 30, 49, 0, 7));

  // Leaving item 1 does not bring a refused file back.
  run.keys().press(NamedKey::Escape);
  ASSERT_EQ(run.menuItem(&analysis::Nm2Anl::selectPerson).kind, Outcome::Kind::Ended);
  EXPECT_EQ(run.anl().personnel.personName1, "N0 ONE BEING WORKED");
}

// A data-file name from the personnel file becomes part of a path only
// when it is a plain base name. These names would reach a data file beside
// or inside the people directory.
class DataFileName : public ::testing::TestWithParam<const char*> {};

TEST_P(DataFileName, ThatIsNoPlainBaseNameIsNeverLookedUp) {
  AnalysisRun run;
  run.installStandard();
  run.writePersonnel(personnelBytes("2", "VERSION 2.3A", {{"Eve", "Outside", "", GetParam()}}));
  run.write("JOHN.PRS", johnsData().bytes());
  run.configure({.defaultPerson = record68({{0, GetParam()}}).substr(0, 8)});
  const WrittenText& written = run.recordWrittenText();
  ASSERT_EQ(run.run().kind, Outcome::Kind::OutOfKeys);
  EXPECT_EQ(run.anl().personnel.personRecord, 2);
  EXPECT_EQ(run.anl().personnel.personName1, "N0 ONE BEING WORKED");
  EXPECT_FALSE(run.anl().personIsWorked());
  EXPECT_FALSE(written.contains("is not on this disk"));
}

INSTANTIATE_TEST_SUITE_P(Names, DataFileName,
                         ::testing::Values("..\\JOHN", "../JOHN", "\\JOHN", "C:JOHN", "JO/HN"));

}  // namespace
}  // namespace anl_test
