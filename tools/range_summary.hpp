// nm2-data export --summary: the daily averages of a range of days beside
// the requirements, as CSV. NM2-ANL's item 6 divides by every day of the
// range, so days without entries (all 24 items zero) pull its averages
// down; the summary's `average` counts only the days that hold entries,
// and `range_average` is the program's own figure for comparison.
#pragma once

#include <string>

#include "formats/record_file.hpp"

namespace tools {

// The rows of the program's report table, in its order and with its
// pairing of requirement slots: cal_eaten beside the calorie needs, weight
// beside the ideal weight, cal_used beside nothing, then the nutrients.
// Columns: item, days (that hold entries), average (over those days, to
// one decimal, halves to even), range_average (over every day, whole, as
// the program rounds), manual, rda. Days fromDay..toDay of the image.
std::string rangeSummaryCsv(const formats::RecordFile& data, int fromDay, int toDay);

}  // namespace tools
