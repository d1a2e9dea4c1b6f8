// The page geometry of a graph: where the plot frame lies on the graphics
// screen, and how pixel positions become text rows and columns.
#pragma once

namespace analysis {

// Single-precision pixel values, as the page is laid out on the screen.
struct PageGeometry {
  int graphWidth = 0;   // pixels across the screen: 640 or 320
  int graphHeight = 0;  // pixels down the screen: 200
  float plotWidth = 0;
  float plotHeight = 0;
  float plotLeft = 0;
  float plotTop = 0;

  float plotRight() const { return plotLeft + plotWidth; }
  float plotBottom() const { return plotTop + plotHeight; }
};

// The frame takes 0.8 of the width from 0.15 of it, and 0.7 of the height
// from 0.1 of it: 512 x 140 from (96, 20) at 640 x 200, 256 x 140 from
// (48, 20) at 320 x 200.
PageGeometry pageGeometry(int graphWidth, int graphHeight);

// Whether the frame stays inside the screen across and down.
bool widthFits(const PageGeometry& geometry);
bool heightFits(const PageGeometry& geometry);

inline constexpr int kCellSize_px = 8;

// A text row or column for a position given in cells (a pixel position
// divided by 8, or a formula in such terms): the nearest whole number, halves
// to the even neighbour, as the text cursor is placed from a computed value.
int textCell(double cells);
// The text row or column of a pixel position: textCell(pixels / 8).
int cellOfPixel(double pixels);

}  // namespace analysis
