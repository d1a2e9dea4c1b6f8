// Files held whole for a change: the configuration's four records, built
// byte by byte, and a record file's records.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formats/config_file.hpp"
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

}  // namespace
