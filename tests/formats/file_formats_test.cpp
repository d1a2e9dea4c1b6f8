// The record structs against records built byte by byte here, so that a
// writer and a reader sharing a fault cannot hide it.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "formats/config_file.hpp"
#include "formats/password.hpp"
#include "formats/person_data_file.hpp"
#include "formats/personnel_file.hpp"
#include "formats/version.hpp"
#include "record_text.hpp"

namespace {

using formats_test::bytesOf;
using formats_test::padded;

TEST(ConfigFile, StatusRecordFieldsSitAtTheirOffsets) {
  const std::string record = padded("CONFIGURED OK", 25) + padded("VERSION 2.3A", 25) + "PQRSTUVW" +
                             padded("  Y", 8) + "xx";
  ASSERT_EQ(record.size(), 68u);
  const auto status = formats::config::StatusRecord::decode(bytesOf(record));
  EXPECT_EQ(status.statusText, padded("CONFIGURED OK", 25));
  EXPECT_EQ(status.versionText, padded("VERSION 2.3A", 25));
  EXPECT_EQ(status.masterPassword, "PQRSTUVW");
  EXPECT_EQ(status.passwordProtection, "  Y     ");
}

TEST(ConfigFile, DefaultPersonAndDirectoryRecords) {
  const std::string record1 = std::string(58, '#') + "JOHN    " + "..";
  const auto person = formats::config::DefaultPersonRecord::decode(bytesOf(record1));
  EXPECT_EQ(person.defaultPerson, "JOHN    ");

  const std::string record4 = padded("  A:\\DIET\\", 62) + "zzzzzz";
  const auto dir = formats::config::DirectoryRecord::decode(bytesOf(record4));
  EXPECT_EQ(dir.directory, padded("  A:\\DIET\\", 62));
}

TEST(ConfigFile, EncodedRecordsAreBlankPadded) {
  formats::config::StatusRecord status{"READY", "VERSION 2.3A", "ABCDEFGH", "Y"};
  const auto bytes = status.encode();
  const std::string text(bytes.begin(), bytes.end());
  EXPECT_EQ(text,
            padded("READY", 25) + padded("VERSION 2.3A", 25) + "ABCDEFGH" + padded("Y", 8) + "  ");
  EXPECT_EQ(formats::config::StatusRecord::decode(bytes).masterPassword, "ABCDEFGH");
}

TEST(ConfigFile, ShortRecordReadsZeroBytes) {
  const auto status = formats::config::StatusRecord::decode(bytesOf("NOT CONF"));
  EXPECT_EQ(status.versionText, std::string(25, '\0'));
}

TEST(PersonnelFile, HeaderAndPersonFields) {
  const std::string header =
      padded("    3", 25) + padded("VERSION 2.3A", 25) + std::string(18, ' ');
  const auto h = formats::personnel::HeaderRecord::decode(bytesOf(header));
  EXPECT_EQ(formats::personnel::parseRecordCount(h.recordCountText), 3);
  EXPECT_EQ(h.versionText.substr(0, 12), "VERSION 2.3A");

  const std::string person =
      padded("SMITH", 25) + padded("JOHN", 25) + "pw-store" + "JSMITH  " + "  ";
  const auto p = formats::personnel::PersonRecord::decode(bytesOf(person));
  EXPECT_EQ(p.name2, padded("SMITH", 25));
  EXPECT_EQ(p.name1, padded("JOHN", 25));
  EXPECT_EQ(p.storedPassword, "pw-store");
  EXPECT_EQ(p.dataFile, "JSMITH  ");
  const auto encoded = p.encode();
  EXPECT_EQ(std::string(encoded.begin(), encoded.end()), person);
}

TEST(PersonnelFile, RecordCountText) {
  struct Case {
    std::string text;
    std::optional<long> count;
  };
  const std::vector<Case> cases = {
      {"1", 1},           {"   12  ", 12},       {"0", 0},
      {"-5", -5},         {"99999", 99999},      {"abc", std::nullopt},
      {"", std::nullopt}, {"   ", std::nullopt}, {"7x", 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::personnel::parseRecordCount(c.text), c.count) << '"' << c.text << '"';
  }
}

TEST(PersonnelFile, PlainBaseNames) {
  struct Case {
    std::string name;
    bool plain;
  };
  const std::vector<Case> cases = {
      {"JSMITH  ", true},
      {"A", true},
      {"12345678", true},
      {"        ", false},
      {"..      ", false},
      {"A\\B     ", false},
      {"A/B", false},
      {"C:X     ", false},
      {"A.B", false},
      {" LEAD", false},
      {std::string("A\0B", 3), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::personnel::isPlainBaseName(c.name), c.plain) << '"' << c.name << '"';
  }
}

TEST(PersonDataFile, FieldsAreSignedLittleEndian) {
  std::array<std::uint8_t, 60> record{};
  record[0] = 0xFF;  // field 1: FF FF = -1
  record[1] = 0xFF;
  record[2] = 0x00;  // field 2: 00 80 = -32768
  record[3] = 0x80;
  record[4] = 0x34;  // field 3: 34 12 = 0x1234
  record[5] = 0x12;
  record[46] = 0xFF;  // field 24: FF 7F = 32767
  record[47] = 0x7F;
  record[58] = 0x01;  // field 30
  const auto decoded = formats::person_data::FieldRecord::decode(record);
  EXPECT_EQ(decoded.field[1], -1);
  EXPECT_EQ(decoded.field[2], -32768);
  EXPECT_EQ(decoded.field[3], 0x1234);
  EXPECT_EQ(decoded.field[24], 32767);
  EXPECT_EQ(decoded.field[30], 1);
  EXPECT_EQ(decoded.encode(), record);
}

TEST(PersonDataFile, VersionRecord) {
  const std::string record = "VERSION 2.9Z" + std::string(48, 'q');
  EXPECT_EQ(formats::person_data::VersionRecord::decode(bytesOf(record)).versionText,
            "VERSION 2.9Z");
  EXPECT_TRUE(formats::versionMatches("VERSION 2.9Z"));
  EXPECT_FALSE(formats::versionMatches("VERSION 3.0A"));
  EXPECT_FALSE(formats::versionMatches(std::string(12, '\0')));
}

TEST(PersonDataFile, TheYearOfTheDayRecordsSitsInBytes12To15OfTheVersionRecord) {
  using formats::person_data::VersionRecord;
  const std::string record = "VERSION 2.3A" + std::string("2026") + std::string(44, ' ');
  const auto version = VersionRecord::decode(bytesOf(record));
  EXPECT_EQ(version.versionText, "VERSION 2.3A");
  EXPECT_EQ(version.year(), 2026);
  const auto reencoded = version.encode();
  EXPECT_EQ(std::string(reencoded.begin(), reencoded.end()), record);

  // Files that predate the year: blanks, or the zeros of a missing record.
  struct Case {
    std::string yearBytes;
    std::optional<int> year;
  };
  const Case cases[] = {{"    ", std::nullopt}, {std::string(4, '\0'), std::nullopt},
                        {"20 6", std::nullopt}, {"0999", std::nullopt},
                        {"1987", 1987},         {"9999", 9999}};
  for (const auto& c : cases) {
    const std::string bytes = "VERSION 2.3A" + c.yearBytes + std::string(44, ' ');
    EXPECT_EQ(VersionRecord::decode(bytesOf(bytes)).year(), c.year) << c.yearBytes;
  }

  VersionRecord fresh{"VERSION 2.3A"};
  EXPECT_EQ(fresh.year(), std::nullopt);
  fresh.setYear(2027);
  const auto encoded = fresh.encode();
  EXPECT_EQ(std::string(encoded.begin() + 12, encoded.begin() + 16), "2027");
  EXPECT_THROW(fresh.setYear(99999), std::out_of_range);
}

TEST(ConfigFile, InstallationSettingsSitInTheFirst58BytesOfRecord1) {
  using formats::config::HeightUnit;
  using formats::config::InstallationSettings;
  using formats::config::WeightUnit;
  const std::string record1 = "KGCM2" + std::string(53, ' ') + "JOHN    " + "  ";
  const auto person = formats::config::DefaultPersonRecord::decode(bytesOf(record1));
  const InstallationSettings metric = person.settings();
  EXPECT_EQ(metric.weight, WeightUnit::Kilograms);
  EXPECT_EQ(metric.height, HeightUnit::Centimetres);
  EXPECT_EQ(metric.firstWeekday, 2);
  EXPECT_EQ(metric.encode(), record1.substr(0, 58));

  // Blank (older configurations) and values that are none of ours: the defaults.
  for (const std::string& leading : {std::string(58, ' '), std::string(58, '\0'),
                                     "kgcm9" + std::string(53, ' '), std::string("LB")}) {
    EXPECT_EQ(InstallationSettings::decode(leading), InstallationSettings{});
  }
  EXPECT_EQ(InstallationSettings{}.encode(), "LBIN1" + std::string(53, ' '));
}

TEST(Password, StoredFormAddsTheOffsetToTheCapitalisedPaddedText) {
  const std::string stored = formats::storedPasswordForm("ab1");
  ASSERT_EQ(stored.size(), 8u);
  EXPECT_EQ(static_cast<unsigned char>(stored[0]), 'A' + 37);
  EXPECT_EQ(static_cast<unsigned char>(stored[1]), 'B' + 37);
  EXPECT_EQ(static_cast<unsigned char>(stored[2]), '1' + 37);
  for (std::size_t i = 3; i < 8; ++i) EXPECT_EQ(static_cast<unsigned char>(stored[i]), ' ' + 37);
  EXPECT_EQ(formats::storedPasswordForm("ABCDEFGHIJ"), formats::storedPasswordForm("abcdefgh"));
  EXPECT_EQ(formats::storedPasswordForm(""), std::string(8, static_cast<char>(' ' + 37)));
}

}  // namespace
