// The changes the items make to the food files, each as an edit of the
// files read anew under the lock (food_changes.hpp). An edit names the food
// it changes by its place and by the food as the person saw it there; when
// the files no longer hold that food there (another program changed them
// meanwhile), the edit is refused and nothing is written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foods/food_changes.hpp"
#include "nutrition/food_catalogue.hpp"

namespace foods {

// A new food (or recipe) at the end of file `fileNumber`, with a new
// number. `newFileTitle`: the file is new and gets this title.
FoodEdit addFoodEdit(int fileNumber, std::optional<std::string> newFileTitle, nutrition::Food food);

// The food at `place` replaced by `changed` (which keeps its number).
FoodEdit replaceFoodEdit(nutrition::FoodPlace place, nutrition::Food seen, nutrition::Food changed);

FoodEdit removeFoodEdit(nutrition::FoodPlace place, nutrition::Food seen);

// The food at `from` moved (or copied, as a new food with a new number) to
// the end of file `toFile`; both files are written together.
FoodEdit moveFoodEdit(nutrition::FoodPlace from, nutrition::Food seen, int toFile,
                      std::optional<std::string> newFileTitle, bool copy);

enum class FileTitled {
  New,    // a file made under a number that is free
  Again,  // a file that is there, with whatever foods it holds now
};
// File `fileNumber` made with `title`, or given `title`.
FoodEdit titleEdit(int fileNumber, FileTitled titled, std::string title);

// The names of the recipes that use food `number`.
std::vector<std::string> recipesUsing(const nutrition::FoodCatalogue& catalogue,
                                      std::int32_t number);

// How many ingredients of recipes in other files are foods of file
// `fileNumber`.
std::size_t recipeUsesFromOtherFiles(const nutrition::FoodCatalogue& catalogue, int fileNumber);

}  // namespace foods
