// The day values of the graph items, the vertical scale and the mapping of
// days and values to pixels.
#include "analysis/graph_scale.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/graph_items.hpp"
#include "analysis/item_tables.hpp"

namespace analysis {
namespace {

using formats::person_data::FieldRecord;

FieldRecord dayWith(std::initializer_list<std::pair<int, std::int16_t>> fields) {
  FieldRecord day;
  for (auto [k, v] : fields) day.field[static_cast<std::size_t>(k)] = v;
  return day;
}

TEST(GraphItems, PlottedDayValues) {
  const FieldRecord day = dayWith({{1, 2100}, {2, 1800}, {3, 152}, {4, 2500}, {5, 61}, {24, -7}});
  EXPECT_EQ(plottedDayValue(1, day), 700);  // eaten minus used
  EXPECT_EQ(plottedDayValue(2, day), 1800);
  EXPECT_EQ(plottedDayValue(3, day), 152);
  EXPECT_EQ(plottedDayValue(4, day), 2500);
  EXPECT_EQ(plottedDayValue(5, day), 61);
  EXPECT_EQ(plottedDayValue(24, day), -7);
  EXPECT_EQ(plottedDayValue(1, dayWith({{2, 2500}, {4, 1000}})), -1500);
}

TEST(GraphItems, CalorieBalanceDoesNotWrapAtSixteenBits) {
  EXPECT_EQ(plottedDayValue(1, dayWith({{2, -30000}, {4, 30000}})), 60000);
  EXPECT_EQ(plottedDayValue(1, dayWith({{2, 32767}, {4, -32768}})), -65535);
}

TEST(GraphItems, ReferencesOfEachKindOfItem) {
  RequirementValues rda{};
  RequirementValues manual{};
  rda[4] = 150;
  manual[4] = 145;
  rda[5] = 56;
  manual[5] = 60;
  rda[24] = 400;
  for (int k : {1, 2, 4}) EXPECT_FALSE(itemReferences(k, rda, manual)) << k;
  const auto weight = itemReferences(3, rda, manual);
  ASSERT_TRUE(weight);
  EXPECT_EQ(weight->rda, 150);
  EXPECT_EQ(weight->manual, 145);
  const auto protein = itemReferences(5, rda, manual);
  ASSERT_TRUE(protein);
  EXPECT_EQ(protein->rda, 56);
  EXPECT_EQ(protein->manual, 60);
  EXPECT_EQ(itemReferences(24, rda, manual)->rda, 400);
}

TEST(GraphItems, TitlesComeFromBothTables) {
  const GraphTitles graphTitle(kGraphTitles);
  ItemLabels itemLabel;
  itemLabel.fill("label");
  itemLabel[4] = "Ideal Weight";
  itemLabel[5] = "Protein ----------------(G";
  EXPECT_EQ(graphItemTitle(1, graphTitle, itemLabel), "Differential of Cal In vs Cal Out");
  EXPECT_EQ(graphItemTitle(4, graphTitle, itemLabel), "Calories Eaten");
  EXPECT_EQ(graphItemTitle(5, graphTitle, itemLabel), "Protein ----------------(G");
}

// The scale of item k with these day values (days 1..n of a range) and
// references.
ScaleBounds scaleOf(int item, std::initializer_list<float> values,
                    std::optional<References> references = std::nullopt) {
  std::vector<float> series(values.size() + 1, 0.0f);
  std::copy(values.begin(), values.end(), series.begin() + 1);
  GraphRange range;
  range.firstGraphDay = 1;
  range.lastGraphDay = static_cast<int>(values.size());
  return itemScale(item, series, range, references);
}

TEST(GraphScale, BoundsWithReferencesAndMargins) {
  struct Case {
    const char* what;
    ScaleBounds scale;
    float scaleMin, scaleMax;
  };
  const Case cases[] = {
      {"calories used", scaleOf(2, {1800, 2600, 2200}), 1710, 2730},
      {"days without entries never set the minimum", scaleOf(2, {0, 100, 0, 120}), 95, 126},
      {"a 0 can be the maximum", scaleOf(1, {-50, 0, -20}), -52.5f, 0},
      {"negative balances: the headroom goes upward", scaleOf(1, {-500, -100}), -525, -95},
      {"values within 5 units raise the top by 5", scaleOf(4, {100, 102}), 95, 112.35f},
      {"a spread of exactly 5 is left", scaleOf(4, {100, 105}), 95, 110.25f},
      {"weight: ideal weight 0 pulls the bottom to 0", scaleOf(3, {150, 160}, References{0, 140}),
       0, 168},
      {"weight: a lower ideal weight lowers the minimum",
       scaleOf(3, {150, 160}, References{140, 120}), 133, 168},
      {"weight: the references never raise the maximum",
       scaleOf(3, {150, 160}, References{200, 210}), 142.5f, 168},
      {"nutrient: zero references never lower the minimum", scaleOf(5, {50, 60}, References{0, 0}),
       47.5f, 63},
      {"nutrient: zero references can be the maximum of negative values",
       scaleOf(5, {-60, -50}, References{0, 0}), -63, 0},
      {"nutrient: references raise the maximum", scaleOf(5, {50, 60}, References{80, 70}), 47.5f,
       84},
      {"nutrient: references lower the minimum", scaleOf(5, {50, 60}, References{30, 40}), 28.5f,
       63},
      {"nutrient: the manual value counts too", scaleOf(5, {50, 60}, References{55, 20}), 19, 63},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(c.scale.scaleMin, c.scaleMin);
    EXPECT_FLOAT_EQ(c.scale.scaleMax, c.scaleMax);
  }
}

TEST(GraphScale, DaysWithoutEntriesGiveTheScaleOfEqualValues) {
  struct Case {
    const char* what;
    ScaleBounds scale;
    float scaleMin, scaleMax;
  };
  const Case cases[] = {
      {"calorie balance", scaleOf(1, {0, 0, 0}), 0, 5.25f},
      {"calories used", scaleOf(2, {0, 0, 0}), 0, 5.25f},
      {"calories eaten", scaleOf(4, {0}), 0, 5.25f},
      {"a nutrient without references", scaleOf(7, {0, 0}, References{0, 0}), 0, 5.25f},
      {"weight with an ideal weight of 0", scaleOf(3, {0, 0}, References{0, 0}), 0, 5.25f},
      {"weight with an ideal weight the maximum does not follow",
       scaleOf(3, {0, 0}, References{150, 145}), 142.5f, 162.75f},
      {"a nutrient with references", scaleOf(9, {0, 0}, References{60, 0}), 57, 68.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FLOAT_EQ(c.scale.scaleMin, c.scaleMin);
    EXPECT_FLOAT_EQ(c.scale.scaleMax, c.scaleMax);
  }
}

// The values that must lie on the scale of item k: the day values other
// than 0, the references other than 0 (for weight only the ideal weight,
// and only where it is not above every day value: it never raises the
// top), and a 0 when nothing else is left.
std::vector<float> boundingValues(int item, std::span<const float> days,
                                  const std::optional<References>& references) {
  std::vector<float> bounding;
  for (const float v : days) {
    if (v != 0) {
      bounding.push_back(v);
    }
  }
  const bool allZero = bounding.empty();
  const float highestDay = *std::max_element(days.begin(), days.end());
  if (references && references->rda != 0 &&
      (item != kWeightItem || allZero || references->rda <= highestDay)) {
    bounding.push_back(references->rda);
  }
  if (references && item != kWeightItem && references->manual != 0) {
    bounding.push_back(references->manual);
  }
  if (bounding.empty()) {
    bounding.push_back(0);
  }
  return bounding;
}

// The kinds of data that have no spread of their own, over March 1990
// (days 60 to 90), for every item, with and without references, at both
// resolutions: the scale runs upward, holds every value and reference that
// sets a bound, and the highest of them lies below the top edge.
TEST(GraphScale, DataWithoutSpreadGivesASoundScaleForEveryItem) {
  constexpr int kFirstDay = 60;
  constexpr int kLastDay = 90;
  struct Shape {
    const char* what;
    float (*value)(int day);
  };
  const Shape shapes[] = {
      {"all zero", [](int) { return 0.0f; }},
      {"all equal", [](int) { return 120.0f; }},
      {"all negative", [](int day) { return static_cast<float>(-100 - 5 * (day - kFirstDay)); }},
      {"all equal and negative", [](int) { return -40.0f; }},
      {"a single day", [](int day) { return day == 75 ? 250.0f : 0.0f; }},
      {"a single negative day", [](int day) { return day == 75 ? -250.0f : 0.0f; }},
  };
  const std::array<int, 25> none{};
  std::array<int, 25> rda{};
  std::array<int, 25> manual{};
  for (int k = 1; k <= 24; ++k) {
    rda[static_cast<std::size_t>(k)] = 10 * k;
    manual[static_cast<std::size_t>(k)] = 12 * k;
  }
  GraphRange march;
  march.firstGraphDay = kFirstDay;
  march.lastGraphDay = kLastDay;

  for (const Shape& shape : shapes) {
    std::vector<float> series(kSeriesSize, 0.0f);
    for (int d = kFirstDay; d <= kLastDay; ++d) {
      series[static_cast<std::size_t>(d)] = shape.value(d);
    }
    const std::span<const float> days(series.begin() + kFirstDay, series.begin() + kLastDay + 1);
    for (const bool withReferences : {false, true}) {
      for (int item = kFirstGraphItem; item <= kLastGraphItem; ++item) {
        SCOPED_TRACE(std::string(shape.what) + ", item " + std::to_string(item) +
                     (withReferences ? ", with references" : ", no references"));
        const std::optional<References> references =
            withReferences ? itemReferences(item, rda, manual) : itemReferences(item, none, none);
        const ScaleBounds scale = itemScale(item, series, march, references);
        ASSERT_GT(scale.range(), 0);
        const std::vector<float> bounding = boundingValues(item, days, references);
        for (const float v : bounding) {
          EXPECT_GE(v, scale.scaleMin);
          EXPECT_LE(v, scale.scaleMax);
        }
        const float highest = *std::max_element(bounding.begin(), bounding.end());
        for (const int width : {640, 320}) {
          const PlotMapping map(pageGeometry(width, 200), march, scale);
          EXPECT_GT(map.y(highest), map.top()) << width << ": the top edge holds no value";
        }
      }
    }
  }
}

TEST(GraphScale, OnlyTheDaysOfTheRangeCount) {
  std::vector<float> series(kSeriesSize, 0.0f);
  series[59] = 9000;  // 28 February, outside
  series[60] = 100;
  series[90] = 200;
  series[91] = -9000;  // 1 April, outside
  GraphRange march;
  march.firstGraphDay = 60;
  march.lastGraphDay = 90;
  const ScaleBounds s = itemScale(5, series, march, std::nullopt);
  EXPECT_FLOAT_EQ(s.scaleMin, 95);
  EXPECT_FLOAT_EQ(s.scaleMax, 210);
}

TEST(PlotMapping, DaysAndValuesToPixels) {
  // 1 March to 30 April: 60 days across 512 pixels; 0 to 100 down 140.
  GraphRange range;
  range.firstGraphDay = 60;
  range.lastGraphDay = 120;
  const PlotMapping map(pageGeometry(640, 200), range, ScaleBounds{0, 100});
  EXPECT_FLOAT_EQ(map.pixelsPerDay(), 512.0f / 60);
  EXPECT_FLOAT_EQ(map.pixelsPerUnit(), 1.4f);
  EXPECT_EQ(map.left(), 96);
  EXPECT_EQ(map.right(), 608);
  EXPECT_EQ(map.top(), 20);
  EXPECT_EQ(map.bottom(), 160);

  struct DayCase {
    int day, x;
  };
  for (const DayCase& c : {DayCase{60, 96}, DayCase{61, 104}, DayCase{90, 352}, DayCase{120, 608},
                           DayCase{59, 96}, DayCase{121, 608}}) {
    EXPECT_EQ(map.x(c.day), c.x) << c.day;
  }
  struct ValueCase {
    float value;
    int y;
  };
  // INT((100 - (v + .001)) * 1.4 + 20): the bottom value lands a pixel above
  // the bottom edge; values outside the scale stay on the frame.
  for (const ValueCase& c : {ValueCase{0, 159}, ValueCase{50, 89}, ValueCase{100, 20},
                             ValueCase{99, 21}, ValueCase{-10, 160}, ValueCase{250, 20}}) {
    EXPECT_EQ(map.y(c.value), c.y) << c.value;
  }
}

TEST(PlotMapping, DaysWithoutEntriesLieOnTheBottomOfTheScale) {
  GraphRange range;
  range.firstGraphDay = 1;
  range.lastGraphDay = 31;
  const PlotMapping map(pageGeometry(320, 200), range, scaleOf(1, {0, 0}));
  EXPECT_EQ(map.y(0), 159);
  EXPECT_EQ(map.y(5), 26);
  EXPECT_EQ(map.x(1), 48);
  EXPECT_EQ(map.x(31), 304);
}

}  // namespace
}  // namespace analysis
