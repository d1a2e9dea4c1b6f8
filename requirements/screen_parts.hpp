// Pieces that every screen of the section draws the same way: the title
// line, a question answered Y or N, and a refusal on the status line.
#pragma once

#include <string_view>

#include "common/common_module.hpp"

namespace requirements {

// Row 1 from column 15: "NUMOLOG " and the version, white on blue, as the
// other programs of the family show it; normal colours afterwards.
void showTitle(common::CommonModule& common);

// The question at column 1 of `row` (cleared first) in normal colours and
// "? <Y/N>" after it in green; true when Y is typed, false for N and Enter.
bool askYesNo(common::CommonModule& common, int row, std::string_view question);

// A value refused where it was typed: the reason on row 24, and a beep.
void showRefusal(common::CommonModule& common, std::string_view refusal);

// Row 24 cleared.
void clearStatus(common::CommonModule& common);

// A row blanked in normal colours (79 blanks, so that nothing scrolls), the
// cursor at its column 1.
void blankRow(platform::Pc& pc, int row);

}  // namespace requirements
