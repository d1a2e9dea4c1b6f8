// The pieces of a tracker's CSV below the header: numbers as trackers write
// them, the family's rounding, and headers reduced to words and units.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tools/cell_numbers.hpp"
#include "tools/column_units.hpp"
#include "tools/header_words.hpp"

namespace {

using tools::parseDecimalNumber;
using tools::roundedHalfToEven;

TEST(CellNumbers, DecimalsAsTrackersWriteThemAndNothingElse) {
  struct Case {
    std::string text;
    std::optional<long double> value;
  };
  const std::vector<Case> cases{
      {"85", 85},
      {"85.0", 85},
      {"-2.5", -2.5},
      {"+3", 3},
      {".75", 0.75},
      {"12.", 12},
      {"0007", 7},
      {"12.300000190734863", 12.300000190734863L},
      {"", std::nullopt},
      {"-", std::nullopt},
      {".", std::nullopt},
      {"1e3", std::nullopt},
      {"1,5", std::nullopt},
      {"1.2.3", std::nullopt},
      {" 5", std::nullopt},
      {"nan", std::nullopt},
      {"1234567890123456789", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto value = parseDecimalNumber(c.text);
    ASSERT_EQ(value.has_value(), c.value.has_value()) << c.text;
    if (value) {
      EXPECT_NEAR(static_cast<double>(*value), static_cast<double>(*c.value), 1e-9) << c.text;
    }
  }
}

TEST(CellNumbers, HalvesGoToTheEvenNeighbour) {
  struct Case {
    long double value;
    long double rounded;
    bool changed;
  };
  const std::vector<Case> cases{
      {2.5L, 2, true},
      {3.5L, 4, true},
      {-2.5L, -2, true},
      {-3.5L, -4, true},
      {12.5L, 12, true},
      {13.5L, 14, true},
      {2.4L, 2, true},
      {2.6L, 3, true},
      {-0.4L, 0, true},
      {85.0L, 85, false},
      {0, 0, false},
      // Not exact in binary, but a whole number and a half as written.
      {0.1L * 1000, 100, false},
      {0.0125L * 40, 0, true},
      {900 * (1.0L / 0.3L), 3000, false},
  };
  for (const Case& c : cases) {
    const auto got = roundedHalfToEven(c.value);
    EXPECT_EQ(got.value, c.rounded) << static_cast<double>(c.value);
    EXPECT_EQ(got.changed, c.changed) << static_cast<double>(c.value);
  }
}

TEST(HeaderWords, OneFormForEverySpelling) {
  struct Case {
    std::string header;
    std::string words;
  };
  const std::vector<Case> cases{
      {"Energy (kcal)", "energy kcal"},
      {"  Sat. Fat ", "sat fat"},
      {"B1 (Thiamine)", "b1 thiamine"},
      {"Trans-Fats", "trans fats"},
      {"\xC2\xB5g", "ug"},
      {"\xCE\xBCg RAE", "ug rae"},
      {"\xB5g", "ug"},
      {"Fibre_total", "fibre total"},
      {"%", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(tools::headerWords(c.header), c.words) << c.header;
}

TEST(HeaderWords, TheLastGroupIsTheUnit) {
  struct Case {
    std::string header;
    std::optional<std::pair<std::string, std::string>> parts;
  };
  const std::vector<Case> cases{
      {"B1 (Thiamine) (mg)", std::pair{"B1 (Thiamine)", "mg"}},
      {"Fibre [g]", std::pair{"Fibre", "g"}},
      {"Calcium(%)", std::pair{"Calcium", "%"}},
      {"Protein", std::nullopt},
      {"(g)", std::nullopt},
      {"Fat (g", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto parts = tools::splitLastGroup(c.header);
    ASSERT_EQ(parts.has_value(), c.parts.has_value()) << c.header;
    if (parts) {
      EXPECT_EQ(parts->name, c.parts->first);
      EXPECT_EQ(parts->unit, c.parts->second);
    }
  }
}

TEST(ColumnUnits, TheWeightsFollowTheInstallation) {
  using formats::config::WeightUnit;
  using tools::ItemUnit;
  EXPECT_EQ(tools::itemUnitOf(3, WeightUnit::Pounds), ItemUnit::Pounds);
  EXPECT_EQ(tools::itemUnitOf(3, WeightUnit::Kilograms), ItemUnit::Kilograms);
  EXPECT_EQ(tools::itemUnitOf(10, WeightUnit::Pounds), ItemUnit::Milligrams) << "cholesterol";
  EXPECT_EQ(tools::itemUnitOf(22, WeightUnit::Pounds), ItemUnit::Grams) << "fiber";
  EXPECT_FALSE(tools::unitFactor(ItemUnit::Grams, "iu").has_value());
  EXPECT_FALSE(tools::unitFactor(ItemUnit::VitaminDUnits, "kcal").has_value());
}

}  // namespace
