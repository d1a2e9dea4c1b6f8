// The two pages on which the user marks the items to graph: a row per item
// with its title and its mark, "Y" to graph the item, anything else to
// leave it out.
#pragma once

#include <span>
#include <string>

#include "common/common_module.hpp"

namespace analysis {

struct SelectionRow {
  std::string label;
  std::string mark;  // as typed; one character
};

// Runs one page (rows 1..rows.size() on the screen) until F10 ends it; the
// marks come back as they stand on the screen. Typing a printable character
// sets the current row's mark and moves on; Enter, Right and Down move to
// the next row, Left and Up to the previous one, both wrapping. Ctrl-C ends
// the program.
void runSelectionPage(common::CommonModule& common, std::span<SelectionRow> rows);

// Both pages: items 1-15, then 16-24. Entries 1-24 of graphItemChosen
// become "Y" where the mark is exactly "Y" and "N" elsewhere, those of the
// first page before the second is shown; entries past 24 are left alone.
// graphTitle (1-4) and itemLabel (1-24) title the rows.
void runGraphItemSelection(common::CommonModule& common,
                           common::OneBasedSpan<std::string> graphItemChosen,
                           common::OneBasedSpan<const std::string> graphTitle,
                           common::OneBasedSpan<const std::string> itemLabel);

}  // namespace analysis
