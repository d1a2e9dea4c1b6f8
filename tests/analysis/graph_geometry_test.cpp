// The page geometry of a graph and the text cells of pixel positions.
#include "analysis/graph_geometry.hpp"

#include <gtest/gtest.h>

namespace analysis {
namespace {

TEST(GraphGeometry, FrameInBothResolutions) {
  struct Case {
    int width;
    float plotWidth, plotHeight, plotLeft, plotTop, right, bottom;
  };
  for (const Case& c :
       {Case{640, 512, 140, 96, 20, 608, 160}, Case{320, 256, 140, 48, 20, 304, 160}}) {
    SCOPED_TRACE(c.width);
    const PageGeometry g = pageGeometry(c.width, 200);
    EXPECT_EQ(g.plotWidth, c.plotWidth);
    EXPECT_EQ(g.plotHeight, c.plotHeight);
    EXPECT_EQ(g.plotLeft, c.plotLeft);
    EXPECT_EQ(g.plotTop, c.plotTop);
    EXPECT_EQ(g.plotRight(), c.right);
    EXPECT_EQ(g.plotBottom(), c.bottom);
    EXPECT_TRUE(widthFits(g));
    EXPECT_TRUE(heightFits(g));
  }
}

TEST(GraphGeometry, FitChecksCatchAFrameOutsideTheScreen) {
  PageGeometry g = pageGeometry(640, 200);
  g.plotLeft = 129;  // 512 + 129 > 640
  EXPECT_FALSE(widthFits(g));
  EXPECT_TRUE(heightFits(g));
  g = pageGeometry(640, 200);
  g.plotTop = 61;  // 140 + 61 > 200
  EXPECT_TRUE(widthFits(g));
  EXPECT_FALSE(heightFits(g));
  g.plotTop = 60;  // reaching the edge exactly still fits
  EXPECT_TRUE(heightFits(g));
}

TEST(GraphGeometry, TextCellsRoundHalvesToEven) {
  struct Case {
    double pixels;
    int cell;
  };
  // The rows of the page: name and top label 20 / 8 = 2.5, inner labels
  // 76 / 8 = 9.5 and 132 / 8 = 16.5, month names 175 / 8 = 21.875.
  for (const Case& c : {Case{20, 2}, Case{76, 10}, Case{132, 16}, Case{175, 22}, Case{160, 20},
                        Case{66, 8}, Case{18, 2}, Case{-4, 0}, Case{-12, -2}}) {
    EXPECT_EQ(cellOfPixel(c.pixels), c.cell) << c.pixels;
  }
  EXPECT_EQ(textCell(6.5), 6);
  EXPECT_EQ(textCell(7.5), 8);
}

}  // namespace
}  // namespace analysis
