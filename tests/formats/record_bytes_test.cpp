// The shared field rules of the record formats: decimal counts, the zero
// bytes of a short text record, and the size check of a whole-file reader.
#include "formats/record_bytes.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "formats/file_damage.hpp"

namespace {

TEST(DecimalCount, DigitsWithBlanksAroundThemAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<long> count;
  };
  const std::vector<Case> cases = {
      {"2     ", 2},
      {"  17  ", 17},
      {"007", 7},
      {"999999", 999999},
      {"999999999999999999", 999999999999999999L},
      {"9999999999999999999", std::nullopt},  // more than a long holds
      {"", std::nullopt},
      {"      ", std::nullopt},
      {"1 2", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"two", std::nullopt},
      {std::string("1\0", 2), std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formats::decimalCount(c.text), c.count) << '"' << c.text << '"';
  }
}

TEST(BlankTrailingZeros, OnlyTheZerosThatRunToTheEndBecomeBlanks) {
  struct Case {
    std::string stored;
    std::string read;
  };
  const std::vector<Case> cases = {
      {std::string("AB\0\0", 4), "AB  "},
      {std::string("A\0B\0", 4), std::string("A\0B ", 4)},
      {std::string(3, '\0'), "   "},
      {"ABC", "ABC"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::uint8_t> record(c.stored.begin(), c.stored.end());
    formats::blankTrailingZeros(record);
    EXPECT_EQ(std::string(record.begin(), record.end()), c.read);
  }
}

TEST(RequireWholeRecords, AFileIsItsHeaderAndWholeRecords) {
  const auto refusal = [](std::size_t size) -> std::string {
    try {
      formats::requireWholeRecords(std::vector<std::uint8_t>(size), 4);
    } catch (const formats::DamagedFile& damage) {
      EXPECT_EQ(damage.record(), 0);
      return damage.reason();
    }
    return {};
  };
  EXPECT_EQ(refusal(0), "the file is shorter than its header record");
  EXPECT_EQ(refusal(3), "the file is shorter than its header record");
  EXPECT_EQ(refusal(9), "9 bytes are not a whole number of 4-byte records");
  EXPECT_EQ(refusal(4), "");
  EXPECT_EQ(refusal(12), "");
}

TEST(RecordAt, RecordsCountFromOne) {
  const std::vector<std::uint8_t> file = {1, 2, 3, 4, 5, 6};
  const formats::RecordView second = formats::recordAt(file, 2, 2);
  EXPECT_EQ(std::vector<std::uint8_t>(second.begin(), second.end()),
            (std::vector<std::uint8_t>{3, 4}));
  std::vector<std::uint8_t> image;
  formats::appendRecord(image, formats::recordAt(file, 2, 3));
  formats::appendRecord(image, formats::recordAt(file, 2, 1));
  EXPECT_EQ(image, (std::vector<std::uint8_t>{5, 6, 1, 2}));
}

}  // namespace
