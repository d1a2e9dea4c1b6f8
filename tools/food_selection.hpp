// A selection of the database's foods for food files, as a CSV file with
// the columns
//   file     the food file, 1-99
//   ndb      the food's NDB number
//   serving  one of the food's household measures as the database gives it
//            ("1 cup", "1/2 cup", "1 large"), or "100 g"
//   title    (may be left empty) the file's title; where no row of a file
//            gives one, the food group of its first food
//   name     (may be left out) the food's name in the database, checked
//            against it, so that a mistyped number does not pass unseen
// The foods stand in their files in the order of the rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/food_packing.hpp"
#include "tools/source_foods.hpp"

namespace tools {

// Throws DataError naming the line and column of every problem: a food the
// database lacks, a name that is not the food's, a serving that is not one of its measures (the
// message lists them), a food chosen twice, a file of more than 99 foods, two titles for one file.
std::vector<PlannedFoodFile> filesOfSelection(const SourceDatabase& database,
                                              std::string_view csvText, const std::string& source);

}  // namespace tools
