// The source of the shipped activity table, data/activities/activities.csv:
// a header naming the columns code, met and name (in any order), then one
// activity of the compendium a line: its five-digit code, its MET value
// (up to three decimals) and the name the diary shows.
#pragma once

#include <string>
#include <string_view>

#include "formats/activity_table.hpp"

namespace tools {

// Throws DataError listing every problem with its line and column.
formats::activities::ActivityTable readActivityCsv(std::string_view text,
                                                   const std::string& source);

}  // namespace tools
