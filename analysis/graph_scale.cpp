// The scale of a graph and the mapping to pixels.
#include "analysis/graph_scale.hpp"

#include <algorithm>
#include <cmath>

#include "platform/number_form.hpp"

namespace analysis {
namespace {
constexpr float kLeastSpread = 5.0f;
constexpr float kMarginShare = 0.05f;
constexpr float kTopFactor = 1.05f;
// A maximum below zero gets its headroom by this factor, which moves it
// up as 1.05 moves a positive one.
constexpr float kTopFactorBelowZero = 0.95f;
// Added before the INT of a position so that an exact boundary is not
// lost to rounding below it.
constexpr float kPositionNudge = 0.001f;

int pixelOf(float coordinate) {
  return static_cast<int>(platform::roundHalfEven(coordinate));
}

// INT of a pixel position, kept within [low, high].
int intWithin(float position, int low, int high) {
  return static_cast<int>(
      std::clamp(platform::basicInt(position), static_cast<long>(low), static_cast<long>(high)));
}
}  // namespace

void RunningBounds::take(float value) {
  if (value > maximum) maximum = value;
  if (value != 0 && value < minimum) minimum = value;
}

void joinReferences(RunningBounds& bounds, int item, const std::optional<References>& references) {
  if (!references) return;
  if (item == kWeightItem) {
    if (references->rda < bounds.minimum) bounds.minimum = references->rda;
    return;
  }
  bounds.take(references->rda);
  bounds.take(references->manual);
}

ScaleBounds adjustBounds(RunningBounds bounds) {
  // Nothing set the minimum (every day value was 0 and no reference
  // counted), or only a reference that the maximum does not follow set it
  // (an ideal weight over days without entries). Either would leave the
  // bottom of the scale above its top. The scale is then that of values
  // that are all equal: the maximum, or the ideal weight.
  const bool minimumSet = bounds.minimum != RunningBounds::kStart;
  bounds.minimum = minimumSet ? bounds.minimum : bounds.maximum;
  bounds.maximum = std::max(bounds.maximum, bounds.minimum);
  if (bounds.maximum - bounds.minimum < kLeastSpread) bounds.maximum += kLeastSpread;
  bounds.minimum -= std::fabs(kMarginShare * bounds.minimum);
  // The headroom goes upward also for a maximum below zero, so that the
  // top of the scale stays above the data.
  bounds.maximum *= bounds.maximum < 0 ? kTopFactorBelowZero : kTopFactor;
  return {bounds.minimum, bounds.maximum};
}

ScaleBounds itemScale(int item, std::span<const float> series, const GraphRange& range,
                      const std::optional<References>& references) {
  RunningBounds bounds;
  for (int day = range.firstGraphDay; day <= range.lastGraphDay; ++day) {
    bounds.take(series[static_cast<std::size_t>(day)]);
  }
  joinReferences(bounds, item, references);
  return adjustBounds(bounds);
}

PlotMapping::PlotMapping(const PageGeometry& geometry, const GraphRange& range,
                         const ScaleBounds& scale)
    : geometry_(geometry),
      range_(range),
      scale_(scale),
      sx_(geometry.plotWidth / static_cast<float>(range.daySpan())),
      sy_(geometry.plotHeight / scale.range()),
      left_(pixelOf(geometry.plotLeft)),
      right_(pixelOf(geometry.plotRight())),
      top_(pixelOf(geometry.plotTop)),
      bottom_(pixelOf(geometry.plotBottom())) {}

int PlotMapping::x(int day) const {
  const float days = static_cast<float>(day - range_.firstGraphDay) + kPositionNudge;
  return intWithin(days * sx_ + geometry_.plotLeft, left_, right_);
}

int PlotMapping::y(float value) const {
  const float fromTop = scale_.range() - (value - scale_.scaleMin + kPositionNudge);
  return intWithin(fromTop * sy_ + geometry_.plotTop, top_, bottom_);
}

}  // namespace analysis
