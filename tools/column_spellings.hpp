// The column headers of the trackers people use today, in one table: how
// their daily-summary exports spell the 24 items. The forms that were
// tried, with their fixtures, are listed in the README ("Imports from
// other trackers").
#pragma once

#include <optional>
#include <string_view>

namespace tools {

struct ColumnSpelling {
  int field;               // 1-24
  std::string_view words;  // in the form of headerWords()
  // Trackers give some vitamins and minerals in percent of a daily value
  // under the same name; such a header must name its unit to be taken.
  bool unitNeeded;
};

// The spelling of header words (headerWords form), or nullopt.
std::optional<ColumnSpelling> spellingOf(std::string_view words);

}  // namespace tools
