// nm2-data graph: one graph page of a person's days, drawn by the analysis
// program's own routines on a headless PC and written as a PNG image.
#pragma once

#include <string>

#include "analysis/graph_range.hpp"
#include "tools/person_access.hpp"

namespace tools {

struct GraphRequest {
  int item = 1;      // 1-24
  int year = 0;      // the year the days belong to
  int startDay = 1;  // day numbers of that year, startDay <= stopDay
  int stopDay = 1;
  int markDay = 0;      // the day whose point carries the box; 0 for none
  bool medium = false;  // graphics mode 1 (320 x 200) instead of 2 (640 x 200)
  bool raw = false;     // the screen's own pixels, not scaled to 640 x 400
};

struct GraphImage {
  std::string png;  // the whole file
  std::string title;
  analysis::GraphRange range;  // the request's range widened to whole months
  int width_px = 0;
  int height_px = 0;
};

// The page of the person opened by `access` as the analysis program draws
// it for that range after the range was entered with the date editor: the
// same widening, series, scale, references, week marks and title.
GraphImage drawGraphImage(const PersonAccess& access, const GraphRequest& request);

}  // namespace tools
