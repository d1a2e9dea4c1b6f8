// One graph page: an item's daily values over the graph range, drawn on
// the cleared graphics screen with its title, frame, month and value axes,
// the person's name, the reference lines and the weekly lines.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/graph_geometry.hpp"
#include "analysis/graph_items.hpp"
#include "analysis/graph_range.hpp"
#include "analysis/graph_scale.hpp"
#include "platform/pc.hpp"

namespace analysis {

// Everything a page shows; the page keeps nothing of its own.
struct GraphPage {
  int item = 0;  // k, 1-24
  std::string_view title;
  std::span<const float> series;  // indexed by day number, through lastGraphDay
  GraphRange range;
  ScaleBounds scale;
  PageGeometry geometry;
  std::optional<References> references;  // none for items 1, 2 and 4
  std::string_view personName1;
  std::string_view personName2;
  int lastOneDay = 0;        // the day that carries the box
  int startFirstSunday = 0;  // 0-7; the weekly lines fall on d + it divisible by 7
  common::OneBasedSpan<const std::string> monthName;  // 1-13, 13 the January after December
};

// The pen paths of a day's figure: a small downward triangle with a stroke
// that ends one pixel right of the point, and a square drawn around it from
// there.
inline constexpr std::string_view kPointMarker = "D2E3L5F3U2";
inline constexpr std::string_view kDayBox = "D2L2U4R4D4L2U2";

// Ranges of up to this many days (from first to last) carry weekly lines.
inline constexpr int kWeeklyLinesMaxSpan_days = 180;

inline constexpr std::uint16_t kDashedPattern = 0xFF00;
inline constexpr std::uint16_t kDottedPattern = 0x1111;

// Draws the page in its fixed order (what covers what, and where each
// line starts, depend on it): title, frame, month axis, value axis, left
// side again, name line, reference lines, weekly lines, day values. The
// graphics mode of the geometry must be on and the screen cleared.
void drawGraphPage(platform::Pc& pc, const GraphPage& page);

}  // namespace analysis
