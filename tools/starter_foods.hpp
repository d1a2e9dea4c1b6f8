// The starter food files that come with NUMOLOG (share/numolog/foods, made
// from the USDA database by data/foods/make-starter-foods.sh), as 'init' and
// 'demo' put them into a new installation's food directory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <utility>
#include <vector>

#include "platform/settings.hpp"
#include "tools/installation.hpp"
#include "tools/installation_files.hpp"

namespace tools {

struct FoodFileWrite {
  std::filesystem::path path;  // where it goes in the installation
  std::vector<std::uint8_t> bytes;
};

// The starter files to write into the configuration's food directory, each
// checked; none when the food directory already holds food files (they are
// the person's and stay as they are). When NUMOLOG was installed without
// them, a note says so on `notes` and there are none: the installation
// works without foods, and the starter files are made by a script that
// itself begins with 'init'. Throws DataError when a starter file is
// damaged.
std::vector<FoodFileWrite> starterFoodWrites(const Installation& installation,
                                             const Configuration& configuration,
                                             const platform::Settings& settings,
                                             std::ostream& notes);

}  // namespace tools
