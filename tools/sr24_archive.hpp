// The release-24 archive of the USDA National Nutrient Database for
// Standard Reference as Debian packages it (usda_sr24.jar): a zip of one
// XML file per food, named for its NDB number, with values per 100 g and
// household measures, and foods.index listing release 24's foods (the
// archive also keeps foods of earlier releases, listed in deprecated.index,
// which are left out).
//
// The archive gives no food groups. A food's group is the one its NDB
// number begins with (01xxx Dairy and Egg Products ...); the foods that
// later releases numbered in other ranges (27xxx, 42xxx, 80xxx ...) take
// the group that most foods beginning with the same word belong to
// ("Babyfood, ..." the baby foods), or none.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/source_foods.hpp"

namespace tools {

// Throws DataError naming the archive, the entry, the line and the column
// of every problem.
SourceDatabase readSr24Archive(std::vector<std::uint8_t> bytes, const std::string& source);

}  // namespace tools
