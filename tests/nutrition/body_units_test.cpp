// The unit conversions, against the exact definitions of the pound
// (0.45359237 kg) and the inch (2.54 cm), and the vitamin units.
#include <gtest/gtest.h>

#include "nutrition/body_units.hpp"
#include "nutrition/vitamin_units.hpp"

namespace {

using nutrition::HeightUnit;
using nutrition::WeightUnit;

TEST(BodyUnits, ConvertPoundsAndInchesExactly) {
  EXPECT_DOUBLE_EQ(nutrition::kilogramsOfPounds(100), 45.359237);
  EXPECT_DOUBLE_EQ(nutrition::poundsOfKilograms(45.359237), 100);
  EXPECT_DOUBLE_EQ(nutrition::centimetresOfInches(71), 180.34);
  EXPECT_DOUBLE_EQ(nutrition::inchesOfCentimetres(180.34), 71);
  EXPECT_DOUBLE_EQ(nutrition::kilogramsOf(176, WeightUnit::Pounds), 79.83225712);
  EXPECT_DOUBLE_EQ(nutrition::kilogramsOf(80, WeightUnit::Kilograms), 80);
  EXPECT_DOUBLE_EQ(nutrition::weightIn(80, WeightUnit::Kilograms), 80);
  EXPECT_DOUBLE_EQ(nutrition::centimetresOf(60, HeightUnit::Inches), 152.4);
  EXPECT_DOUBLE_EQ(nutrition::heightIn(152.4, HeightUnit::Centimetres), 152.4);
  EXPECT_DOUBLE_EQ(nutrition::heightIn(152.4, HeightUnit::Inches), 60);
}

TEST(VitaminUnits, GiveInternationalUnitsOfMicrograms) {
  EXPECT_DOUBLE_EQ(nutrition::vitaminDIuOfUg(15), 600);  // 1 IU = 0.025 ug
  EXPECT_DOUBLE_EQ(nutrition::vitaminDIuOfUg(20), 800);
  EXPECT_DOUBLE_EQ(nutrition::vitaminAIuOfUgRae(900), 3000);  // 1 IU = 0.3 ug retinol
  EXPECT_NEAR(nutrition::vitaminAIuOfUgRae(0.3), 1, 1e-12);
}

}  // namespace
