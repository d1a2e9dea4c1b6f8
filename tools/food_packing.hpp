// The foods of the whole database put into food files by food group: each
// group in files of up to 99 foods, in the order of the groups' codes, the
// foods of a group by name, each with its first household measure as its
// serving (100 g where it has none). A group of one file is titled with its
// name, a larger one "Beef Products, 2 of 8". When the groups would need
// more than 99 files, the files are filled one after the other regardless
// of the groups, each titled with the groups it holds.
#pragma once

#include <vector>

#include "formats/food_file.hpp"
#include "tools/source_foods.hpp"

namespace tools {

struct PlannedFoodFile {
  int number = 0;  // 1-99
  formats::food::FoodFile file;
};

// Throws DataError when the database holds more foods than 99 files of 99,
// or a serving's value does not fit.
std::vector<PlannedFoodFile> filesOfDatabase(const SourceDatabase& database);

// The name of a group for a title: the source's own, else the database's,
// else "Other Foods".
std::string groupTitle(const SourceDatabase& database, int group);

}  // namespace tools
