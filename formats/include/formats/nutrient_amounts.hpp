// Amounts of food energy and nutrients: what a serving of a food holds, what
// a diary entry adds to a day, what a day adds up to. Each value is kept in
// thousandths of its unit (calories, grams, milligrams, international units)
// so that the small ones survive (0.005 mg of thiamine is 5), and indexed by
// the day-record field it adds to: field 4 the calories eaten, fields 5-24
// the twenty nutrients.
#pragma once

#include <array>
#include <cstdint>

namespace formats {

inline constexpr int kCaloriesEatenField = 4;
inline constexpr int kFirstNutrientField = 5;
inline constexpr int kLastNutrientField = 24;
inline constexpr int kNutrientCount = kLastNutrientField - kFirstNutrientField + 1;
inline constexpr std::int64_t kMilliPerUnit = 1000;

struct NutrientAmounts {
  // milli[f] for the fields f = 4 .. 24; slots 0-3 stay zero.
  std::array<std::int64_t, kLastNutrientField + 1> milli{};

  // Field 4 .. 24; anything else is a programming error (checked).
  std::int64_t& operator[](int field);
  std::int64_t operator[](int field) const;

  NutrientAmounts& operator+=(const NutrientAmounts& other);
  NutrientAmounts& operator-=(const NutrientAmounts& other);
  // Every value times `factor`, to the nearest thousandth (halves to even).
  NutrientAmounts scaled(double factor) const;

  friend bool operator==(const NutrientAmounts&, const NutrientAmounts&) = default;
};

// A whole-unit record value from thousandths: rounded to the nearest whole
// number with halves to the even neighbour, then held to the 16 bits of a
// record field. `clamped` tells that the value did not fit.
struct RecordValue {
  std::int16_t value = 0;
  bool clamped = false;
};
RecordValue recordValueOfMilli(std::int64_t milli);

// Thousandths from a decimal amount (to the nearest, halves to even).
std::int64_t milliOf(double amount);

}  // namespace formats
