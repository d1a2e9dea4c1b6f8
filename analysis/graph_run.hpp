// The graph run: one page per chosen item over the analysis range widened
// to whole months, on the graphics screen of the chosen resolution, with a
// key between pages.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

#include "analysis/graph_geometry.hpp"
#include "analysis/graph_page.hpp"
#include "analysis/graph_range.hpp"
#include "common/common_module.hpp"
#include "formats/person_data_file.hpp"

namespace analysis {

// The program-wide values the run reads.
struct GraphRunInputs {
  int screenResolution = 2;  // 2 high (640 x 200), 1 medium (320 x 200)
  int graphWidth = 640;
  int graphHeight = 200;
  int startDay = 1;
  int stopDay = 1;
  int year = 0;  // the year the date entry left; it sets the length of February
  common::OneBasedSpan<const std::string> graphItemChosen;  // 1-24, "Y" to graph
  common::OneBasedSpan<const std::string> graphTitle;       // 1-4
  common::OneBasedSpan<const std::string> itemLabel;        // 1-24
  common::OneBasedSpan<const int> rdaValues;                // 1-24
  common::OneBasedSpan<const int> manualValues;             // 1-24
  std::string_view personName1;
  std::string_view personName2;
  int lastOneDay = 0;
  int startFirstSunday = 0;
  // Reads the record of a day number of the person's data file.
  std::function<formats::person_data::FieldRecord(int day)> readDayRecord;
};

// Enters the graphics mode and draws the pages. Each chosen item first
// shows the reading of its days on row 24 (hyphens, then a dot every 10 /
// screenResolution days); every page after the first waits for a key, "A"
// ending the run. After the last item it asks for a key at row 23. The
// graphics mode stays on for the caller to leave.
void runGraphs(common::CommonModule& common, const GraphRunInputs& inputs);

// The page of item k as the run draws it: the item's day values over the
// range read into `series` (indexed by day number; `afterDay` is told each
// day once it is read), its scale with its references, its title, the
// person's name, the boxed day and the week marks. The page refers to the
// tables of `inputs`, `series` and `monthName` (index 1-13).
GraphPage graphItemPage(const GraphRunInputs& inputs, int item, const PageGeometry& geometry,
                        const GraphRange& range, std::span<float> series,
                        common::OneBasedSpan<const std::string> monthName,
                        const std::function<void(int day)>& afterDay = {});

}  // namespace analysis
