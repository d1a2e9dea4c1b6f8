// One graph page drawn on the headless PC: its pixels and text cells at the
// places the page's formulas give.
#include "analysis/graph_page.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "platform/headless/headless_backend.hpp"
#include "platform/pc.hpp"

namespace analysis {
namespace {

constexpr int kHigh = 2;
constexpr int kMedium = 1;

const common::OneBasedArray<std::string, 13> kMonthName(std::array<std::string_view, 13>{
    "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC", "JAN"});

GraphRange rangeOf(int firstDay, int lastDay, int firstMonth, int lastMonth) {
  GraphRange r;
  r.firstGraphDay = firstDay;
  r.lastGraphDay = lastDay;
  r.firstMonth = firstMonth;
  r.lastMonth = lastMonth;
  return r;
}

// 10 March to 20 April 1990, widened.
const GraphRange kMarchApril = rangeOf(60, 120, 3, 4);

// A page of item `item` with every day at `value` on a scale of 0 to 100.
class GraphPageTest : public ::testing::Test {
 protected:
  GraphPageTest() : pc_(backend_, platform::headless::settingsFor(::testing::TempDir())) {
    series_.assign(kSeriesSize, 50.0f);
    page_.item = 2;
    page_.title = "Calories Used";
    page_.range = kMarchApril;
    page_.scale = ScaleBounds{0, 100};
    page_.personName1 = "ANN";
    page_.personName2 = "SMITH";
    page_.startFirstSunday = 7;
    page_.monthName = kMonthName;
    page_.geometry = pageGeometry(640, 200);
  }

  void draw(int mode) {
    pc_.screenMode(mode);
    pc_.cls();
    page_.geometry = pageGeometry(mode == kHigh ? 640 : 320, 200);
    page_.series = series_;
    drawGraphPage(pc_, page_);
  }

  int pixel(int x, int y) const { return pc_.graphicsScreen().pixel(x, y); }
  // The text at row r from column c, n characters.
  std::string text(int row, int column, std::size_t n) const {
    return pc_.textScreen().rowText(row).substr(static_cast<std::size_t>(column - 1), n);
  }
  PlotMapping mapping() const { return PlotMapping(page_.geometry, page_.range, page_.scale); }

  platform::headless::HeadlessBackend backend_;
  platform::Pc pc_;
  std::vector<float> series_;
  GraphPage page_;
};

TEST_F(GraphPageTest, FrameCornersAndEdgesInBothModes) {
  struct Case {
    int mode, left, right, foreground;
  };
  for (const Case& c : {Case{kHigh, 96, 608, 1}, Case{kMedium, 48, 304, 3}}) {
    SCOPED_TRACE(c.mode);
    draw(c.mode);
    for (int x : {c.left, c.right}) {
      EXPECT_EQ(pixel(x, 20), c.foreground) << x;
      EXPECT_EQ(pixel(x, 160), c.foreground) << x;
      EXPECT_EQ(pixel(x, 120), c.foreground) << x;
    }
    EXPECT_EQ(pixel(c.left + 100, 20), c.foreground);  // the top edge
    EXPECT_EQ(pixel(c.right - 1, 160), c.foreground);  // the bottom edge
    EXPECT_EQ(pixel(c.left - 1, 120), 0);
    EXPECT_EQ(pixel(c.right + 1, 120), 0);
    EXPECT_EQ(pixel(c.left + 3, 19), 0);
    EXPECT_EQ(pixel(c.left + 3, 161), 0);
  }
}

TEST_F(GraphPageTest, TitleAndNameAreCentredOnRows24And2) {
  draw(kHigh);
  // ((640 + 96) / 8 - 13) / 2 = 39.5 -> 40; ((640 + 96) / 8 - 8) / 2 = 42.
  EXPECT_EQ(text(24, 40, 13), "Calories Used");
  EXPECT_EQ(text(24, 39, 1), " ");
  EXPECT_EQ(text(2, 42, 9), "ANN SMITH");
  EXPECT_EQ(text(2, 41, 1), " ");
  draw(kMedium);
  // ((320 + 48) / 8 - 13) / 2 = 16.5 -> 16; (46 - 8) / 2 = 19.
  EXPECT_EQ(text(24, 16, 13), "Calories Used");
  EXPECT_EQ(text(2, 19, 9), "ANN SMITH");
}

TEST_F(GraphPageTest, LongNamesStayOnTheirRowInMediumResolution) {
  struct Case {
    const char* what;
    std::string name1, name2;
    int column;
    std::string shown;
  };
  const std::string twenty = "ABCDEFGHIJKLMNOPQRST";
  const Case cases[] = {
      // (46 - 34) / 2 = 6: 35 characters end in column 40.
      {"fits from its column", twenty, "UVWXYZ12345678", 6, twenty + " UVWXYZ12345678"},
      // (46 - 38) / 2 = 4 would end in column 42: it moves left to end in 40.
      {"moves left to the edge", twenty, "UVWXYZ123456789012", 2, twenty + " UVWXYZ123456789012"},
      // 45 characters and more: the column would be below 1; cut to the row.
      {"cut to the row", twenty + "ABCDE", twenty, 1, twenty + "ABCDE " + "ABCDEFGHIJKLMN"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.personName1 = c.name1;
    page_.personName2 = c.name2;
    draw(kMedium);
    EXPECT_EQ(text(2, c.column, c.shown.size()), c.shown);
    EXPECT_EQ(pc_.textScreen().rowText(3), std::string(40, ' '));
    EXPECT_EQ(pixel(200, 20), 3);  // the top edge under row 3 is whole
  }
}

TEST_F(GraphPageTest, MonthBoundariesAndNamesForMarchAndApril) {
  draw(kHigh);
  // Two months of 256 pixels each: boundaries at 352 and 608, names on row
  // 22 at columns 96 / 8, 352 / 8 and 608 / 8.
  for (int y : {21, 60, 159}) EXPECT_EQ(pixel(352, y), 1) << y;
  EXPECT_EQ(text(22, 12, 3), "MAR");
  EXPECT_EQ(text(22, 44, 3), "APR");
  EXPECT_EQ(text(22, 76, 3), "MAY");
  EXPECT_EQ(pc_.textScreen().rowText(22).find("JUN"), std::string::npos);
  draw(kMedium);
  EXPECT_EQ(pixel(176, 60), 3);
  EXPECT_EQ(text(22, 6, 3), "MAR");
  EXPECT_EQ(text(22, 22, 3), "APR");
  EXPECT_EQ(text(22, 38, 3), "MAY");
}

TEST_F(GraphPageTest, DecemberIsFollowedByJanuaryAtTheRightEdge) {
  page_.range = rangeOf(305, 365, 11, 12);
  draw(kHigh);
  EXPECT_EQ(text(22, 12, 3), "NOV");
  EXPECT_EQ(text(22, 44, 3), "DEC");
  EXPECT_EQ(text(22, 76, 3), "JAN");
}

TEST_F(GraphPageTest, ValueLabelsAndDivisionLines) {
  page_.scale = ScaleBounds{-52.5f, 0};
  draw(kHigh);
  // Labels INT((max - min) * j / 5 + min) at column 66 / 8 -> 8, on rows
  // 20 (bottom), 16, 13, 10, 6 and 2 (top).
  struct Label {
    int row;
    std::string text;
  };
  for (const Label& l : {Label{20, "-53 "}, Label{16, "-42 "}, Label{13, "-32 "}, Label{10, "-21 "},
                         Label{6, "-11 "}, Label{2, " 0 "}}) {
    EXPECT_EQ(text(l.row, 8, l.text.size()), l.text) << l.row;
  }
  // Solid lines on the division heights 48, 76, 104 and 132.
  for (int y : {48, 76, 104, 132}) {
    for (int x : {110, 590, 607}) EXPECT_EQ(pixel(x, y), 1) << x << "," << y;
    EXPECT_EQ(pixel(110, y + 1), 0) << y;
  }
}

TEST_F(GraphPageTest, LeftSideIsRedrawnOverTheValueLabels) {
  // The inverted scale of an item without entries: labels such as
  // " 1.9E+17 " from column 2 reach over the left side at x = 48.
  page_.scale = ScaleBounds{0.95e18f, 5.25f};
  draw(kMedium);
  ASSERT_EQ(text(6, 2, 5), " 1.9E");
  for (int y = 40; y <= 47; ++y) EXPECT_EQ(pixel(48, y), 3) << y;
}

TEST_F(GraphPageTest, RdaLineIsDashedAtItsValue) {
  page_.item = 5;
  page_.title = "Protein ----------------(G";
  page_.references = References{56, 60};
  series_.assign(kSeriesSize, 20.0f);
  draw(kHigh);
  // y(56) = INT((100 - 56.001) * 1.4 + 20) = 81. The pattern starts at the
  // left end: 8 pixels on, 8 off.
  for (int x = 200; x < 232; ++x) {
    EXPECT_EQ(pixel(x, 81), (x - 96) % 16 < 8 ? 1 : 0) << x;
  }
  // "RDA" at row 81 / 8 -> 10, column (608 + 8) / 8 - 4 = 73; no value for
  // a nutrient. "REC" at y(60) = 75, row 9, column (96 + 8) / 8 + 1 = 14.
  EXPECT_EQ(text(10, 73, 4), "RDA ");
  EXPECT_EQ(text(9, 14, 4), "REC ");
  for (int x = 200; x < 232; ++x) EXPECT_EQ(pixel(x, 75), (x - 96) % 16 < 8 ? 1 : 0) << x;
}

TEST_F(GraphPageTest, ReferencesOfZeroLieOnTheBottomEdge) {
  page_.item = 9;
  page_.references = References{0, 0};
  page_.scale = ScaleBounds{40, 100};
  series_.assign(kSeriesSize, 70.0f);
  draw(kHigh);
  // Both become the bottom of the scale: y = INT((60 - .001) * 140 / 60 + 20).
  EXPECT_EQ(mapping().y(40), 159);
  for (int x = 200; x < 232; ++x) EXPECT_EQ(pixel(x, 159), (x - 96) % 16 < 8 ? 1 : 0) << x;
  EXPECT_EQ(text(20, 73, 3), "RDA");
  EXPECT_EQ(text(20, 14, 3), "REC");
}

TEST_F(GraphPageTest, WeightReferencesShowTheirValues) {
  page_.item = 3;
  page_.title = "Current Weight";
  page_.references = References{150, 140};
  series_.assign(kSeriesSize, 155.0f);
  page_.scale = itemScale(3, series_, page_.range, page_.references);
  ASSERT_FLOAT_EQ(page_.scale.scaleMin, 142.5f);
  ASSERT_FLOAT_EQ(page_.scale.scaleMax, 162.75f);
  draw(kHigh);
  // y(150) = INT((20.25 - 7.501) * 140 / 20.25 + 20) = 108, row 13.5 -> 14.
  EXPECT_EQ(text(14, 73, 8), "RDA 150 ");
  // The REC value lies below the scale: the line is on the bottom edge,
  // the text shows the value as recorded.
  EXPECT_EQ(text(20, 14, 8), "REC 140 ");
}

TEST_F(GraphPageTest, MarkerAndDayBox) {
  // Day 100 lies at x = INT(40.001 * 512 / 60 + 96) = 437, value 50 at
  // y = 89; no weekly or month line passes there.
  const int x = 437;
  const int y = 89;
  ASSERT_EQ(mapping().x(100), x);
  for (int lastOneDay : {0, 100}) {
    SCOPED_TRACE(lastOneDay);
    page_.lastOneDay = lastOneDay;
    draw(kHigh);
    // The triangle: its top stroke from x - 2 to x + 3 one row up, the
    // tip two rows down at x and x + 1.
    for (int dx = -2; dx <= 3; ++dx) EXPECT_EQ(pixel(x + dx, y - 1), 1) << dx;
    EXPECT_EQ(pixel(x - 3, y - 1), 0);
    EXPECT_EQ(pixel(x + 4, y - 1), 0);
    for (int dy : {1, 2}) {
      EXPECT_EQ(pixel(x, y + dy), 1) << dy;
      EXPECT_EQ(pixel(x + 1, y + dy), 1) << dy;
      EXPECT_EQ(pixel(x + 2, y + dy), lastOneDay ? (dy == 2 ? 1 : 0) : 0) << dy;
    }
    // The box from (x - 1, y - 2) to (x + 3, y + 2) on the marked day only.
    const int box = lastOneDay == 100 ? 1 : 0;
    for (int dx = -1; dx <= 3; ++dx) {
      EXPECT_EQ(pixel(x + dx, y - 2), box) << dx;
      EXPECT_EQ(pixel(x + dx, y + 2), dx == 0 || dx == 1 ? 1 : box) << dx;
    }
    for (int dy = -2; dy <= 2; ++dy) {
      if (dy == 0 || dy == -1) continue;  // the value line and the stroke
      EXPECT_EQ(pixel(x - 1, dy + y), box) << dy;
      EXPECT_EQ(pixel(x + 3, dy + y), box) << dy;
    }
  }
}

// The columns inside the frame that carry a dotted line from the top edge:
// one pixel in four, at y = 20 + 4n + 3, down the frame (below the markers
// of values on the top edge). A line in the
// background colour may cross a column and take one of its dots, and the
// division lines fall on y = 20 + 4n; nothing else is drawn in between.
std::vector<int> dottedColumns(const platform::GraphicsScreen& screen, int left, int right) {
  std::vector<int> columns;
  for (int x = left + 1; x < right; ++x) {
    int dots = 0;
    bool between = false;
    for (int y = 27; y < 160; y += 4) {
      if (screen.pixel(x, y) != 0) ++dots;
      if (screen.pixel(x, y - 2) != 0 || screen.pixel(x, y - 1) != 0) between = true;
    }
    if (dots >= 30 && !between) columns.push_back(x);
  }
  return columns;
}

TEST_F(GraphPageTest, WeeklyLinesUpTo180Days) {
  series_.assign(kSeriesSize, 100.0f);  // the values run along the top edge
  struct Case {
    const char* what;
    GraphRange range;
    int startFirstSunday;
    std::vector<int> days;
  };
  const Case cases[] = {
      {"March and April, first Sunday 7 January",
       kMarchApril,
       7,
       {63, 70, 77, 84, 91, 98, 105, 112, 119}},
      {"March and April, no start date yet",
       kMarchApril,
       0,
       {63, 70, 77, 84, 91, 98, 105, 112, 119}},
      {"March and April, first Sunday 3 January",
       kMarchApril,
       3,
       {60, 67, 74, 81, 88, 95, 102, 109, 116}},
      {"January to June, 180 days", rangeOf(1, 181, 1, 6), 7, {7,   14,  21,  28,  35,  42,  49,
                                                               56,  63,  70,  77,  84,  91,  98,
                                                               105, 112, 119, 126, 133, 140, 147,
                                                               154, 161, 168, 175}},
      {"January to July, 211 days", rangeOf(1, 212, 1, 7), 7, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    page_.range = c.range;
    page_.startFirstSunday = c.startFirstSunday;
    draw(kHigh);
    // A weekly line on the left side or on a month boundary is hidden by
    // the solid line there.
    std::set<int> solid;
    const int months = c.range.monthCount();
    for (int i = 0; i <= months; ++i) solid.insert((i * 512 + months / 2) / months + 96);
    std::vector<int> expected;
    for (int d : c.days) {
      if (!solid.contains(mapping().x(d))) expected.push_back(mapping().x(d));
    }
    EXPECT_EQ(dottedColumns(pc_.graphicsScreen(), 96, 608), expected);
  }
}

}  // namespace
}  // namespace analysis
