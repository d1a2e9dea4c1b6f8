// Drawing one graph page, step by step in the order that decides what
// covers what and where the graphics position stands.
#include "analysis/graph_page.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/number_form.hpp"

namespace analysis {
namespace {

constexpr int kBackgroundColor = 0;
// The values' line colour: every graphics mode shows it as its highest.
constexpr int kValueColor = 7;

constexpr float kTitleBelowFrame_px = 32;
constexpr float kMonthNamesBelowFrame_px = 15;
constexpr float kValueLabelsLeftOfFrame_px = 30;
constexpr int kValueDivisions = 5;
constexpr int kNameRow = 2;
constexpr int kDaysPerWeek = 7;
// The RDA text stands four columns left of the cell after the right edge,
// the REC text one column right of the cell after the left edge.
constexpr float kReferenceTextOffset_px = 8;
constexpr int kRdaColumnsBack = 4;
constexpr int kRecColumnsOn = 1;

int pixelOf(float coordinate) {
  return static_cast<int>(platform::roundHalfEven(coordinate));
}

// The column from which a text of `length` characters stands centred under
// the formula of the page: half of what the screen and the left margin
// leave, in cells.
float centredColumn(const PageGeometry& g, std::size_t length) {
  const float cells = (static_cast<float>(g.graphWidth) + g.plotLeft) / kCellSize_px;
  return (cells - static_cast<float>(length)) / 2;
}

std::string intText(float value) {
  return platform::numberText(std::floor(value));
}

class PageDrawing {
 public:
  PageDrawing(platform::Pc& pc, const GraphPage& page)
      : pc_(pc),
        page_(page),
        g_(page.geometry),
        map_(page.geometry, page.range, page.scale),
        foreground_(pc.graphicsScreen().highestColor()) {}

  void draw() {
    title();
    frame();
    monthAxis();
    valueAxis();
    leftSide();
    nameLine();
    if (page_.references) referenceLines(*page_.references);
    if (page_.range.daySpan() <= kWeeklyLinesMaxSpan_days) weeklyLines();
    dayValues();
  }

 private:
  void title() {
    pc_.locate(cellOfPixel(g_.plotHeight + g_.plotTop + kTitleBelowFrame_px),
               textCell(centredColumn(g_, page_.title.size())));
    pc_.printLine(page_.title);
  }

  void frame() {
    const platform::Point topLeft{map_.left(), map_.top()};
    const platform::Point bottomLeft{map_.left(), map_.bottom()};
    const platform::Point bottomRight{map_.right(), map_.bottom()};
    const platform::Point topRight{map_.right(), map_.top()};
    pc_.line(topLeft, bottomLeft, foreground_);
    pc_.line(bottomLeft, bottomRight, foreground_);
    pc_.line(bottomRight, topRight, foreground_);
    pc_.line(topRight, topLeft, foreground_);
  }

  // The months share the width equally; each name stands at its month's
  // left boundary, and the month after the range names the right edge.
  void monthAxis() {
    const int months = page_.range.monthCount();
    const int row = cellOfPixel(g_.plotBottom() + kMonthNamesBelowFrame_px);
    pc_.locate(row, cellOfPixel(g_.plotLeft));
    pc_.printLine(monthName(page_.range.firstMonth));
    for (int i = 1; i <= months; ++i) {
      const float boundary =
          static_cast<float>(i) * g_.plotWidth / static_cast<float>(months) + g_.plotLeft;
      const int x = pixelOf(boundary);
      pc_.line({x, map_.top()}, {x, map_.bottom()}, foreground_);
      pc_.locate(row, cellOfPixel(boundary));
      pc_.printLine(monthName(page_.range.firstMonth + i));
    }
  }

  // Lines on the four inner division heights and the bottom edge; labels
  // at the bottom, the inner heights and the top.
  void valueAxis() {
    const float division = g_.plotHeight / kValueDivisions;
    const int column = cellOfPixel(g_.plotLeft - kValueLabelsLeftOfFrame_px);
    const ScaleBounds& s = page_.scale;
    pc_.locate(cellOfPixel(g_.plotBottom()), column);
    pc_.printLine(intText(s.scaleMin));
    for (int j = kValueDivisions; j >= 1; --j) {
      const float height = static_cast<float>(j) * division;
      const int y = pixelOf(height + g_.plotTop);
      pc_.line({map_.left(), y}, {map_.right(), y}, foreground_);
      pc_.locate(cellOfPixel(g_.plotHeight - height + g_.plotTop), column);
      pc_.printLine(intText((s.scaleMax - s.scaleMin) * static_cast<float>(j) /
                                static_cast<float>(kValueDivisions) +
                            s.scaleMin));
    }
  }

  // The value labels' text cells may have covered the left side.
  void leftSide() {
    pc_.line({map_.left(), map_.top()}, {map_.left(), map_.bottom()}, foreground_);
  }

  // Centred on row 2. A name too long for the rest of the row from that
  // column moves left until it ends at the last column (it would otherwise
  // continue on row 3, over the top of the frame); one longer than the row
  // is cut to the row.
  void nameLine() {
    std::string name(page_.personName1);
    name += ' ';
    name += page_.personName2;
    const int columns = pc_.textScreen().columns();
    if (name.size() > static_cast<std::size_t>(columns)) name.resize(columns);
    const int lastStart = columns - static_cast<int>(name.size()) + 1;
    const int column =
        textCell(centredColumn(g_, page_.personName1.size() + page_.personName2.size()));
    pc_.locate(kNameRow, std::clamp(column, 1, lastStart));
    pc_.printLine(name);
  }

  void referenceLines(const References& references) {
    const float afterRight = (g_.plotLeft + g_.plotWidth + kReferenceTextOffset_px) / kCellSize_px;
    const float afterLeft = (g_.plotLeft + kReferenceTextOffset_px) / kCellSize_px;
    referenceLine(references.rda, "RDA", textCell(afterRight - kRdaColumnsBack));
    referenceLine(references.manual, "REC", textCell(afterLeft + kRecColumnsOn));
  }

  // A reference of 0 or below the scale lies on the bottom edge; the text
  // still shows the value as recorded, not the bottom of the scale. The
  // dashes run from the right edge to the left one, which leaves the
  // graphics position on the left side.
  void referenceLine(float value, std::string_view word, int column) {
    float drawnAt = value;
    if (drawnAt == 0 || drawnAt < page_.scale.scaleMin) drawnAt = page_.scale.scaleMin;
    const int y = map_.y(drawnAt);
    pc_.line({map_.right(), y}, {map_.left(), y}, foreground_, kDashedPattern);
    pc_.locate(cellOfPixel(y), column);
    pc_.print(word);
    if (referencesShowValues(page_.item)) pc_.print(platform::numberText(value));
    pc_.printLine();
  }

  // One dotted line a week; then a line in the background colour takes the
  // graphics position to the top-left corner, where the values' line starts.
  void weeklyLines() {
    for (int d = page_.range.firstGraphDay; d <= page_.range.lastGraphDay; ++d) {
      if ((d + page_.startFirstSunday) % kDaysPerWeek != 0) continue;
      const int x = map_.x(d);
      pc_.line({x, map_.top()}, {x, map_.bottom()}, foreground_, kDottedPattern);
    }
    pc_.lineTo({map_.left(), map_.top()}, kBackgroundColor);
  }

  // Each day's line starts where the previous day's figure ended.
  void dayValues() {
    for (int d = page_.range.firstGraphDay; d <= page_.range.lastGraphDay; ++d) {
      const platform::Point p{map_.x(d), map_.y(page_.series[static_cast<std::size_t>(d)])};
      pc_.lineTo(p, kValueColor);
      pc_.draw(kPointMarker, foreground_);
      if (d == page_.lastOneDay) pc_.draw(kDayBox, foreground_);
    }
  }

  std::string_view monthName(int month) const { return page_.monthName[month]; }

  platform::Pc& pc_;
  const GraphPage& page_;
  const PageGeometry& g_;
  PlotMapping map_;
  int foreground_;
};

}  // namespace

void drawGraphPage(platform::Pc& pc, const GraphPage& page) {
  PageDrawing(pc, page).draw();
}

}  // namespace analysis
