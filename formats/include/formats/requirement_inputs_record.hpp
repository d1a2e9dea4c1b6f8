// Record 368 of a person's data file: what the RDA requirements (record
// 371) were computed from, so that the requirements section can show the
// person's inputs again and compute anew from them. 30 signed 16-bit
// little-endian fields like the other records of the file:
//
//   field 1  bytes 0-1    height in millimetres (0: never computed)
//   field 2  bytes 2-3    weight in decagrams (tens of grams)
//   field 3  bytes 4-5    age in years
//   field 4  bytes 6-7    sex: 1 female, 2 male
//   field 5  bytes 8-9    life stage: 0 neither, 1 pregnant, 2 lactating
//   field 6  bytes 10-11  activity level: 1 sedentary, 2 light, 3 moderate,
//                         4 active, 5 very active
//   field 7  bytes 12-13  resting metabolic rate equation: 1 Mifflin-St
//                         Jeor, 2 Harris-Benedict
//   fields 8-10 bytes 14-19  the day of the computation: year, month, day
//   fields 11-30 bytes 20-59 written as 0
//
// Height and weight are metric whatever the installation's units, so that
// changing the units never changes what is stored; millimetres and
// decagrams keep a value typed to a tenth of an inch or of a pound, and
// fit 16 bits for every adult (up to 32.7 m and 327 kg).
#pragma once

#include <cstdint>

#include "formats/person_data_file.hpp"

namespace formats::person_data {

inline constexpr int kRequirementInputsRecord = 368;

inline constexpr std::int16_t kSexFemale = 1;
inline constexpr std::int16_t kSexMale = 2;
inline constexpr std::int16_t kLifeStageNone = 0;
inline constexpr std::int16_t kLifeStagePregnant = 1;
inline constexpr std::int16_t kLifeStageLactating = 2;
inline constexpr std::int16_t kFirstActivityLevel = 1;
inline constexpr std::int16_t kLastActivityLevel = 5;
inline constexpr std::int16_t kMethodMifflinStJeor = 1;
inline constexpr std::int16_t kMethodHarrisBenedict = 2;

struct RequirementInputsRecord {
  std::int16_t height_mm = 0;
  std::int16_t weight_dag = 0;
  std::int16_t age_years = 0;
  std::int16_t sex = 0;
  std::int16_t lifeStage = kLifeStageNone;
  std::int16_t activityLevel = 0;
  std::int16_t method = 0;
  std::int16_t year = 0;
  std::int16_t month = 0;
  std::int16_t day = 0;

  static RequirementInputsRecord decode(RecordView record);
  Bytes encode() const;
  // True for a record of zeros: the requirements were never computed.
  bool isBlank() const;

  friend bool operator==(const RequirementInputsRecord&, const RequirementInputsRecord&) = default;
};

}  // namespace formats::person_data
