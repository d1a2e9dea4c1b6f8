// Files held whole for a change: the configuration's four records, built
// byte by byte, a record file's records, and a person's data file whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/config_file.hpp"
#include "formats/data_file_image.hpp"
#include "formats/record_file.hpp"
#include "tests/support/installation_fixture.hpp"

namespace {

std::vector<std::uint8_t> bytesOf(const std::string& text) {
  return {text.begin(), text.end()};
}

TEST(ConfigurationFile, ReadsAndWritesTheFourRecordsAsTheyStand) {
  const std::string file = test_support::configurationBytes(
      {.note = "KGCM2", .defaultPerson = "MARY", .passwordProtection = "Y", .foodDir = "FOOD\\"});
  const auto config = formats::config::ConfigurationFile::decode(bytesOf(file));
  EXPECT_EQ(config.person.defaultPerson, "MARY    ");
  EXPECT_EQ(config.person.settings().weight, formats::config::WeightUnit::Kilograms);
  EXPECT_EQ(config.status.masterPassword, test_support::kStoredMaster);
  EXPECT_EQ(config.food.directory.substr(0, 6), "FOOD\\ ");
  const std::vector<std::uint8_t> written = config.encode();
  EXPECT_EQ(std::string(written.begin(), written.end()), file);
}

TEST(ConfigurationFile, AShortFileReadsAsBlanksAndIsWrittenWhole) {
  // Record 1 and a record 2 cut after the version: zeros past the end.
  const std::string shortFile =
      test_support::record68({{58, "JOHN"}}) + "CONFIGURED" + std::string(15, ' ') + "VERSION 2.3A";
  const auto config = formats::config::ConfigurationFile::decode(bytesOf(shortFile));
  EXPECT_EQ(config.status.versionText, "VERSION 2.3A" + std::string(13, ' '));
  EXPECT_EQ(config.status.masterPassword, std::string(8, ' '));
  EXPECT_EQ(config.people.directory, std::string(62, ' '));
  EXPECT_EQ(config.encode().size(), 4u * 68);
}

TEST(RecordFile, ReadsZerosPastTheEndAndGrowsToARecordPut) {
  formats::RecordFile file(4, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(file.wholeRecords(), 1u);
  EXPECT_TRUE(file.hasPartialRecord());
  EXPECT_EQ(file.record(2), (std::vector<std::uint8_t>{5, 6, 0, 0}));
  EXPECT_EQ(file.record(3), (std::vector<std::uint8_t>{0, 0, 0, 0}));
  file.put(4, std::vector<std::uint8_t>{9, 9});
  EXPECT_EQ(file.bytes(),
            (std::vector<std::uint8_t>{1, 2, 3, 4, 5, 6, 0, 0, 0, 0, 0, 0, 9, 9, 0, 0}));
  file.keepRecords(1);
  EXPECT_EQ(file.bytes(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
  EXPECT_THROW(file.put(0, std::vector<std::uint8_t>{}), std::out_of_range);
}

namespace person_data = formats::person_data;

// A data file of `records` records of 60 bytes, each byte its record's
// number, with `versionText` in record 372 when the file reaches it.
constexpr std::ptrdiff_t kRecordBytes = 60;

// Where record n (from 1) starts.
std::ptrdiff_t at(std::ptrdiff_t record) {
  return (record - 1) * kRecordBytes;
}

std::vector<std::uint8_t> dataFileBytes(std::size_t records, std::string_view versionText) {
  std::vector<std::uint8_t> bytes;
  for (std::size_t n = 1; n <= records; ++n) {
    bytes.insert(bytes.end(), static_cast<std::size_t>(kRecordBytes), static_cast<std::uint8_t>(n));
  }
  if (records >= 372) {
    std::fill_n(bytes.begin() + at(372), 16, ' ');
    std::copy(versionText.begin(), versionText.end(), bytes.begin() + at(372));
  }
  return bytes;
}

struct DataFileCase {
  std::string name;
  std::vector<std::uint8_t> bytes;
  std::string problem;
};

class DataFileProblems : public ::testing::TestWithParam<DataFileCase> {};

TEST_P(DataFileProblems, NameWhyAFileCannotBeTakenWhole) {
  EXPECT_EQ(person_data::DataFileImage(GetParam().bytes).problem(), GetParam().problem);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DataFileProblems,
    ::testing::Values(DataFileCase{"Whole", dataFileBytes(372, "VERSION 2.3A"), ""},
                      DataFileCase{"WithAYear", dataFileBytes(372, "VERSION 2.3A1990"), ""},
                      DataFileCase{"CutInARecord",
                                   [] {
                                     auto bytes = dataFileBytes(372, "VERSION 2.3A");
                                     bytes.pop_back();
                                     return bytes;
                                   }(),
                                   "its size is not whole records of 60 bytes"},
                      DataFileCase{"OneRecordTooMany", dataFileBytes(373, "VERSION 2.3A"),
                                   "it has more than 372 records"},
                      DataFileCase{"AnotherVersion", dataFileBytes(372, "VERSION 1.0A"),
                                   "it is of another version"},
                      DataFileCase{"WithoutItsVersionRecord", dataFileBytes(371, ""),
                                   "it is of another version"}),
    [](const auto& p) { return p.param.name; });

TEST(DataFileImage, APutLeavesEveryOtherByteAsItWasRead) {
  // Records past 372 and the fields past 24 are nobody's: they stay.
  const std::vector<std::uint8_t> read = dataFileBytes(380, "VERSION 2.3A");
  person_data::DataFileImage image(read);
  person_data::FieldRecord manual;
  manual.field[1] = 2200;
  image.setRecord(367, manual);
  std::vector<std::uint8_t> expected = read;
  std::fill_n(expected.begin() + at(367), kRecordBytes, 0);
  expected[static_cast<std::size_t>(at(367))] = 0x98;  // 2200, the low byte first
  expected[static_cast<std::size_t>(at(367)) + 1] = 0x08;
  EXPECT_EQ(image.bytes(), expected);
  EXPECT_EQ(image.record(5).field[1], 0x0505);
}

TEST(DataFileImage, ReadsZerosPastItsEndAndGrowsByZeroRecords) {
  person_data::DataFileImage image(dataFileBytes(2, ""));
  EXPECT_EQ(image.record(3).field[1], 0);
  EXPECT_EQ(image.recordBytes(368), std::vector<std::uint8_t>(60, 0));
  person_data::FieldRecord rda;
  rda.field[24] = -1;
  image.setRecord(371, rda);
  ASSERT_EQ(image.sizeBytes(), std::size_t{371} * 60);
  EXPECT_EQ(image.record(2).field[30], 0x0202);
  EXPECT_EQ(image.record(100).field[1], 0);
  EXPECT_EQ(image.record(371).field[24], -1);
}

TEST(DataFileImage, ANewFileAndItsNextYear) {
  person_data::DataFileImage image;
  ASSERT_EQ(image.sizeBytes(), person_data::kDataFileBytes);
  EXPECT_EQ(image.problem(), "");
  EXPECT_EQ(image.version().year(), std::nullopt);
  person_data::FieldRecord values;
  values.field[4] = 1800;
  image.setRecord(366, values);
  image.setRecord(371, values);
  const person_data::DataFileImage next = image.forNewYear(1991);
  EXPECT_EQ(next.record(366).field[4], 0);
  EXPECT_EQ(next.record(371).field[4], 1800);
  EXPECT_EQ(next.version().year(), 1991);
  EXPECT_EQ(next.version().versionText.substr(0, 12), "VERSION 2.3A");
  EXPECT_EQ(image.version().year(), std::nullopt) << "the year before is left as it was";
}

}  // namespace
