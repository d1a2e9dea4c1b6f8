// The page geometry of a graph and the text cells of pixel positions.
#include "analysis/graph_geometry.hpp"

#include "platform/number_form.hpp"

namespace analysis {
namespace {
constexpr float kPlotWidthShare = 0.8f;
constexpr float kPlotHeightShare = 0.7f;
constexpr float kPlotLeftShare = 0.15f;
constexpr float kPlotTopShare = 0.1f;
}  // namespace

PageGeometry pageGeometry(int graphWidth, int graphHeight) {
  PageGeometry g;
  g.graphWidth = graphWidth;
  g.graphHeight = graphHeight;
  g.plotWidth = kPlotWidthShare * static_cast<float>(graphWidth);
  g.plotHeight = kPlotHeightShare * static_cast<float>(graphHeight);
  g.plotLeft = kPlotLeftShare * static_cast<float>(graphWidth);
  g.plotTop = kPlotTopShare * static_cast<float>(graphHeight);
  return g;
}

bool widthFits(const PageGeometry& geometry) {
  return geometry.plotWidth + geometry.plotLeft <= static_cast<float>(geometry.graphWidth);
}

bool heightFits(const PageGeometry& geometry) {
  return geometry.plotHeight + geometry.plotTop <= static_cast<float>(geometry.graphHeight);
}

int textCell(double cells) {
  return static_cast<int>(platform::roundHalfEven(cells));
}

int cellOfPixel(double pixels) {
  return textCell(pixels / kCellSize_px);
}

}  // namespace analysis
