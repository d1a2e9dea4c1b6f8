#include "platform/number_form.hpp"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

namespace platform {
namespace {

struct SingleCase {
  float value;
  const char* text;
};

class NumberTextSingle : public testing::TestWithParam<SingleCase> {};

TEST_P(NumberTextSingle, StandardForm) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Whole, NumberTextSingle,
                         testing::Values(SingleCase{0.0f, " 0 "}, SingleCase{-0.0f, " 0 "},
                                         SingleCase{1.0f, " 1 "}, SingleCase{-1.0f, "-1 "},
                                         SingleCase{100.0f, " 100 "}, SingleCase{1990.0f, " 1990 "},
                                         SingleCase{-32768.0f, "-32768 "},
                                         SingleCase{1234567.0f, " 1234567 "},
                                         SingleCase{9999999.0f, " 9999999 "},
                                         SingleCase{-9999999.0f, "-9999999 "}));

INSTANTIATE_TEST_SUITE_P(
    Fractions, NumberTextSingle,
    testing::Values(SingleCase{1.0f / 3.0f, " .3333333 "}, SingleCase{-0.5f, "-.5 "},
                    SingleCase{2.5f, " 2.5 "}, SingleCase{0.1f, " .1 "},
                    SingleCase{123.456f, " 123.456 "}, SingleCase{2.0f / 3.0f, " .6666667 "},
                    SingleCase{-1234.5f, "-1234.5 "}, SingleCase{0.001f, " .001 "},
                    SingleCase{1e-7f, " .0000001 "}, SingleCase{1.2999996f, " 1.3 "}));

INSTANTIATE_TEST_SUITE_P(
    SevenDigitRounding, NumberTextSingle,
    testing::Values(SingleCase{1234567.5f, " 1234568 "},   // exact tie, away from zero
                    SingleCase{-1234567.5f, "-1234568 "},  // the same below zero
                    SingleCase{1234566.5f, " 1234567 "},   // tie, not to even
                    SingleCase{123456.78f, " 123456.8 "},  // 8th digit rounds up
                    SingleCase{123456.73f, " 123456.7 "}));

INSTANTIATE_TEST_SUITE_P(
    ExponentForm, NumberTextSingle,
    testing::Values(SingleCase{1e18f, " 1E+18 "}, SingleCase{12345678.0f, " 1.234568E+07 "},
                    SingleCase{-12345678.0f, "-1.234568E+07 "}, SingleCase{1e7f, " 1E+07 "},
                    SingleCase{12345665.0f, " 1.234567E+07 "}, SingleCase{1e-8f, " 1E-08 "},
                    SingleCase{0.0001234567f, " 1.234567E-04 "}, SingleCase{1.5e-10f, " 1.5E-10 "},
                    SingleCase{1e38f, " 1E+38 "}, SingleCase{FLT_MAX, " 3.402823E+38 "}));

TEST(NumberTextSingleLimits, NonFiniteValuesPrintAsTheLimitOrZero) {
  EXPECT_EQ(numberText(std::numeric_limits<float>::infinity()), " 3.402823E+38 ");
  EXPECT_EQ(numberText(-std::numeric_limits<float>::infinity()), "-3.402823E+38 ");
  EXPECT_EQ(numberText(std::numeric_limits<float>::quiet_NaN()), " 0 ");
}

struct DoubleCase {
  double value;
  const char* text;
};

class NumberTextDouble : public testing::TestWithParam<DoubleCase> {};

TEST_P(NumberTextDouble, StandardForm) {
  EXPECT_EQ(numberText(GetParam().value), GetParam().text) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextDouble,
    testing::Values(DoubleCase{0.0, " 0 "}, DoubleCase{1419758.0, " 1419758 "},
                    DoubleCase{2447893.0, " 2447893 "}, DoubleCase{1.0 / 3.0, " .3333333 "},
                    DoubleCase{-0.5, "-.5 "}, DoubleCase{12345678.0, " 12345678 "},
                    DoubleCase{-98765432.0, "-98765432 "},
                    DoubleCase{1234567890123456.0, " 1234567890123456 "},
                    DoubleCase{12345678.5, " 12345678.5 "}, DoubleCase{1e17, " 1D+17 "},
                    DoubleCase{12345678901234567.0, " 1.234567890123457D+16 "}));

struct UsingCase {
  const char* field;
  double value;
  const char* text;
};

class UsingText : public testing::TestWithParam<UsingCase> {};

TEST_P(UsingText, RightAlignedOrPercent) {
  const UsingCase& c = GetParam();
  EXPECT_EQ(usingText(c.field, c.value), c.text) << c.field << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UsingText,
    testing::Values(UsingCase{"##", 5, " 5"}, UsingCase{"##", 12, "12"}, UsingCase{"##", 0, " 0"},
                    UsingCase{"##", 123, "%123"}, UsingCase{"##", 99.4, "99"},
                    UsingCase{"##", 99.5, "%100"}, UsingCase{"##", 2.5, " 3"},
                    UsingCase{"##", -5, "-5"}, UsingCase{"##", -12, "%-12"},
                    UsingCase{"##", -0.4, " 0"}, UsingCase{"#####", 2000, " 2000"},
                    UsingCase{"#####", 99999, "99999"}, UsingCase{"#####", 123456, "%123456"},
                    UsingCase{"#####", -1234, "-1234"}, UsingCase{"#####", 7.6, "    8"}));

struct WholeCase {
  double value;
  long expected;
};

class RoundHalfEven : public testing::TestWithParam<WholeCase> {};

TEST_P(RoundHalfEven, IsBasicCint) {
  EXPECT_EQ(roundHalfEven(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, RoundHalfEven,
                         testing::Values(WholeCase{2.5, 2}, WholeCase{3.5, 4}, WholeCase{-2.5, -2},
                                         WholeCase{-3.5, -4}, WholeCase{0.5, 0}, WholeCase{1.5, 2},
                                         WholeCase{-0.5, 0}, WholeCase{2.4999, 2},
                                         WholeCase{2.5001, 3}, WholeCase{-2.6, -3}, WholeCase{0, 0},
                                         WholeCase{36.5, 36},
                                         WholeCase{1e30, std::numeric_limits<long>::max()},
                                         WholeCase{-1e30, std::numeric_limits<long>::min()},
                                         WholeCase{std::nan(""), 0}));

class BasicInt : public testing::TestWithParam<WholeCase> {};

TEST_P(BasicInt, IsTheFloor) {
  EXPECT_EQ(basicInt(GetParam().value), GetParam().expected) << GetParam().value;
}

INSTANTIATE_TEST_SUITE_P(Cases, BasicInt,
                         testing::Values(WholeCase{2.5, 2}, WholeCase{-2.5, -3},
                                         WholeCase{2.999, 2}, WholeCase{-0.1, -1}, WholeCase{3, 3},
                                         WholeCase{-3, -3}, WholeCase{0, 0},
                                         WholeCase{1e30, std::numeric_limits<long>::max()}));

struct ValCase {
  const char* text;
  double expected;
};

class LeadingNumber : public testing::TestWithParam<ValCase> {};

TEST_P(LeadingNumber, IsBasicVal) {
  EXPECT_EQ(leadingNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LeadingNumber,
    testing::Values(ValCase{"", 0}, ValCase{"12", 12}, ValCase{"   7", 7}, ValCase{"\t9", 9},
                    ValCase{"-3", -3}, ValCase{"+4", 4}, ValCase{".5", 0.5}, ValCase{"-.5", -0.5},
                    ValCase{"2.25", 2.25}, ValCase{"0007", 7}, ValCase{"12AB", 12},
                    ValCase{"3 4", 3}, ValCase{"1.2.3", 1.2}, ValCase{"A", 0}, ValCase{"a12", 0},
                    ValCase{"+", 0}, ValCase{"-", 0}, ValCase{".", 0}, ValCase{"-.", 0},
                    ValCase{"\x1B", 0}, ValCase{"1E3", 1000}, ValCase{"2e-1", 0.2},
                    ValCase{"1.5D1", 15}, ValCase{"2E", 2}, ValCase{"2E+", 2}, ValCase{"2EX", 2},
                    ValCase{"1e999", DBL_MAX}, ValCase{"-1e999", -DBL_MAX}, ValCase{"1e-999", 0}));

}  // namespace
}  // namespace platform
