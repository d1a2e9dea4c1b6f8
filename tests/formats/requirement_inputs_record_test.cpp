// Record 368 of the data file against a record built byte by byte.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "formats/requirement_inputs_record.hpp"

namespace {

namespace person_data = formats::person_data;

// 180.3 cm, 79.83 kg, 52 years, a woman, lactating, very active,
// Harris-Benedict, computed on 15 June 2024; then bytes of zeros.
std::vector<std::uint8_t> builtRecord() {
  std::vector<std::uint8_t> bytes = {
      0x0B, 0x07,  // 1803 mm
      0x2F, 0x1F,  // 7983 dag
      0x34, 0x00,  // 52
      0x01, 0x00,  // female
      0x02, 0x00,  // lactating
      0x05, 0x00,  // very active
      0x02, 0x00,  // Harris-Benedict
      0xE8, 0x07,  // 2024
      0x06, 0x00,  // June
      0x0F, 0x00,  // 15
  };
  bytes.resize(person_data::kRecordLength, 0);
  return bytes;
}

TEST(RequirementInputsRecord, DecodesTheFieldsAtTheirOffsets) {
  const auto record = person_data::RequirementInputsRecord::decode(builtRecord());
  EXPECT_EQ(record.height_mm, 1803);
  EXPECT_EQ(record.weight_dag, 7983);
  EXPECT_EQ(record.age_years, 52);
  EXPECT_EQ(record.sex, person_data::kSexFemale);
  EXPECT_EQ(record.lifeStage, person_data::kLifeStageLactating);
  EXPECT_EQ(record.activityLevel, person_data::kLastActivityLevel);
  EXPECT_EQ(record.method, person_data::kMethodHarrisBenedict);
  EXPECT_EQ(record.year, 2024);
  EXPECT_EQ(record.month, 6);
  EXPECT_EQ(record.day, 15);
  EXPECT_FALSE(record.isBlank());
}

TEST(RequirementInputsRecord, EncodesTheSameBytes) {
  const auto bytes = person_data::RequirementInputsRecord::decode(builtRecord()).encode();
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.end()), builtRecord());
}

TEST(RequirementInputsRecord, ARecordBeyondTheFileIsBlank) {
  const std::vector<std::uint8_t> none;
  EXPECT_TRUE(person_data::RequirementInputsRecord::decode(none).isBlank());
  auto bytes = builtRecord();
  bytes.assign(bytes.size(), 0);
  bytes[19] = 0x01;  // only the day's high byte
  EXPECT_FALSE(person_data::RequirementInputsRecord::decode(bytes).isBlank());
  EXPECT_EQ(person_data::RequirementInputsRecord::decode(bytes).day, 256);
}

}  // namespace
