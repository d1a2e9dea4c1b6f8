// The vertical scale of a graph (the bounds of an item's values with its
// reference values and margins) and the mapping of days and values to
// pixels.
#pragma once

#include <optional>
#include <span>

#include "analysis/graph_geometry.hpp"
#include "analysis/graph_items.hpp"
#include "analysis/graph_range.hpp"

namespace analysis {

// Room for the day values indexed by day number.
inline constexpr int kSeriesSize = 401;

// The running bounds of an item's values, in single precision. They start
// far outside any value so that the first value sets them.
struct RunningBounds {
  static constexpr float kStart = 1e18f;
  float maximum = -kStart;
  float minimum = kStart;

  // A day value: it may raise the maximum; a 0 (a day without entries)
  // never sets the minimum, but may be the maximum.
  void take(float value);
};

// The reference values join the bounds. Weight: the RDA ideal weight may
// lower the minimum (also when it is 0); the maximum stays. Nutrients: the
// RDA and then the manual value each raise the maximum when greater and
// lower the minimum when they are not 0 and less. The calorie graphs have
// none.
void joinReferences(RunningBounds& bounds, int item, const std::optional<References>& references);

// The values at the bottom and at the top edge of the frame.
struct ScaleBounds {
  float scaleMin = 0;
  float scaleMax = 0;
  float range() const { return scaleMax - scaleMin; }  // R
};

// The bounds with their margins, in this order: a minimum that nothing set
// (all values 0, no reference) becomes the maximum, and a maximum below the
// minimum (an ideal weight over days without entries) is raised to it, so
// that such a scale is one of equal values; a spread below 5 raises
// the maximum by 5; the minimum goes down by 5 % of its size, the maximum
// up by 5 % of its size (multiplied by 1.05, or by 0.95 below zero).
ScaleBounds adjustBounds(RunningBounds bounds);

// The whole scale of item k over a range: its day values (indexed by day
// number), its references, then the margins.
ScaleBounds itemScale(int item, std::span<const float> series, const GraphRange& range,
                      const std::optional<References>& references);

// Where a day and a value lie on the page: x(d) = INT((d - firstGraphDay +
// .001) * SX + plotLeft) and y(v) = INT((R - (v - scaleMin + .001)) * SY +
// plotTop), each kept within the frame, with SX = plotWidth / day span and
// SY = plotHeight / R pixels per day and per value unit.
class PlotMapping {
 public:
  PlotMapping(const PageGeometry& geometry, const GraphRange& range, const ScaleBounds& scale);

  int x(int day) const;
  int y(float value) const;

  float pixelsPerDay() const { return sx_; }
  float pixelsPerUnit() const { return sy_; }
  int left() const { return left_; }
  int right() const { return right_; }
  int top() const { return top_; }
  int bottom() const { return bottom_; }

 private:
  PageGeometry geometry_;
  GraphRange range_;
  ScaleBounds scale_;
  float sx_;
  float sy_;
  int left_;
  int right_;
  int top_;
  int bottom_;
};

}  // namespace analysis
