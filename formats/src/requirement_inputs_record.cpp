#include "formats/requirement_inputs_record.hpp"

#include <cstddef>

namespace formats::person_data {
namespace {

// The byte offset of each field, in the order of the record's fields 1-10.
constexpr std::size_t kFieldWidth = 2;
constexpr std::size_t kHeight = 0 * kFieldWidth;
constexpr std::size_t kWeight = 1 * kFieldWidth;
constexpr std::size_t kAge = 2 * kFieldWidth;
constexpr std::size_t kSex = 3 * kFieldWidth;
constexpr std::size_t kLifeStage = 4 * kFieldWidth;
constexpr std::size_t kActivity = 5 * kFieldWidth;
constexpr std::size_t kMethod = 6 * kFieldWidth;
constexpr std::size_t kYear = 7 * kFieldWidth;
constexpr std::size_t kMonth = 8 * kFieldWidth;
constexpr std::size_t kDay = 9 * kFieldWidth;

}  // namespace

RequirementInputsRecord RequirementInputsRecord::decode(RecordView record) {
  RequirementInputsRecord decoded;
  decoded.height_mm = int16Field(record, kHeight);
  decoded.weight_dag = int16Field(record, kWeight);
  decoded.age_years = int16Field(record, kAge);
  decoded.sex = int16Field(record, kSex);
  decoded.lifeStage = int16Field(record, kLifeStage);
  decoded.activityLevel = int16Field(record, kActivity);
  decoded.method = int16Field(record, kMethod);
  decoded.year = int16Field(record, kYear);
  decoded.month = int16Field(record, kMonth);
  decoded.day = int16Field(record, kDay);
  return decoded;
}

Bytes RequirementInputsRecord::encode() const {
  Bytes bytes{};
  putInt16Field(bytes, kHeight, height_mm);
  putInt16Field(bytes, kWeight, weight_dag);
  putInt16Field(bytes, kAge, age_years);
  putInt16Field(bytes, kSex, sex);
  putInt16Field(bytes, kLifeStage, lifeStage);
  putInt16Field(bytes, kActivity, activityLevel);
  putInt16Field(bytes, kMethod, method);
  putInt16Field(bytes, kYear, year);
  putInt16Field(bytes, kMonth, month);
  putInt16Field(bytes, kDay, day);
  return bytes;
}

bool RequirementInputsRecord::isBlank() const {
  return *this == RequirementInputsRecord{};
}

}  // namespace formats::person_data
