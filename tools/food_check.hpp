// What nm2-data check says of the food files: a file the programs leave out
// (cut short, too long, of another version, damaged, not a plain file) is
// an error; a recipe that cannot be computed from its ingredients (one of
// them gone, given in grams of a food whose serving weight is not known,
// the recipe among its own ingredients) keeps its values and is a note, as
// is a food number that more than one food holds.
#pragma once

#include <string>
#include <vector>

#include "tools/installation.hpp"
#include "tools/installation_files.hpp"

namespace tools {

void checkFoodFiles(const Installation& installation, const Configuration& config,
                    std::vector<std::string>& errors, std::vector<std::string>& notes);

}  // namespace tools
