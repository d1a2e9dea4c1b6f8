// Picking a food the way every section does: a food file from the list of
// the 99 files, then a food from that file's list (both with the list
// picker), or part of a name typed and a food taken from what matches in
// all files, the matches following each key typed.
//
//   const auto place = common::pickFood(module, catalogue, "Food to change");
//   if (place) { const Food& food = *catalogue.food(*place); ... }
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "common/common_module.hpp"
#include "nutrition/food_catalogue.hpp"

namespace common {

// Which entries of the food file list may be chosen; a refused choice is
// explained on row 24 and the list shown again.
enum class FileChoice {
  AnyNumber,       // every number, also one without a file or with a damaged file
  ReadableOrFree,  // a file that can be read, or a number without a file
  WithFoods,       // a file that can be read and holds foods
};

// The list of the food files, entry n being file n: its title and number of
// foods, what is wrong with it when it cannot be read, "(no file)" for a
// number not in use. The number of the file chosen (1-99), or 0 when the
// person gave up (ESC, or "A"). `status` is shown on row 24 with the list.
int pickFoodFile(CommonModule& module, const nutrition::FoodCatalogue& catalogue,
                 std::string_view heading, FileChoice choice, std::string_view status = {});

// The foods of one file; the position of the food chosen (from 0), or
// nullopt when the person gave up.
std::optional<int> pickFoodInFile(CommonModule& module, const nutrition::FoodFile& file,
                                  std::string_view heading, std::string_view status = {});

// The search screen. `typed` is the text the screen starts with and, on
// return, the text last typed, so that a caller can come back to the same
// matches. The food chosen, or nullopt when the person left with ESC.
std::optional<nutrition::FoodPlace> findFoodByName(CommonModule& module,
                                                   const nutrition::FoodCatalogue& catalogue,
                                                   std::string_view heading, std::string& typed);

// Asks whether to pick the food from a file (F) or by its name (N), then
// picks it either way (ESC in a file's food list goes back to the file
// list); nullopt when the person gave up.
std::optional<nutrition::FoodPlace> pickFood(CommonModule& module,
                                             const nutrition::FoodCatalogue& catalogue,
                                             std::string_view heading);

}  // namespace common
