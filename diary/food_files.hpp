// The food files of the installation (FOOD01.FDT .. FOOD99.FDT in the food
// directory), read through the emulated PC into a catalogue. A file that
// cannot be read whole is named and left out; it is never written by the
// diary.
#pragma once

#include <string>
#include <vector>

#include "common/common_module.hpp"
#include "nutrition/food_catalogue.hpp"

namespace diary {

struct FoodFilesRead {
  nutrition::FoodCatalogue catalogue;
  // One text for each file left out, and for a food directory that
  // cannot be listed.
  std::vector<std::string> problems;
};

// Reads every food file of `foodDir`; failures of the disk are kept as
// problems, without a dialogue.
FoodFilesRead readFoodFiles(common::CommonModule& common, const std::string& foodDir);

}  // namespace diary
