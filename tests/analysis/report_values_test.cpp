// The arithmetic of the reports: sums over the days of a range, their
// averages rounded with halves to the even neighbour, and the length of the
// progress line.
#include <gtest/gtest.h>

#include <vector>

#include "analysis/report_values.hpp"

namespace {

using analysis::DayValues;
using formats::person_data::FieldRecord;

FieldRecord dayWith(int item, int value) {
  FieldRecord day;
  day.field[static_cast<std::size_t>(item)] = static_cast<std::int16_t>(value);
  return day;
}

TEST(ReportValues, TakesFieldsOneToTwentyFourOfADay) {
  FieldRecord day;
  for (int k = 1; k <= 30; ++k) {
    day.field[static_cast<std::size_t>(k)] = static_cast<std::int16_t>(-k);
  }
  const DayValues values = analysis::dayValuesOf(day);
  for (int k = 1; k <= 24; ++k) EXPECT_EQ(values[static_cast<std::size_t>(k)], -k) << k;
}

struct AverageCase {
  std::vector<int> days;  // one item's values, day by day
  float average;
};

TEST(ReportValues, AveragesRoundToTheNearestWithHalvesToEven) {
  const std::vector<AverageCase> cases{
      {{12, 13}, 12},          {{13, 14}, 14}, {{-2, -3}, -2},
      {{-3, -4}, -4},          {{0, 1}, 0},    {{0, -1}, 0},
      {{1, 2, 2}, 2},          {{1, 1, 2}, 1}, {{-1, -1, -2}, -1},
      {{-1, -2, -2}, -2},      {{7}, 7},       {{0, 0, 0, 1}, 0},
      {{0, 0, 1, 1, 1, 1}, 1},
  };
  for (const AverageCase& c : cases) {
    DayValues sums{};
    for (int value : c.days) analysis::addDay(sums, dayWith(9, value));
    analysis::averageOver(sums, static_cast<int>(c.days.size()));
    EXPECT_EQ(sums[9], c.average) << ::testing::PrintToString(c.days);
    EXPECT_EQ(sums[8], 0.0f);
  }
}

TEST(ReportValues, SumsOfAFullYearAtTheLimitsStayExact) {
  DayValues sums{};
  for (int d = 1; d <= 366; ++d) {
    FieldRecord day;
    day.field[1] = 32767;
    day.field[2] = -32768;
    day.field[3] = static_cast<std::int16_t>(d % 2 == 0 ? 32767 : 32766);
    day.field[24] = static_cast<std::int16_t>(d == 1 ? 1 : 32767);
    analysis::addDay(sums, day);
  }
  EXPECT_EQ(sums[1], 11992722.0f);
  EXPECT_EQ(sums[2], -11993088.0f);
  EXPECT_EQ(sums[3], 11992539.0f);
  EXPECT_EQ(sums[24], 11959956.0f);

  analysis::averageOver(sums, 366);
  EXPECT_EQ(sums[1], 32767.0f);
  EXPECT_EQ(sums[2], -32768.0f);
  EXPECT_EQ(sums[3], 32766.0f);   // exactly 32766.5
  EXPECT_EQ(sums[24], 32677.0f);  // 32677.475
}

struct HyphenCase {
  int startDay;
  int stopDay;
  int resolution;
  int hyphens;
};

TEST(ReportValues, TheProgressLineCountsTheDaysAfterTheFirst) {
  const std::vector<HyphenCase> cases{
      {10, 10, 2, 0},  {1, 6, 2, 1},   {1, 6, 1, 0},  {1, 26, 1, 2},
      {1, 36, 1, 4},   {1, 51, 2, 10}, {1, 51, 1, 5}, {1, 366, 2, 73},
      {1, 366, 1, 36}, {1, 8, 2, 1},   {1, 9, 2, 2},
  };
  for (const HyphenCase& c : cases) {
    EXPECT_EQ(analysis::progressHyphens(c.startDay, c.stopDay, c.resolution), c.hyphens)
        << c.startDay << ".." << c.stopDay << " at " << c.resolution;
  }
}

}  // namespace
